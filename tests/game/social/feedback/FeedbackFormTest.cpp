#include "engine/canvas/text/Label.h"
#include "engine/core/Workers.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Screen.h"
#include "engine/io/Encoding.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/feedback/UIFeedBackUploadImageItem.h"
#include "game/social/feedback/UIFeedbackHelpPanel.h"
#include "game/social/feedback/UIFeedbackSendPanel.h"
#include "game/social/feedback/UIFeedbackViewPanel.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

TEST(FeedbackFormTest, TheFirstFailingCheckIsReported) {
    const std::string fifteen = "Fifteen letters", u300(300, 'a'), u301(301, 'a');
    const struct {
        const char *address, *why;
        std::string text;
        const char* refusal;
    } cases[] = {
        {"a@x", "no dot after the at", u301, "^text_feedback_input_email"},
        {"read.er@example.org", "a dot before the at", fifteen, "^text_feedback_input_email"},
        {"reader@example.org", "14 units", "Fourteen units", "^text_feedback_input_more"},
        {"reader@example.org", "15 units", fifteen, ""},
        {"reader@example.org", "300 units", u300, ""},
        {"reader@example.org", "301 units", u301, "^text_feedback_input_less"},
        // Two units a character: seven and a half of them are too few.
        {"reader@example.org", "14 units in pairs",
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", "^text_feedback_input_more"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIFeedbackSendPanel::Refusal(c.address, c.text), c.refusal) << c.why;
}

TEST(FeedbackHelpTest, AnAnswerIsCutAtEightyUnitsAndNeverInsideAPair) {
    const std::string eighty(80, 'a'), eightyOne(81, 'a');
    EXPECT_EQ(UIFeedbackHelpItem::Shortened(eighty), eighty);
    EXPECT_EQ(UIFeedbackHelpItem::Shortened(eightyOne), eighty + "...");
    // A pair that would be cut after its first half goes whole to the rest.
    const std::string paired = std::string(79, 'a') + "\U0001F600" + "b";
    EXPECT_EQ(UIFeedbackHelpItem::Shortened(paired), std::string(79, 'a') + "...");
}

class FeedbackWindowTest : public WindowTest {};

TEST_F(FeedbackWindowTest, RecentMessagesOrRepliesOpenTheConversation) {
    FeedbackLogic& logic = *LogicMgr::Get()->m_FeedbackLogic;
    const int now = UtilTime::GetServerTime(), day = 86400;
    const struct {
        int sentDaysAgo, answeredDaysAgo;
        bool recent;
    } cases[] = {{10, 2, true}, {4, -1, false}, {2, -1, true}, {10, 4, false}};
    for (const auto& c : cases) {
        *logic.FbList = {{.issueType = "1",
                          .messageDate = Concat(now - c.sentDaysAgo * day),
                          .replyDate = c.answeredDaysAgo < 0 ? "0" : Concat(now - c.answeredDaysAgo * day)}};
        EXPECT_EQ(logic.HasNewFeedback(), c.recent) << c.sentDaysAgo << " " << c.answeredDaysAgo;
    }
}

TEST_F(FeedbackWindowTest, APictureKeepsItsTextWhetherOrNotItDecodes) {
    const Ref<UIFeedbackWindow> window = Show<UIFeedbackWindow>();
    window->Panel()->MetProblemClick();
    Settle();
    const Ref<UIFeedbackSendPanel> form = window->Panel()->SendPanel();
    const std::string photo = Base64::Encode(Bitmap(1200, 900, Color::White()).EncodeJpeg());
    form->OnNativeUploadPhotoSucess(photo);
    form->OnNativeUploadPhotoSucess("bm90IGEgcGljdHVyZQ==");
    Workers::Drain();
    Settle();
    const List<std::string> pictures = form->Pictures();
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_EQ(pictures[0], photo);
    EXPECT_EQ(pictures[1], "bm90IGEgcGljdHVyZQ==");
    EXPECT_EQ(form->ShownPictures(), 1) << "only the photo has a thumbnail";
    // Option 0 stands for the last type.
    EXPECT_EQ(form->IssueType(), UIFeedbackSendPanel::m_iDefaultProblemNum);
}

// The row of pictures takes no room while it is empty, so that on a squat screen "Add a picture" still shows whole
// above the bottom edge; it comes with the first picture and goes with the last.
TEST_F(FeedbackWindowTest, TheEmptyPictureRowLeavesAddAPictureOnASquatScreen) {
    Screen::SetShape(1080, 1440);
    RunFrames(1);
    const Ref<UIFeedbackWindow> window = Show<UIFeedbackWindow>();
    window->Panel()->MetProblemClick();
    Settle();
    const Ref<UIFeedbackSendPanel> form = window->Panel()->SendPanel();
    const Ref<Node> row = form->GetNode()->FindDescendant("imageGroup");
    const Rect screen = UI::Get()->GetNode()->WorldRect();
    const Rect add = form->GetNode()->FindDescendant("btnAddPhoto")->WorldRect();
    EXPECT_FALSE(row->IsActiveSelf());
    EXPECT_EQ(screen.Intersection(add), add) << "Add a picture runs off the screen";

    form->OnNativeUploadPhotoSucess(Base64::Encode(Bitmap(40, 30, Color::White()).EncodeJpeg()));
    Workers::Drain();
    Settle();
    ASSERT_TRUE(row->IsActiveSelf());
    Tap("UIFeedbackWindow/btnDelete");
    Settle();
    EXPECT_FALSE(row->IsActiveSelf());
    EXPECT_TRUE(form->Pictures().empty());
}

// The assistant's questions are read whole, on as many lines as they need: in Russian "How do I keep my progress on a
// new phone?" and "I paid but got nothing. What now?" were cut short after a few words.
TEST_F(FeedbackWindowTest, TheAssistantsQuestionsShowWholeInEveryLanguage) {
    InstallPackedContent();
    for (const ELanguageType language : {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR, ELanguageType::GE,
                                         ELanguageType::PO, ELanguageType::RU, ELanguageType::ID}) {
        User().m_curLanguage.SetValue(language);
        const Ref<UIFeedbackWindow> window = Show<UIFeedbackWindow>();
        window->ShowWindow(true);
        Settle();
        int questions = 0;
        for (const Ref<Label>& label : window->GetNode()->GetAllInChildren<Label>()) {
            if (label->GetNode()->Name() != "textTitle" ||
                !label->GetNode()->Parent()->Peek<UIFeedbackTalkMessageItem>())
                continue;
            ++questions;
            EXPECT_FALSE(label->Overflows()) << "\"" << label->VisibleText() << "\" in language " << int(language);
        }
        EXPECT_GE(questions, 4);
        window->GetNode()->Destroy();
        RunFrames(2);
    }
}

} // namespace
} // namespace Zandrel
