// Runs the start-up sequence when it is created (again after every scene reload, against the surviving
// managers), and offers the network test, the language switch and the mana read-out refresh.
#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Event.h"

class GameManager : public Singleton<GameManager> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    bool IsConnectNetwork() const;
    void SetLanguage(std::string_view langName);
    void ManaTextUpdate();

    // The mana read-outs listen here.
    engine::Event<> manaChanged;
    // Raised after SetLanguage made another language current; localized texts translate themselves again.
    engine::Event<> languageChanged;

protected:
    void Awake() override;

private:
    void RunStartUp();
};
