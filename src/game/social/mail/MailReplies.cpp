// The replies of the mail messages. The common codes are dealt with before these run.

#include "game/net/replies/ReplyHandlers.h"
#include "game/social/mail/UIMessageMailsPanel.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

// Null while there is no UI. A handler that gets null, or a reply with a nonzero code, drops the
// reply and changes nothing.
Ref<UIMessageWindow> LoadedWindow() {
    return UI::Get() ? UI::Get()->FindWindow<UIMessageWindow>() : nullptr;
}

void HandleGetMailListRes(const GetMailListResDef& res) {
    const auto window = LoadedWindow();
    if (!window || res.code != 0) return;
    // The mails are handed over first, so that the load that follows runs with the new list
    // already taken.
    window->TakeMailList(res.mailList);
    window->LoadMessage();
}
REPLY_HANDLER(HANDLE_GET_SYSTEM_LETTER, HandleGetMailListRes)

void HandleGetMailRewardRes(const GetMaillRewardResDef& res) {
    const auto window = LoadedWindow();
    if (!window || res.code != 0) return;
    window->MailsPanel()->GetMailRewardRes(res._pt);
}
REPLY_HANDLER(HANDLE_GET_SYSTEM_LETTER_AWARD, HandleGetMailRewardRes)

void HandleGetSystemLetterAllAwardRes(const GetSystemLetterAllAwardResDef& res,
                                      const GetSystemLetterAllAwardReqDef& req) {
    const auto window = LoadedWindow();
    if (!window || res.code != 0) return;
    // The request goes along because the panel works through the ids that were asked for; of the
    // reply itself it gets just the time.
    window->MailsPanel()->OnAllMailsRes(req, res._pt);
}
REPLY_HANDLER(HANDLE_GET_SYSTEM_LETTER_ALL_AWARD, HandleGetSystemLetterAllAwardRes)

} // namespace
} // namespace Zandrel
