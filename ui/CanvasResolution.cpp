/*
 * Chooses at start, from the stored screen size, whether the canvas scales by height or keeps its
 * match.
 */
#include "ui/CanvasResolution.h"

#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Preferences.h"

// For 1024 by 768, 768 * 1.5 = 1152 exceeds 1024, so the height decides; for 1920 by 1080, 1620
// does not exceed 1920. An unstored size, 0 by 0, keeps the scene's match.
float CanvasResolution::MatchFor(int storedWidth, int storedHeight, float sceneMatch) {
    return static_cast<float>(storedHeight) * NARROW_RATIO > static_cast<float>(storedWidth) ? MATCH_HEIGHT
                                                                                             : sceneMatch;
}

void CanvasResolution::Start() {
    auto* canvas = Owner().GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const store::Preferences& prefs = GameServices::Prefs();
    canvas->matchWidthOrHeight = MatchFor(prefs.GetInt(SaveKey::SWidth, 0), prefs.GetInt(SaveKey::SHeight, 0),
                                          canvas->matchWidthOrHeight);
}
