/*
 * Lists a player's live mails and notifications and pays out what claimed mails carry, leaving the
 * rows and the rule for what is live to MailStore. Both claiming handlers go through Claim, so
 * single and grouped claims meet the same checks.
 */
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/social/MailStore.h"

namespace Zandrel::Service {
namespace {

GetMailListResDef ListMails(Call& call, const GetMailListReqDef&) {
    GetMailListResDef reply;
    reply.mailList = MailStore::LiveOf(call.world.store.Sql(), call.account.userId, call.now);
    MailStore::MarkListed(call, reply.mailList);
    return reply;
}

/// Grants what the mail carries, once, and closes it.
void Claim(Call& call, int id) {
    // Claimable throws before anything is granted. Closing the mail makes a further claim of it
    // fail, so an id named twice in one request refuses that request.
    const MailInfo mail = MailStore::Claimable(call.world.store.Sql(), call.account.userId, id, call.now);
    if (!mail.awardStr.empty()) Wallet::Grant(call, mail.awardStr);
    MailStore::Close(call, id);
}

GetMaillRewardResDef ClaimMail(Call& call, const GetMaillRewardReqDef& request) {
    Claim(call, request.id);
    return {};
}

/// All or nothing: one id that cannot be claimed refuses the lot.
GetSystemLetterAllAwardResDef ClaimMails(Call& call, const GetSystemLetterAllAwardReqDef& request) {
    if (request.ids.empty()) throw Refusal("No mail was named.");
    for (const int id : request.ids) Claim(call, id);
    return {};
}

const bool s_registeredMailHandlers = Handler::Register({
    {HttpMsgId::HANDLE_GET_SYSTEM_LETTER, ListMails},
    {HttpMsgId::HANDLE_GET_SYSTEM_LETTER_AWARD, ClaimMail},
    {HttpMsgId::HANDLE_GET_SYSTEM_LETTER_ALL_AWARD, ClaimMails},
});

} // namespace
} // namespace Zandrel::Service
