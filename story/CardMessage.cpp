/*
 * Shows a card set page by page, from Show until EndCard destroys the viewer. Show resets the page
 * number and the buttons, and the next and previous handlers move the number within 1 to cardMax
 * before ShowCard creates that page under the holder. Layout then fits the holder to the new page
 * and restores the drawing order.
 */
#include "story/CardMessage.h"

#include "core/Save.h"
#include "data/CardList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "ui/PrefebList.h"

void CardMessage::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void CardMessage::Show(std::string_view pCardSetName) {
    cardSetName = std::string(pCardSetName);
    cardNum = 1;
    cardMax = CardList::CardMax(cardSetName);
    // A one-page set has no paging buttons, only the whole-card button; a longer set starts
    // without previous and end.
    const bool onePage = cardMax == 1;
    SetShown(skipButton, !onePage);
    SetShown(nextButton, !onePage);
    SetShown(pageClicker, onePage);
    SetShown(prevButton, false);
    SetShown(endButton, false);
    ShowCard();
}

void CardMessage::ShowCard() {
    if (bg == nullptr) {
        return;
    }
    const std::string path = std::string(PrefebList::FOLDER) + std::string(PrefebList::CARDS_FOLDER) +
                             CardList::PageName(cardSetName, cardNum);
    engine::GameObject* page = GetRuntime().GetResources().Instantiate(path, bg);
    // When the page cannot be created, the one before it stays visible and remains the current
    // card.
    if (page == nullptr) {
        return;
    }
    // The earlier pages stay under the holder until the viewer closes, but only the page on top is
    // drawn: a covered page would keep its picture in memory for nothing.
    if (card != nullptr) {
        card->SetActive(false);
    }
    card = page;
    Layout();
}

// A 560 high page of a longer set gets a holder of 660 and moves up by 50, which leaves the whole
// band of 100 below it. The scale depends on the page's height alone, so this holder stays at full
// size, while a page of 700 is drawn at 0.85.
void CardMessage::Layout() {
    auto* holder = bg->GetComponent<engine::RectTransform>();
    auto* page = card->GetComponent<engine::RectTransform>();
    if (holder == nullptr || page == nullptr) {
        return;
    }
    const float height = page->sizeDelta.y;
    const bool onePage = cardMax == 1;
    holder->sizeDelta.y = onePage ? height : height + BUTTON_BAND;
    page->anchorMin = page->anchorMax = {0.5f, 0.5f};
    page->anchoredPosition = {0.0f, onePage ? 0.0f : BUTTON_BAND * 0.5f};
    // A short page after a tall one is shown at its full size again.
    const float scale = height > TALL_PAGE ? TALL_SCALE : 1.0f;
    bg->GetTransform().localScale = {scale, scale, 1.0f};
    // The buttons stay over the pages, the whole-card button over everything.
    if (_buttons != nullptr) {
        // Each new page is added above its siblings, so this order must be restored after every
        // page.
        _buttons->SetAsLastSibling();
    }
    if (pageClicker != nullptr) {
        pageClicker->SetAsLastSibling();
    }
}

void CardMessage::OnClickNext() {
    if (cardNum >= cardMax) {
        return;
    }
    ++cardNum;
    ShowCard();
    SetShown(prevButton, true);
    // On the last page, end takes the place of skip and next.
    if (cardNum == cardMax) {
        SetShown(skipButton, false);
        SetShown(nextButton, false);
        SetShown(endButton, true);
    }
}

void CardMessage::OnClickPrev() {
    if (cardNum <= 1) {
        return;
    }
    --cardNum;
    ShowCard();
    // Going back always leaves the last page, so skip and next return and end goes.
    SetShown(skipButton, true);
    SetShown(nextButton, true);
    SetShown(endButton, false);
    if (cardNum == 1) {
        SetShown(prevButton, false);
    }
}

void CardMessage::OnClickSkip() {
    EndCard();
}

void CardMessage::OnClickEnd() {
    EndCard();
}

void CardMessage::EndCard() {
    // Destruction is deferred, so a second tap before it happens would otherwise announce the
    // intro's end twice.
    if (Owner().IsDestroyPending()) {
        return;
    }
    // Skip and end both pass through here, so skipping the intro announces its end too.
    if (cardSetName == CardList::SANTA_INTRO) {
        if (Save* save = Save::Instance()) {
            save->introEnded.Invoke();
        }
    }
    Owner().Destroy();
}
