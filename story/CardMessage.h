// The card viewer: pages through one card set with next, previous, skip and end (a tap anywhere closes
// a one-page set), sizing its holder to each page. The intro's end hands over to the tutorial's check.
#pragma once

#include <string>
#include <string_view>

#include "ui/CardViewer.h"

namespace engine {
class GameObject;
}

class CardMessage : public CardViewer {
public:
    // Room below a page of a multi-page set for its buttons.
    static constexpr float BUTTON_BAND = 100.0f;
    // Pages taller than this shrink the holder, so that the tall scenes fit the screen with their buttons.
    static constexpr float TALL_PAGE = 600.0f;
    static constexpr float TALL_SCALE = 0.85f;

    void Show(std::string_view pCardSetName) override;
    void ShowCard();
    void OnClickNext();
    void OnClickPrev();
    void OnClickSkip();
    void OnClickEnd();
    void EndCard();

    const std::string& CardSetName() const { return cardSetName; }
    int CardNum() const { return cardNum; }
    int CardMax() const { return cardMax; }
    engine::GameObject* Card() const { return card; }

    // Scene references, set by the scene builder: the card holder, the row of buttons under the page and
    // the whole-card button of a one-page set.
    engine::GameObject* bg = nullptr;
    engine::GameObject* _buttons = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* endButton = nullptr;
    engine::GameObject* pageClicker = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    void Layout();
    static void SetShown(engine::GameObject* object, bool shown);

    std::string cardSetName;
    int cardNum = 1;
    int cardMax = 1;
    engine::GameObject* card = nullptr;
};
