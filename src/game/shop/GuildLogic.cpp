#include "game/shop/GuildLogic.h"

#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/guide/UINewUserGuildDiamondWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"

namespace Zandrel {

void GuildLogic::ResetChapter(int bookId, int chapterId) {}

bool GuildLogic::HasFreeVipPcTime() const {
    const auto& guide = UserData().m_userGuild;
    return guide && UtilTime::GetServerTime() < guide->vft;
}

void GuildLogic::ShowNewGuildDiamond() {
    const auto& guide = UserData().m_userGuild;
    if (!guide || guide->gd == UINewUserGuildDiamondWindow::Taken || !UI::Get() ||
        UI::Get()->IsWindowVisible<UINewUserGuildDiamondWindow>())
        return;
    UI::Get()->GetWindow<UINewUserGuildDiamondWindow>()->ShowWindow();
}

bool GuildLogic::ShowNewUserGuild() {
    const auto& guide = UserData().m_userGuild;
    return WorldParam("show_new_user_guild", 1) == 1 && guide && guide->sg == 0;
}

List<std::string> GuildLogic::GetFakeAnalyticsList() const {
    return {Text("^text_guild_12"), Text("^text_guild_13"), Text("^text_guild_14"), Text("^text_guild_15"),
            Text("^text_guild_16")};
}

void GuildLogic::SetDeepLinkBookId() {}

bool GuildLogic::ShowVip() {
    // TODO(shop): the layers of "show_guild_vip", and the day, book and chapter it was last shown for.
    return false;
}

} // namespace Zandrel
