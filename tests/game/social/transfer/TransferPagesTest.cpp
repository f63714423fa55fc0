/*
 * These tests show the transfer pages with packed content installed and check them by node names,
 * sprites, visible texts and heights. The rule page and its answer panel take their input from
 * world parameters, the record list from the shared user data, and the detail and question windows
 * from the arguments of ShowWindow. Taps and the back key then go through the UI as a player's
 * would, which tests the order in which layers close.
 */
#include "engine/canvas/images/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Sprite.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/transfer/UITransferAccountDeleteAlertWindow.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/social/transfer/UITransferAccountRecordWindow.h"
#include "game/social/transfer/UITransferAccountRuleWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class TransferPagesTest : public WindowTest {
protected:
    // The base fixture is set up before the content is installed, and both are done before a test
    // shows its first window.
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
    }
    static Ref<Node> NodeOf(const Ref<UIWindow>& window, std::string_view id) {
        const Ref<Node> node = window->GetNode()->FindDescendant(id);
        EXPECT_TRUE(node) << id;
        return node;
    }
    // An image without a sprite gives an empty name, so a comparison fails with a message instead
    // of reading through null.
    static std::string SpriteOf(const Ref<UIWindow>& window, std::string_view id) {
        const Shared<Sprite>& sprite = NodeOf(window, id)->Get<Image>()->GetSprite();
        return sprite ? sprite->name : "";
    }
    static float HeightOf(const Ref<Node>& node) { return Layout::PreferredHeight(node); }
};

TEST_F(TransferPagesTest, TheQuestionsFollowTheirCountAndEachAnswerCardFitsItsTexts) {
    // The count has to be set before the first showing, since the question rows are made once and
    // later showings reuse them.
    SetWorldParam("transfer_account_help_count", "3");
    const Ref<UITransferAccountRuleWindow> window = Show<UITransferAccountRuleWindow>();
    EXPECT_EQ(window->QuestionCount(), 3);
    EXPECT_TRUE(Shows("^text_transfer_account_faqQ3"));
    EXPECT_FALSE(Shows("^text_transfer_account_faqQ4"));
    EXPECT_TRUE(NodeOf(window, "panelTips")->IsActiveSelf()) << "the rules text leaves room for its picture";

    const Ref<UITransferAccountFAQPanel> panel = window->FAQPanel();
    const Ref<Node> card = panel->GetNode()->FindDescendant("imgBg"), picture = NodeOf(window, "panelImage");
    // The question rows have nodes of these names too.
    const auto textsHeight = [&] {
        return HeightOf(card->FindDescendant("txtQuestion")) + HeightOf(card->FindDescendant("txtAnswer"));
    };
    TapText("^text_transfer_account_faqQ1");
    ASSERT_TRUE(panel->IsShown());
    EXPECT_TRUE(picture->IsActiveSelf());
    // The card's height is the sum of both texts, the fixed room around them, the picture and the
    // picture's own room. The texts are measured anew at each check, because every answer has
    // another length.
    EXPECT_FLOAT_EQ(card->SizeDelta().y, textsHeight() + UITransferAccountFAQPanel::TextRoom + picture->SizeDelta().y +
                                             UITransferAccountFAQPanel::PictureRoom);
    // The first answer is read from a key with the ending _new, unlike answers 3 and 5 below.
    EXPECT_EQ(panel->GetAnswer(), Text("^text_transfer_account_faqA1_new"));

    panel->ShowPanel(2);
    EXPECT_FALSE(picture->IsActiveSelf());
    // Hiding the picture has to take its height and its room out of the sum too, or the card would
    // keep a gap under the answer.
    EXPECT_FLOAT_EQ(card->SizeDelta().y, textsHeight() + UITransferAccountFAQPanel::TextRoom);
    // The figures of answers 3 and 5 are the answers' own, whatever the parameters say.
    SetWorldParam("transfer_account_finish_time", "9");
    panel->ShowPanel(3);
    // The parameter has just been set to 9, and the answer must still say 5.
    EXPECT_EQ(panel->GetAnswer(), Format(Text("^text_transfer_account_faqA3"), 5));
    panel->ShowPanel(5);
    EXPECT_EQ(panel->GetAnswer(), Format(Text("^text_transfer_account_faqA5"), 3));

    // The back key closes the answer first, then the page; a new showing starts without an answer, at the top.
    PressBack();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(window->IsVisible());
    PressBack();
    Settle();
    EXPECT_FALSE(window->IsVisible());
    // The panel is opened while the page is hidden, so the check below fails unless showing the
    // page closes a leftover answer.
    panel->ShowPanel(4);
    Show<UITransferAccountRuleWindow>();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(window->QuestionCount(), 3) << "rows are made once";
}

