// Opens links with the desktop's opener program (xdg-open), started directly with the link as its one
// argument, never through a shell, so no character of a link can become a command.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/LinkOpener.h"

namespace services {

class DesktopLinkOpener final : public LinkOpener {
public:
    using LogHook = std::function<void(const std::string&)>;

    static constexpr const char* DEFAULT_PROGRAM = "xdg-open";

    explicit DesktopLinkOpener(LogHook log = {}, std::string program = DEFAULT_PROGRAM);

    // Refused links and failed starts go to the log; the child is reaped in the background.
    void Open(std::string_view url) override;

    // A scheme ("https:", "mailto:", "market:") first and no control characters: anything else could be
    // read by the opener as an option or a local file.
    static bool IsOpenableUrl(std::string_view url);
    // Starts `program url` (found on PATH) and returns its process id, or -1 with the reason in `error`.
    static pid_t Spawn(const std::string& program, const std::string& url, std::string& error);

private:
    void Log(const std::string& line) const;

    LogHook _log;
    std::string _program;
};

}  // namespace services
