/*
 * Answers which newcomer, VIP and low-funds offers the player should see, and starts the free VIP
 * period. Most answers combine a world parameter, which can switch an offer off remotely, with the
 * player's layer and the guide record m_userGuild, which may be null. ShowVip and ActiveNewVipTime
 * also change state: the first saves that today's prompt was used, the second sets the end that
 * HasFreeVipPcTime tests.
 */
#include "game/shop/GuildLogic.h"

#include "game/platform/TATools.h"

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/offers/ConfigBreakIce.h"
#include "game/config/offers/ConfigBrokeUp.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/TATools.h"
#include "game/platform/guide/UINewUserGuildDiamondWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EPayItem.h"
#include "game/shop/vip/UINewBuyVipGuildWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// A layer list names a layer when its text holds it, so an empty layer matches every list.
bool ListsLayer(std::string_view parameter, std::string_view defaultList) {
    // Before the player's data exists no layer is listed, so the prompts stay off.
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return false;
    const std::string list = WorldParam(parameter, std::string(defaultList));
    return list.find(UserData().m_UserLayer) != std::string::npos;
}

bool EverBoughtVip() {
    // Counts the first VIP, the subscription and the plain VIP product together; one purchase of
    // any of them is enough.
    return UserData().GetPayIdBuyCount({int(EPayItem::FirstVip), int(EPayItem::VipSubscription), int(EPayItem::VIP)}) >
           0;
}

} // namespace

int GuildLogic::IsAdvanceVip = 0;

std::string GuildLogic::VipPromptKey(int bookId, int chapterId) {
    // The key starts with the day's first second, so each chapter gets a fresh key every day: book
    // 12, chapter 3 on a day starting at 1700006400 gives "1700006400_12_3". Yesterday's mark is
    // simply never read again.
    return Concat(UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime()), "_", bookId, "_", chapterId);
}

bool GuildLogic::ShowVip() {
    if (!ListsLayer("show_guild_vip", "N1,N0,A1,A2,A3")) return false;
    const DataCenterUser& user = UserData();
    const std::string key = VipPromptKey(user.m_iCurBookId, user.m_iCurChapterId);
    if (ISavedPrefs::GetInt(key, 0, true) != 0) return false;
    // Asking uses up the prompt: a second call for the same chapter on the same day returns false.
    // Call this only when the prompt will really be shown, or ResetChapter to allow it again.
    ISavedPrefs::SetInt(key, 1, true);
    return true;
}

void GuildLogic::ResetChapter(int bookId, int chapterId) {
    ISavedPrefs::SetInt(VipPromptKey(bookId, chapterId), 0, true);
}

bool GuildLogic::ShowSpecialVip() const {
    return ListsLayer("guild_special_vip", "A2,A3");
}

std::optional<Dict<std::string, std::string>> GuildLogic::GetNewVipBuyExtendJson() const {
    // No value, rather than an empty dictionary, means that the purchase carries nothing extra.
    // Any earlier VIP purchase rules the extra out.
    if (IsAdvanceVip != 1 || EverBoughtVip()) return std::nullopt;
    Dict<std::string, std::string> extend;
    extend.Add("p", "1");
    return extend;
}

void GuildLogic::ActiveNewVipTime() {
    if (IsAdvanceVip == 0 || !DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return;
    const auto& guide = UserData().m_userGuild;
    if (!guide) return;
    // Counts from now and overwrites any earlier end, so a second call restarts the period instead
    // of adding to it. It is set before the scene checks below, so the free time also starts
    // outside the reader.
    guide->vft = UtilTime::GetServerTime() + WorldParam("new_vip_free_day", 3) * UtilTime::DAY_SECOND;
    const auto scene = LevelStartor::Get();
    if (!UI::Get() || !scene || scene->domain != EDomain::BookReader) return;
    // Windows already open in the reader were drawn before the free time began, so their diamonds,
    // shop icon and costs are refreshed in place.
    if (const auto avatars = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>())
        avatars->SetDiamondNumber(UserData().GetDiamond());
    if (const auto options = UI::Get()->FindWindow<UIBookOptionWindow>()) {
        options->SetShopIcon();
        options->SetCostGo();
    }
    if (const auto prompt = UI::Get()->FindWindow<UINewBuyVipGuildWindow>()) prompt->OnlyHide();
}

bool GuildLogic::HasFreeVipPcTime() const {
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return false;
    const auto& guide = UserData().m_userGuild;
    // The end itself is excluded: at the very second stored in vft the free time is over.
    return guide && UtilTime::GetServerTime() < guide->vft;
}

int GuildLogic::GetNewGuildDiamondCount() const {
    const auto& guide = UserData().m_userGuild;
    return guide ? guide->gd : 0;
}

bool GuildLogic::ShowNewUserGuildDiamond() const {
    const auto& guide = UserData().m_userGuild;
    // Without a guide record there is nothing to offer. Any value but Taken keeps the offer open.
    return guide && guide->gd != UINewUserGuildDiamondWindow::Taken;
}

void GuildLogic::ShowNewGuildDiamond() {
    // A window already on screen is left alone, so repeated calls do not open it anew.
    if (!ShowNewUserGuildDiamond() || !UI::Get() || UI::Get()->IsWindowVisible<UINewUserGuildDiamondWindow>()) return;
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

void GuildLogic::SetDeepLinkBookId() {
    const int book = UserData().m_iDeepLinkBookId;
    // Zero or less means no book came with the link, and nothing is sent.
    if (book > 0) TATools::SendUserDeepLinkBookId(book);
}

bool GuildLogic::IsOpenNewBreakIce() const {
    return WorldParam("new_ice_break", 1) == 1;
}

bool GuildLogic::IsShowBreakIce() const {
    const DataCenterUser& user = UserData();
    const std::string& layer = user.m_UserLayer;
    // These two layers are refused before the tables are consulted, so a config row for them has
    // no effect.
    if (!IsOpenNewBreakIce() || layer == "R2" || layer == "R3") return false;
    if (!Config::Get()->new_break_ice->FindLayerConfig(user.m_RegCountry, layer)) return false;
    // A missing guide record counts as not yet used here, so the offer shows; in ShowNewUserGuild
    // a missing record hides the guide.
    return !user.m_userGuild || user.m_userGuild->bbi == 0;
}

bool GuildLogic::IsShowBrokeUp() const {
    // The switch is tested first, so with it off the lookup is skipped and its missing-row error
    // is not logged.
    return IsOpenNewBreakIce() && GetBrokeUpConfig();
}

Shared<ConfigBrokeUp> GuildLogic::GetBrokeUpConfig() const {
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return nullptr;
    const DataCenterUser& user = UserData();
    const auto row = Config::Get()->broke_up->FindLayerConfig(user.m_RegCountry, user.m_UserLayer);
    // A player without a row for this country and layer gets null and a log entry on each call, so
    // callers must accept null.
    if (!row) Log::Error("#ERR# 没有对应的破产配置");
    return row;
}

bool GuildLogic::HideOldGift() const {
    // Old gifts are hidden by default; the parameter has to be set to something other than 1 to
    // bring them back.
    return WorldParam("close_old_gift", 1) == 1;
}

} // namespace Zandrel