TEST_F(TransferPagesTest, RecordsListNewestFirstWithTheirStateArrowAndSourceAndSpareRowsHide) {
    auto& records = UserData().m_listDataTransferAccountRecords;
    // Sorted by date, the records come as 2, 3, 1, an order that is neither that of the list nor
    // of the ids, so the rows show real sorting.
    records = {{.utrId = 1, .fromUserId = 12345, .requestDate = 1798000000, .processResult = 1},
               {.utrId = 2,
                .requestDate = 1798200000,
                .evidenceContent = R"({"method":"GOOGLE","note":"","refuse":0})",
                .processResult = 0},
               {.utrId = 3, .fromUserId = 777, .requestDate = 1798100000, .processResult = 2}};
    const Ref<UITransferAccountRecordWindow> window = Show<UITransferAccountRecordWindow>();
    const List<Ref<UITransferAccountRecordItem>> rows =
        window->GetNode()->GetAllInChildren<UITransferAccountRecordItem>();
    ASSERT_EQ(rows.Count(), 3);
    const auto text = [](const Ref<UITransferAccountRecordItem>& row, std::string_view id) {
        return row->GetNode()->FindDescendant(id)->Get<Label>()->VisibleText();
    };
    const auto arrow = [](const Ref<UITransferAccountRecordItem>& row) {
        return row->GetNode()->FindDescendant("imgArrow")->Get<Image>()->GetSprite()->name;
    };
    // This record has no fromUserId, so the row falls back to the method in its evidence and
    // changes the caption from an account id to another type.
    EXPECT_EQ(text(rows[0], "txtIntoAccountId"), "GOOGLE");
    EXPECT_EQ(text(rows[0], "txtIntoAccount"),
              TextInCase("^text_transfer_account_otherType", EMulTextType::FirstUpper));
    EXPECT_THAT(arrow(rows[0]), testing::EndsWith("account_transfer_img_arrow03"));
    EXPECT_EQ(text(rows[1], "txtIntoAccountId"), "777");
    EXPECT_THAT(arrow(rows[1]), testing::EndsWith("account_transfer_img_arrow04"));
    EXPECT_EQ(text(rows[2], "txtIntoAccountId"), "12345");
    EXPECT_EQ(text(rows[2], "txtIntoAccount"), Text("^text_transfer_account_id"));
    // The plain name is the beginning of the other two, so only a match at the end tells state 1
    // from arrow03 and arrow04.
    EXPECT_THAT(arrow(rows[2]), testing::EndsWith("account_transfer_img_arrow"));

    window->Hide();
    LogicMgr::Get()->m_TransferAccountLogic->RemoveRecord(2);
    Show<UITransferAccountRecordWindow>();
    int shown = 0;
    // The rows were collected at the first showing. Counting the active ones among them shows that
    // the third was hidden, not destroyed.
    for (const auto& row : rows) shown += row->GetNode()->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(Shows("GOOGLE"));
    EXPECT_FALSE(NodeOf(window, "nullObj")->IsActiveSelf());
}

