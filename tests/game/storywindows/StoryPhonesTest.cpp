/*
 * Checks the phone call and the phone chat of a story: how long a line types, when a tap may carry
 * the story on, and how replies change the window. A tap that a window lets through ends up as the
 * continue flag of the script manager, which the fixture reads and clears. The windows hold taps
 * back while a line or a bubble is on its way, so the tests wait for that state to end rather than
 * for a fixed time.
 */
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/reader/support/StageTest.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/StoryEnums.h"
#include "game/storywindows/phone/PhoneParts.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

class StoryPhonesTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Open(EBook::Skeletal);
        if (!UI::Get()) UI::CreateForScene(EDomain::BookReader)->ignoreDomain = true;
        RunFrames(2);
        m_cmds = BookScriptCmdMgr::Current();
        // Clears a continue that opening the book may have left, so that the first TookTap reports
        // only the test's own tap.
        m_cmds->UseContinue();
    }

    // Reading uses the flag up, so each call answers for the taps since the one before.
    bool TookTap() {
        const bool continued = m_cmds->IsContinued();
        m_cmds->UseContinue();
        return continued;
    }

    static Shared<BookScriptCmd_SelectBranchOption> Reply(const char* words, int diamonds = 0) {
        auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
        option->headMsg = words;
        option->propertyList = MakeShared<BookScriptCmdPropertyList>();
        option->propertyList->costCount = diamonds;
        return option;
    }

    Ref<BookScriptCmdMgr> m_cmds;
};

TEST_F(StoryPhonesTest, ALinesTypingTimeFollowsItsSpeedAndLength) {
    struct Case {
        float speed;
        int length;
        float factor;
    };
    // At speed 0 the factor is 80 divided by the length: 40 letters give 2, and 79 give just over
    // 1.
    for (const Case& c : {Case{0, 40, 2}, Case{0, 80, 1}, Case{0, 79, 80.f / 79}, Case{0.5f, 40, 2.7f}})
        EXPECT_NEAR(PhoneTypingFactor(c.speed, c.length), c.factor, 1e-4) << c.speed << " " << c.length;
}

TEST_F(StoryPhonesTest, ACallTakesTapsOnlyOnceTheLineHasTypedAndNoReplyIsOpen) {
    const auto call = UI::Get()->GetWindow<UIBookPhoneTalkWindow>();
    call->SetPhoneData("Juno", "", "female");
    call->Show();
    call->SetProperty(EDialog::normal, "Juno", "Are you coming down to the harbour?", 0, EFaceExpress());
    EXPECT_TRUE(call->IsShowAnimationPlaying());
    call->OnClick();
    EXPECT_FALSE(TookTap()) << "while the line types";
    ASSERT_TRUE(RunUntil([&] { return !call->IsShowAnimationPlaying(); }));
    EXPECT_TRUE(call->TapsEnabled());

    call->AddOption(Reply("On my way."));
    call->AddOption(Reply("Tell me first.", 15));
    EXPECT_TRUE(call->RepliesOpen());
    call->OnClick();
    EXPECT_FALSE(TookTap()) << "while replies are open";
    // Removes the replies as well as closing them, and with the line already typed nothing holds
    // the next tap back.
    call->HideOption();
    EXPECT_EQ(call->ReplyCount(), 0);
    call->OnClick();
    EXPECT_TRUE(TookTap());
}

TEST_F(StoryPhonesTest, AChatBlocksTapsForTheContactOnlyAndMakesRoomForReplies) {
    const auto chat = UI::Get()->GetWindow<UIBookPhoneTextWindow>();
    chat->SetProperty("Theo", "male");
    chat->Show();
    RunFrames(1);
    EXPECT_EQ(m_cmds->curTextWindow, chat);

    chat->AddText(m_reader->GetMainPlayer(), "Found it.");
    EXPECT_TRUE(chat->TapsEnabled()) << "the player's own bubble never blocks";
    chat->AddText("Theo", "Come to the shop.");
    EXPECT_FALSE(chat->TapsEnabled());
    ASSERT_TRUE(RunUntil([&] { return chat->TapsEnabled(); }));

    chat->AddText("Theo", "Now.");
    EXPECT_FALSE(chat->TapsEnabled());
    // A new conversation begins before the bubble has appeared: its pending unlock must not reach the new one.
    chat->SetProperty("Juno", "female");
    chat->AddText("Juno", "Hello?");
    RunSeconds(0.1f);
    // Only the new contact's bubble may be there; a leftover from the old conversation would make
    // it two.
    EXPECT_EQ(chat->Items().Count(), 1);

    const float closed = chat->ChatBottom();
    EXPECT_EQ(closed, UIBookPhoneTextWindow::InitHeight);
    chat->AddOption(Reply("Who is this?"));
    // The chat's lower edge moves up to clear the replies and must return to exactly where it was.
    EXPECT_GT(chat->ChatBottom(), closed);
    chat->HideOption();
    EXPECT_EQ(chat->ChatBottom(), closed);

    chat->Hide();
    RunFrames(1);
    EXPECT_FALSE(m_cmds->curTextWindow) << "later lines go back to the dialogue board";
}

} // namespace
} // namespace Zandrel
