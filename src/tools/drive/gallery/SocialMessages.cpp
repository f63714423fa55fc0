#include "game/kernel/util/UtilTime.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/social/feedback/UIGradeWindow.h"
#include "game/social/mail/UIMailRewardWindow.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/social/notice/UINoticePupupWindow.h"
#include "game/social/notice/UIScrollNewsWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// A notice of three paragraphs with a link to follow.
void ShowNotice(Driver& driver) {
    const Notice notice{.id = "gallery",
                        .title = "The Winter Ball",
                        .content =
                            "The ballroom of Quillmere opens its doors for one night only.\n\n\nNew chapters of "
                            "three stories arrive with it, and every reader receives a lantern.\nSee you there.",
                        .link = "example.org/winter-ball"};
    UI::Get()->GetWindow<UINoticePupupWindow>()->ShowWindow(notice, {});
    driver.Do("wait UINoticePupupWindow");
    driver.Do("seconds 1");
}

/// The seeded mailbox, first the mails, then the notifications.
void OpenMailbox(Driver& driver) {
    // The service lives on from one picture, and one life of the client, to the next.
    if (FirstTimeThisRun(driver, "mailbox")) driver.Do("service seed mailbox.txt");
    UI::Get()->GetWindow<UIMessageWindow>()->ShowWindow(false);
    driver.Do("wait UIMessageWindow");
}

void ShowMailbox(Driver& driver) {
    OpenMailbox(driver);
    driver.Do("expect \"Harbour Post Office\"");
}

// Not by way of the mails: a reward mail claimed since it was seeded (by random input, in a soak) is gone from the
// mailbox, while the notifications stay.
void ShowNotifications(Driver& driver) {
    OpenMailbox(driver);
    driver.Do("tap UIMessageWindow/imgNotificationToggle");
    driver.Do("expect \"New chapters\"");
}

void ShowMail(Driver& driver) {
    UI::Get()->GetWindow<UIMailRewardWindow>()->ShowWindow(
        "Harbour Post Office", "A parcel for the new reader of Quillmere: ten diamonds, three tickets and a pass.",
        "1,10|2,3|108,1,24", UtilTime::GetServerTime() + 3 * 86400, {}, {});
    driver.Do("wait UIMailRewardWindow");
}

/// The assistant with the help questions, then one answered with its picture.
void ShowFeedback(Driver& driver) {
    UI::Get()->GetWindow<UIFeedbackWindow>()->ShowWindow(false);
    driver.Do("wait UIFeedbackWindow");
    driver.Do("expect \"^text_feedback_hi\"");
}

void ShowFeedbackAnswer(Driver& driver) {
    ShowFeedback(driver);
    driver.Do("tap \"^text_faq_tickets_question\"");
    driver.Do("expect \"^text_faq_tickets_answer\"");
}

void ShowFeedbackForm(Driver& driver) {
    ShowFeedback(driver);
    UI::Get()->GetWindow<UIFeedbackWindow>()->Panel()->MetProblemClick();
    driver.Do("expect \"^text_feedback_describe\"");
}

void ShowFeedbackHelp(Driver& driver) {
    ShowFeedback(driver);
    driver.Do("tap UIFeedbackWindow/btnHelp");
    driver.Do("expect \"^text_feedback_qa_q9\"");
}

/// A news with a ticket where its placeholder stood, half way across.
void ShowMarquee(Driver& driver) {
    UI::Get()->GetWindow<UIScrollNewsWindow>()->ShowWindow(
        {.content = "Ava won {150} on the Winter Ball wheel!", .extraInfo = {{"150", "2,10"}}});
    driver.Do("seconds 5");
}

const bool s_registeredSocialMessages = GalleryEntry::Register({
    {"UINoticePupupWindow", ShowNotice, 2},
    {"UIScrollNewsWindow", ShowMarquee, 1},
    {"UIMessageWindow", ShowMailbox, 2},
    {"UIMessageWindow-notifications", ShowNotifications, 2},
    {"UIMailRewardWindow", ShowMail, 2},
    {"UIGradeWindow", nullptr, 2},
    {"UIFeedbackWindow", ShowFeedback, 2},
    {"UIFeedbackWindow-answer", ShowFeedbackAnswer, 2},
    {"UIFeedbackWindow-form", ShowFeedbackForm, 2},
    {"UIFeedbackWindow-help", ShowFeedbackHelp, 2},
});

} // namespace
} // namespace Zandrel::Drive
