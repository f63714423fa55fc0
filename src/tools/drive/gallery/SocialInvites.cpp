/*
 * Opens the invite, share, account transfer and account deletion windows for the gallery. The
 * invite pictures have their code and friends put into the service by driver commands before the
 * window is refreshed, while the transfer results, evidence and record get their data as
 * arguments. Each opener ends with a driver step that waits for its window or expects a text, so
 * that the window is up before the opener returns.
 */
#include "game/config/Texts.h"
#include "game/net/records/HttpResultCode.h"
#include "game/social/delete/UIDeleteUserRequestWindow.h"
#include "game/social/invite/UIInviteCodeWindow.h"
#include "game/social/invite/UIInviteFriendWindow.h"
#include "game/social/invite/UIInviteTipWindow.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/social/share/UIShareWindow.h"
#include "game/social/transfer/UIToolWindow.h"
#include "game/social/transfer/UITransferAccountDeleteAlertWindow.h"
#include "game/social/transfer/UITransferAccountRecordWindow.h"
#include "game/social/transfer/UITransferAccountRuleWindow.h"
#include "game/social/transfer/UITransferAccountWindows.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The player who signed in has invited two friends, once for all the pictures and lives of a run.
void Befriend(Driver& driver) {
    // Later calls return here, so the friends are not invited again when another picture needs
    // them.
    if (!FirstTimeThisRun(driver, "friends")) return;
    driver.Do("service invite code user ABCD2345");
    driver.Do("service player gallery-tamsin \"nickName=Tamsin Marchbank-Oakes\"");
    driver.Do("service player gallery-oberon nickName=Oberon");
    driver.Do("service invite link gallery-tamsin user 90");
    driver.Do("service invite link gallery-oberon user 30");
}

void ShowInvites(Driver& driver) {
    Befriend(driver);
    const auto window = UI::Get()->GetWindow<UIInviteWindow>();
    window->Show();
    // Befriend has already run, so the refresh comes once the service has the code and the
    // friends.
    window->ForceRefresh();
    driver.Do("wait UIInviteWindow");
    driver.Do("expect \"ABCD2345\"");
}

void ShowCodeEntry(Driver& driver) {
    const auto window = UI::Get()->GetWindow<UIInviteCodeWindow>();
    window->Show();
    window->Refresh();
    driver.Do("wait UIInviteCodeWindow");
}

// Builds on ShowInvites, as the friends button can be tapped only while the invite window is up;
// the expected name shows that the list has been filled.
void ShowFriends(Driver& driver) {
    ShowInvites(driver);
    driver.Do("tap UIInviteWindow/friendsBtn");
    driver.Do("wait UIInviteFriendWindow");
    driver.Do("expect \"Oberon\"");
}

void ShowInviteShare(Driver& driver) {
    const auto window = UI::Get()->GetWindow<UIShareWindow>();
    window->Show();
    window->SetShareSource(ShareSource::Invite, "ABCD2345");
    driver.Do("wait UIShareWindow");
}

void ShowTransferFound(Driver& driver) {
    UI::Get()->GetWindow<UITransferAccountCheckSuccessWindow>()->ShowWindow(10000008, "Marlowe");
    driver.Do("wait UITransferAccountCheckSuccessWindow");
}

// The account number and the reason are both passed in, so the picture needs no real check that
// fails.
void ShowTransferNotFound(Driver& driver) {
    UI::Get()->GetWindow<UITransferAccountCheckFailWindow>()->ShowWindow(99999,
                                                                         HttpResultCode::TRANSFER_ACCOUNT_NOT_FOUND);
    driver.Do("wait UITransferAccountCheckFailWindow");
}

void ShowTransferEvidence(Driver& driver) {
    UI::Get()->GetWindow<UITransferAccountCheckPersonalWindow>()->ShowWindow(0, 10000008);
    driver.Do("wait UITransferAccountCheckPersonalWindow");
}

