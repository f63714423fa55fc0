#include "game/shop/GuildLogic.h"

#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void GuildLogic::ResetChapter(int bookId, int chapterId) {}

bool GuildLogic::HasFreeVipPcTime() const {
    const auto& guide = UserData().m_userGuild;
    return guide && UtilTime::GetServerTime() < guide->vft;
}

void GuildLogic::ShowNewGuildDiamond() {}

bool GuildLogic::ShowNewUserGuild() {
    return false;
}

void GuildLogic::SetDeepLinkBookId() {}

bool GuildLogic::ShowVip() {
    // TODO(shop): the layers of "show_guild_vip", and the day, book and chapter it was last shown for.
    return false;
}

} // namespace Zandrel
