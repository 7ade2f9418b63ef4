// Chooses the render size once per scene load from the screen size stored on the very first start, so
// that a later change of the device's screen does not move the game's resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Event.h"

enum class eResolutionPlatform { Android, IOS, Other };

struct RenderSize {
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const RenderSize&) const = default;
};

class ResolutionMgr : public Singleton<ResolutionMgr> {
public:
    // Large Android screens render at two thirds: from this stored height and above this width.
    static constexpr int LARGE_HEIGHT = 1436;
    static constexpr int LARGE_WIDTH = 2555;
    static constexpr float SHRINK = 0.6666f;
    // iOS screens less wide than this ratio (tablets) render at two thirds.
    static constexpr float IOS_WIDE_RATIO = 1.7f;

    // The render size for a platform; none where the platform keeps its own resolution. `stored` is the
    // first start's screen size, `screen` the current one, used only in full-screen mode.
    static std::optional<RenderSize> ChooseRenderSize(eResolutionPlatform platform, RenderSize stored,
                                                      bool fullScreen, RenderSize screen);
    static eResolutionPlatform PlatformOf(std::string_view operatingSystem);

    // Width over height of what the game renders, for the camera's pan limits.
    float Aspect() const;
    void OnSceneLoaded();

    // The chosen render size; on a platform that keeps its resolution, the screen's own size.
    float fScreenWidth = 0.0f;
    float fScreenHeight = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The first start's screen size; stored here once and never updated.
    RenderSize StoredScreenSize();

    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
    bool _listening = false;
};