/// A request refused because the account moved had too few login days.
void ShowTransferRecord(Driver& driver) {
    // The record is built by hand, so no transfer request has to exist. It moves 10000008 to
    // 10000005 and is answered 300,000 seconds after it was made, about three and a half days. The
    // evidence is JSON within a string, written as a raw literal so that its quotes need no
    // escapes, and it carries the refusal under "refuse".
    UI::Get()->GetWindow<UITransferAccountRecordDetailWindow>()->ShowWindow(
        {.utrId = 1,
         .fromUserId = 10000008,
         .toUserId = 10000005,
         .requestDate = 1798000000,
         .processDate = 1798300000,
         .evidenceContent = R"({"method":"","note":"My old phone","refuse":4})",
         .processResult = 2});
    driver.Do("wait UITransferAccountRecordDetailWindow");
}

/// A check that found no account, with its conditions open over it.
void ShowTransferNotFoundRules(Driver& driver) {
    ShowTransferNotFound(driver);
    // The rules are a panel of the same window, opened by a call on it, so the wait below names
    // the panel and not a window of its own.
    UI::Get()->GetWindow<UITransferAccountCheckFailWindow>()->OnClickRule();
    driver.Do("wait UITransferAccountCheckFailWindow/panelRule");
}

/// The rules page with the first question's answer open, its picture under the text.
void ShowTransferAnswer(Driver& driver) {
    const auto window = UI::Get()->GetWindow<UITransferAccountRuleWindow>();
    window->Show();
    window->OnClickHelpItem(1);
    driver.Do("wait UITransferAccountRuleWindow");
}

void ShowTransferAlert(Driver& driver) {
    UI::Get()->GetWindow<UITransferAccountDeleteAlertWindow>()->ShowWindow(
        Text("^text_tips_title"), Text("^text_transfer_account_cancel_content"), {}, {});
    driver.Do("wait UITransferAccountDeleteAlertWindow");
}

// Entries with nullptr have no opener here. The two for UIDeleteUserRequestWindow differ in
// nothing but the suffix and the number, 1 and 17, so that number is what sets the ready picture
// apart.
const bool s_registeredSocialInvites = GalleryEntry::Register({
    {"UIInviteWindow", ShowInvites, 2},
    {"UIInviteCodeWindow", ShowCodeEntry, 1},
    {"UIInviteTipWindow", nullptr, 1},
    {"UIInviteSkillTipWindow", nullptr, 1},
    {"UIInviteFriendWindow", ShowFriends, 2},
    {"UIShareWindow", ShowInviteShare, 1},
    {"UIDeleteUserRequestWindow", nullptr, 1},
    {"UIDeleteUserRequestWindow-ready", nullptr, 17},
    {"UIDeleteUserWindow", nullptr, 1},
    {"UIToolWindow", nullptr, 1},
    {"UITransferAccountMainWindow", nullptr, 1},
    {"UITransferAccountStartWindow", nullptr, 1},
    {"UITransferAccountCheckAccountWindow", nullptr, 1},
    {"UITransferAccountCheckSuccessWindow", ShowTransferFound, 1},
    {"UITransferAccountCheckFailWindow", ShowTransferNotFound, 1},
    {"UITransferAccountCheckFailWindow-rules", ShowTransferNotFoundRules, 1},
    {"UITransferAccountCheckPersonalWindow", ShowTransferEvidence, 1},
    {"UITransferAccountOtherMethodWindow", nullptr, 1},
    {"UITransferAccountRecordWindow", nullptr, 1},
    {"UITransferAccountRecordDetailWindow", ShowTransferRecord, 1},
    {"UITransferAccountRuleWindow", nullptr, 1},
    {"UITransferAccountRuleWindow-answer", ShowTransferAnswer, 1},
    {"UITransferAccountDeleteAlertWindow", ShowTransferAlert, 1},
});

} // namespace
} // namespace Zandrel::Drive
