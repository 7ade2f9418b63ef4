// Builds the advertisement manager (with the first-purchase watcher beside it) and the main screen's
// advertisement controls: the gold-for-advertisement offer and the store button.
#pragma once

namespace engine {
class Runtime;
}

void BuildAds(engine::Runtime& runtime);
