#include "game/net/records/account/AccountRemovalRecords.h"
#include "standin/service/handlers/social/delete/AccountRemoval.h"

namespace Zandrel::Service {
namespace {

constexpr int DaySeconds = 86400;

/// The account goes once the grace days have passed, unless the player cancels at a sign-in before. Asking again
/// keeps the first date.
DeleteUserRequestResDef ScheduleDeletion(Call& call, const DeleteUserRequestReqDef&) {
    if (call.account.delUserExeDate < 1)
        call.account.delUserExeDate = call.now + call.world.config.deletionGraceDays * DaySeconds;
    return {.delUserExeDate = call.account.delUserExeDate};
}

/// Due at once: the request's answer is stored, then the account goes with all that is kept of it.
DeleteUserRes DeleteNow(Call& call, const DeleteUserReq&) {
    call.account.delUserExeDate = call.now;
    return {};
}

const bool s_registeredDeletionHandlers = Handler::Register({
    {HttpMsgId::DELETE_USER_REQUEST, ScheduleDeletion},
    {HttpMsgId::DELETE_USER, DeleteNow},
});

} // namespace
} // namespace Zandrel::Service
