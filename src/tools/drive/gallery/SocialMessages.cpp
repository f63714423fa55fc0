#include "game/kernel/util/UtilTime.h"
#include "game/social/feedback/UIGradeWindow.h"
#include "game/social/mail/UIMailRewardWindow.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/social/notice/UINoticePupupWindow.h"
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
void ShowMailbox(Driver& driver) {
    // The service lives on from one picture to the next.
    static bool s_seeded = false;
    if (!std::exchange(s_seeded, true)) driver.Do("service seed mailbox.txt");
    UI::Get()->GetWindow<UIMessageWindow>()->ShowWindow(false);
    driver.Do("wait UIMessageWindow");
    driver.Do("expect \"Harbour Post Office\"");
}

void ShowNotifications(Driver& driver) {
    ShowMailbox(driver);
    driver.Do("tap UIMessageWindow/imgNotificationToggle");
    driver.Do("expect \"New chapters\"");
}

void ShowMail(Driver& driver) {
    UI::Get()->GetWindow<UIMailRewardWindow>()->ShowWindow(
        "Harbour Post Office", "A parcel for the new reader of Quillmere: ten diamonds, three tickets and a pass.",
        "1,10|2,3|108,1,24", UtilTime::GetServerTime() + 3 * 86400, {}, {});
    driver.Do("wait UIMailRewardWindow");
}

const bool s_registered = GalleryEntry::Register({
    {"UINoticePupupWindow", ShowNotice, 2},
    {"UIMessageWindow", ShowMailbox, 2},
    {"UIMessageWindow-notifications", ShowNotifications, 2},
    {"UIMailRewardWindow", ShowMail, 2},
    {"UIGradeWindow", nullptr, 2},
});

} // namespace
} // namespace Zandrel::Drive
