#include "standin/service/handlers/activities/popups.h"

#include "game/net/records/account/ReportRecords.h"
#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
namespace {

/// FNV-1a of the list's JSON: the same list gives the same key in every run.
std::string KeyOf(const List<SlapFaceData>& list) {
    constexpr uint64_t Offset = 14695981039346656037ull;
    constexpr uint64_t Prime = 1099511628211ull;
    uint64_t hash = Offset;
    for (const unsigned char byte : Json::Write(list)) hash = (hash ^ byte) * Prime;
    return Format("{}", hash);
}

/// The rating question is allowed until the player has rated the game.
AllowRatedAppResDef AllowRating(Call& call, const AllowRatedAppReqDef&) {
    AllowRatedAppResDef reply;
    reply.allowShow = call.account.RatedApp == 0 ? 1 : 0;
    return reply;
}

const bool s_registered = Handler::Register({
    {HttpMsgId::ALLOW_RATE_APP, AllowRating},
});

} // namespace

void TellAnnouncements(const UserInfoReqDef& request, UserInfoResDef& reply) {
    const std::string key = KeyOf(reply.slapFaceImageInfos);
    reply.slapFaceKey = request.slapFaceKey == key ? "" : key;
    if (reply.slapFaceKey.empty()) reply.slapFaceImageInfos.clear();
}

} // namespace Zandrel::Service
