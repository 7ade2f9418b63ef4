// The yes/no popup asked before premium currency is spent.
#include "UiFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/FunctionCheckPopup.h"

namespace {

// Opens the yes/no popup with an action and a text, presses its buttons by path and checks whether
// the action ran, how often, and what became of the popup and the stack. The lambdas capture by
// reference, so the runs counter adds up over a test's confirms. Confirm keeps the stored action
// while cancel drops it, and two tests call the handler directly after closing to tell these
// apart.
class FunctionCheckPopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
    }

    void ClickOn(const char* button) { Click(std::string("UI/Popups/_functionCheckPopup/") + button); }
    std::string Description() {
        return Find("UI/Popups/_functionCheckPopup/txt_description")->GetComponent<engine::Text>()->GetText();
    }
    bool Open() { return Shown("UI/Popups/_functionCheckPopup"); }

    int runs = 0;
};

TEST_F(FunctionCheckPopupTest, ConfirmClosesThePopupThenRunsTheAction) {
    // Starts as true so that the check below also fails when the action never runs.
    bool openWhenRun = true;
    popups().OpenFunctionCheckPopup(
        [&] {
            ++runs;
            openWhenRun = Open();
        },
        "Spend 5 mana?");
    EXPECT_EQ(Description(), "Spend 5 mana?");
    ClickOn("btn_confirm");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(openWhenRun);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(popupMgr().IsStackClean());
}

TEST_F(FunctionCheckPopupTest, ConfirmWithoutAnActionKeepsThePopupOpen) {
    popups().OpenFunctionCheckPopup(nullptr, "Nothing to do");
    ClickOn("btn_confirm");
    EXPECT_TRUE(Open());
    EXPECT_EQ(popupMgr().popupsCount(), 1);
}

TEST_F(FunctionCheckPopupTest, CancelForgetsTheActionSoALaterConfirmDoesNothing) {
    popups().OpenFunctionCheckPopup([&] { ++runs; }, "Spend?");
    FunctionCheckPopup* popup = popups()._functionCheckPopup;
    ClickOn("btn_cancel");
    EXPECT_FALSE(Open());
    EXPECT_FALSE(popup->HasAction());

    popup->OnClickConfirm();
    EXPECT_EQ(runs, 0);
}

TEST_F(FunctionCheckPopupTest, ReopeningWhileOpenReplacesActionAndTextButNotTheStack) {
    int firstRuns = 0;
    popups().OpenStore();
    popups().OpenFunctionCheckPopup([&] { ++firstRuns; }, "first");
    popups().OpenFunctionCheckPopup([&] { ++runs; }, "second");
    // The store counts one and the popup one: opening it a second time did not push it again.
    EXPECT_EQ(popupMgr().popupsCount(), 2);
    EXPECT_EQ(Description(), "second");

    ClickOn("btn_confirm");
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Shown("UI/Popups/_store"));
}

TEST_F(FunctionCheckPopupTest, TheActionIsKeptAfterConfirm) {
    popups().OpenFunctionCheckPopup([&] { ++runs; }, "again");
    ClickOn("btn_confirm");
    // The popup is already closed here; the stored action still runs, so runs goes from 1 to 2.
    popups()._functionCheckPopup->OnClickConfirm();
    EXPECT_EQ(runs, 2);
}

}  // namespace