TEST_F(TransferPagesTest, TheDetailDrawsEachStateAndWaitsOnItsQuestionBeforeTheBackKey) {
    const struct {
        int state;
        const char *line, *point;
        bool withdrawable;
    } cases[] = {{0, "progress04", "progress05", true},
                 {1, "progress02", "progress03", false},
                 {2, "progress06", "progress07", false},
                 {3, "progress04", "progress05", false}};
    // One window serves all the states, so each pass also has to undo the sprites and the button
    // of the pass before.
    const Ref<UITransferAccountRecordDetailWindow> window = Show<UITransferAccountRecordDetailWindow>();
    for (const auto& c : cases) {
        window->ShowWindow({.utrId = 5,
                            .fromUserId = 12345,
                            .toUserId = 10000005,
                            .requestDate = 1798000000,
                            .evidenceContent = R"({"method":"","note":"","refuse":4})",
                            .processResult = c.state});
        Settle();
        EXPECT_THAT(SpriteOf(window, "imgLine2"), testing::EndsWith(c.line)) << c.state;
        EXPECT_THAT(SpriteOf(window, "pointEnd"), testing::EndsWith(c.point)) << c.state;
        EXPECT_EQ(NodeOf(window, "btnCancelRequest")->IsActiveSelf(), c.withdrawable) << c.state;
    }
    // The loop ended on state 3 with reason 4 in its evidence, so the reason is known and still
    // has to stay unsaid. The same evidence with state 2 must show it.
    EXPECT_FALSE(Shows(LogicMgr::Get()->m_TransferAccountLogic->GetRefuseReason(4))) << "only a refusal says why";
    window->ShowWindow({.utrId = 5, .evidenceContent = R"({"method":"","note":"","refuse":4})", .processResult = 2});
    Settle();
    EXPECT_TRUE(Shows(LogicMgr::Get()->m_TransferAccountLogic->GetRefuseReason(4)));

    // State 0 is needed again here, because the button to be tapped is offered in no other.
    window->ShowWindow({.utrId = 5, .processResult = 0});
    Tap("UITransferAccountRecordDetailWindow/btnCancelRequest");
    PressBack();
    Settle();
    // While the question is open the back key neither closes the page nor answers for the player;
    // the question stays until a button is tapped.
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(NodeOf(window, "confirmTipPanel")->IsActiveSelf());
    Tap("UITransferAccountRecordDetailWindow/btnKeepRequest");
    PressBack();
    Settle();
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(TransferPagesTest, TheQuestionPopUpShowsItsTextsAsGivenAndRunsOneCallbackAWay) {
    int confirmed = 0, cancelled = 0;
    const Ref<UITransferAccountDeleteAlertWindow> alert = Show<UITransferAccountDeleteAlertWindow>();
    const auto ask = [&] {
        alert->ShowWindow("^text_tips_title", "<b>Gone</b> for good?", {this, [&] { ++confirmed; }},
                          {this, [&] { ++cancelled; }});
        Settle();
    };
    ask();
    // The title is handed over as a text key, and the looked-up text must not appear: callers have
    // to pass texts that are ready to show.
    EXPECT_FALSE(Shows(Text("^text_tips_title"))) << "not looked up";
    EXPECT_TRUE(Shows("<b>Gone</b> for good?")) << "not markup";
    Tap("UITransferAccountDeleteAlertWindow/btnConfirm");
    Settle();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(alert->IsVisible());
    ask();
    PressBack();
    Settle();
    // The back key counts as a refusal and runs the cancel callback, so a caller hears of every
    // way out used here.
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(alert->IsVisible());
    alert->ShowWindow("Title", "Text", {}, {});
    Settle();
    Tap("UITransferAccountDeleteAlertWindow/btnCancel");
    Settle();
    EXPECT_FALSE(alert->IsVisible()) << "no callback is needed";
    // The last round had no callbacks, so the sum stays at one confirmation and one cancellation.
    EXPECT_EQ(confirmed + cancelled, 2);
}

} // namespace
} // namespace Zandrel
