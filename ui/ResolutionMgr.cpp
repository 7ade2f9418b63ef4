/*
 * On each scene load picks a size from the first start's screen size in the preferences, the
 * full-screen flag and the operating system name, and keeps it in fScreenWidth and fScreenHeight.
 * ChooseRenderSize decides from its arguments alone, while OnSceneLoaded gathers them and stores
 * the result for Aspect. Before the first load event both fields are zero.
 */
#include "ui/ResolutionMgr.h"

#include <cmath>

#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Preferences.h"

namespace {

constexpr float WIDE_WIDTH = 16.0f;
constexpr float WIDE_HEIGHT = 9.0f;

// Full screen keeps the current screen but cuts it to exactly 16:9.
RenderSize CutToWide(RenderSize screen) {
    // Only the side that is too long is cut, neither ever grows. 2400 x 1080 is wider than 1080 *
    // 16 / 9 = 1920 and becomes 1920 x 1080; 2048 x 1536 is not wider than about 2731 and becomes
    // 2048 x 1152.
    if (screen.width > screen.height * WIDE_WIDTH / WIDE_HEIGHT) {
        screen.width = screen.height * WIDE_WIDTH / WIDE_HEIGHT;
    } else {
        screen.height = screen.width * WIDE_HEIGHT / WIDE_WIDTH;
    }
    return screen;
}

RenderSize Shrunk(RenderSize size) {
    return {size.width * ResolutionMgr::SHRINK, size.height * ResolutionMgr::SHRINK};
}

}  // namespace

std::optional<RenderSize> ResolutionMgr::ChooseRenderSize(eResolutionPlatform platform, RenderSize stored,
                                                          bool fullScreen, RenderSize screen) {
    if (platform == eResolutionPlatform::Other) {
        return std::nullopt;
    }
    // Full screen wins over the stored size and is never shrunk, however large the screen is.
    if (fullScreen) {
        return CutToWide(screen);
    }
    const bool landscape = stored.width > stored.height;
    if (platform == eResolutionPlatform::Android) {
        // The height limit is inclusive, the width limit is not. A stored 2960 x 1440 passes both
        // and gives about 1973 x 960; 2400 x 1440 fails on width and stays as it is, as does any
        // portrait size.
        const bool large = stored.height >= LARGE_HEIGHT && stored.width > LARGE_WIDTH;
        return landscape && large ? Shrunk(stored) : stored;
    }
    // 2048 x 1536 gives 1536 * 1.7 = 2611, more than 2048, so it shrinks to about 1365 x 1024.
    // 1334 x 750 gives 1275, less than 1334, and is kept.
    const bool lessWide = stored.height * IOS_WIDE_RATIO > stored.width;
    return landscape && lessWide ? Shrunk(stored) : stored;
}

// The match is exact and case-sensitive; any other name counts as Other, for which no size is
// chosen.
eResolutionPlatform ResolutionMgr::PlatformOf(std::string_view operatingSystem) {
    if (operatingSystem == "Android") {
        return eResolutionPlatform::Android;
    }
    if (operatingSystem == "iOS") {
        return eResolutionPlatform::IOS;
    }
    return eResolutionPlatform::Other;
}

void ResolutionMgr::Awake() {
    SetWantsUpdate(false);
    if (!RegisterSingleton()) {
        return;
    }
    _sceneListener =
        GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) { OnSceneLoaded(); });
    // OnDestroy goes by this flag, so a copy that failed to register removes no listener.
    _listening = true;
}

void ResolutionMgr::OnDestroy() {
    if (_listening) {
        GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
    }
}

RenderSize ResolutionMgr::StoredScreenSize() {
    store::Preferences& prefs = GameServices::Prefs();
    const engine::ScreenInfo& screen = GetRuntime().GetScreen();
    bool stored = false;
    // Zero stands for not stored yet. Each side is checked on its own, so a missing one is filled
    // in from the current screen while the other keeps its first value.
    if (prefs.GetInt(SaveKey::SWidth, 0) == 0) {
        prefs.SetInt(SaveKey::SWidth, screen.width);
        stored = true;
    }
    if (prefs.GetInt(SaveKey::SHeight, 0) == 0) {
        prefs.SetInt(SaveKey::SHeight, screen.height);
        stored = true;
    }
    if (stored) {
        prefs.Flush();
    }
    return {static_cast<float>(prefs.GetInt(SaveKey::SWidth, 0)),
            static_cast<float>(prefs.GetInt(SaveKey::SHeight, 0))};
}

void ResolutionMgr::OnSceneLoaded() {
    engine::Runtime& runtime = GetRuntime();
    const RenderSize stored = StoredScreenSize();
    const engine::ScreenInfo& screen = runtime.GetScreen();
    const RenderSize current{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const bool fullScreen = GameServices::Prefs().GetInt(SaveKey::FullScreen, 0) != 0;
    const std::optional<RenderSize> chosen =
        ChooseRenderSize(PlatformOf(runtime.GetPlatform().operatingSystem), stored, fullScreen, current);
    const RenderSize shown = chosen.value_or(current);
    fScreenWidth = shown.width;
    fScreenHeight = shown.height;
    if (chosen) {
        // The render size is set in whole pixels, cut towards zero.
        runtime.Log().Write("render resolution " + std::to_string(static_cast<int>(chosen->width)) + " x " +
                            std::to_string(static_cast<int>(chosen->height)));
    }
}

float ResolutionMgr::Aspect() const {
    // Avoids a division by zero before the first scene load; callers must expect 0 then.
    return fScreenHeight > 0.0f ? fScreenWidth / fScreenHeight : 0.0f;
}
