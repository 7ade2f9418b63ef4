// The message board: shown for its stay time, restarted by a new message, outside the popup stack.
#include "UiFixture.h"
#include "platform/engine/Text.h"

namespace {

// Shows messages on the board and moves the clock to just before and just after the expected end
// to see when it hides. The board is found by path under the popups, yet it never enters the popup
// stack, which the back key test relies on.
class MessageBoardTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
    }

    bool BoardShown() { return Shown("UI/Popups/_messageBoard"); }
    std::string BoardText() {
        return Find("UI/Popups/_messageBoard/messageText")->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(MessageBoardTest, ShowsForItsStayTimeThenHidesItself) {
    struct Case {
        float offDelay;
    };
    for (const Case c : {Case{1.0f}, Case{2.0f}, Case{3.0f}, Case{5.0f}}) {
        SCOPED_TRACE(c.offDelay);
        popups().ShowMessageBoard("Not enough gold", c.offDelay);
        EXPECT_EQ(BoardText(), "Not enough gold");
        // For a delay of 2 seconds the board is checked at about 1.9 and again at about 2.1.
        RunSeconds(c.offDelay - 0.1);
        EXPECT_TRUE(BoardShown());
        RunSeconds(0.2);
        EXPECT_FALSE(BoardShown());
    }
}

TEST_F(MessageBoardTest, ANewMessageWhileShownRestartsTheTime) {
    popups().ShowMessageBoard("first", 2.0f);
    RunSeconds(1.0);
    popups().ShowMessageBoard("second", 2.0f);
    EXPECT_EQ(BoardText(), "second");
    // Now about 2.9 seconds after the first message, past its own end at 2.0, so only a restarted
    // time keeps the board up.
    RunSeconds(1.9);
    EXPECT_TRUE(BoardShown());
    RunSeconds(0.2);
    EXPECT_FALSE(BoardShown());
}

TEST_F(MessageBoardTest, IsNotOnTheStackSoTheBackKeyLeavesItAlone) {
    popups().ShowMessageBoard("hello", 3.0f);
    EXPECT_TRUE(popupMgr().IsStackClean());
    BackKey();
    EXPECT_TRUE(BoardShown());
    // With an empty stack the back key brings up the exit panel instead.
    EXPECT_TRUE(Shown("UI/Popups/_exitPanel"));
}

}  // namespace
