/*
 * Decides which ads the player meets while reading and what the shop videos pay. Most answers
 * start at Rule, which picks a table's row for the player; without a row there is no reading ad
 * and the reward is zero. Reading ads also depend on the chapter, a saved date and a saved
 * counter. A shop video goes through AdLogic to a reward request, and the service's answer comes
 * back through the methods that count paid videos in the player's NewAdShop record. Limits,
 * cool-downs and the activity entry are worked out from that record.
 */
#include "game/ads/UserLogic.h"

#include <chrono>

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/EVideoResultType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/ads/ConfigBaseAd.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr int RemoveAdsPayId = 550;
constexpr int64_t SecondsADay = 24 * 60 * 60;
constexpr int DefaultRuleTime = -1;
/// The entries of the limit lists that the shop videos read.
constexpr int DiamondLimitEntry = 2;
constexpr int TicketLimitEntry = 4;
// Equal to the diamond entry without a clash: R-coins read the list `cor`, diamonds and tickets
// the list `co`.
constexpr int RCoinLimitEntry = 2;

// Sent to the service as a plain number and read again by the reply handler, whose enum must keep
// the same values.
enum ENewShopType { Diamonds = 0, Tickets = 1, RCoins = 2 };

bool HasPlayer() {
    const auto center = DataCenter::Get();
    return center && center->m_dataCenterUser;
}

bool InReader() {
    const auto scene = LevelStartor::Get();
    return scene && scene->domain == EDomain::BookReader;
}

/// The device's local date, in one fixed form.
std::string LocalDateText() {
    const int64_t now = Time::UnixSeconds();
    // The offset is added before the division into days, so 23:30 UTC at two hours ahead already
    // gives the next day's date.
    const int64_t local = now + Time::UtcOffsetSeconds(now);
    const std::chrono::year_month_day day{std::chrono::sys_days{std::chrono::days{local / SecondsADay}}};
    return Format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

Shared<NewAdShop> Shop() {
    return HasPlayer() ? UserData().m_newAdShop : nullptr;
}

/// Rewarded on the current UTC day.
int TodaysCount(int lastTime, int count) {
    // The stored count is not cleared at midnight but read as 0: with 3 videos, the last at 23:50
    // UTC, this gives 3 until midnight and 0 from then on.
    return lastTime < UtilTime::GetDayZeroHourSecond(0, 0) ? 0 : count;
}

/// A video that the service paid at that time of its clock (0 for now) counts toward that UTC day and starts its
/// cool-down then, as the service counts it: an answer that comes after midnight leaves the new day's videos whole.
void CountPaidVideo(int& count, int& last, int paidAt) {
    const int at = paidAt > 0 ? paidAt : UtilTime::GetServerTime();
    // The day is that of the payment, not of the answer. With 3 videos counted and the last at
    // 23:50, one paid at 23:59 makes 4 even if the answer comes at 00:01; one paid at 00:01 starts
    // again at 1.
    count = (last < UtilTime::GetDayZeroHourSecond(at, 0) ? 0 : count) + 1;
    last = at;
}

/// A limit list too short for its entry counts as no limit.
bool IsBelowLimit(const List<int>& limits, int entry, int count) {
    // The limit itself is out of reach: with a limit of 5, a count of 4 passes and 5 does not.
    return !limits.HasIndex(entry) || count < limits[entry];
}

} // namespace

Shared<ConfigBaseAd> UserLogic::Rule(const Shared<ConfigBaseAdList>& table) const {
    if (!table || !HasPlayer()) return nullptr;
    // Registration country and user layer choose the row, so a change of layer can switch features
    // on or off. Callers must expect null.
    return table->FindLayerConfig(UserData().m_RegCountry, UserData().m_UserLayer);
}

void UserLogic::SetUserType(const std::string& userLayer) {
    if (HasPlayer()) {
        const bool changed = UserData().m_UserLayer != userLayer;
        // Stored before the banner is set up again, because Rule reads the layer from the player's
        // data.
        UserData().m_UserLayer = userLayer;
        if (InReader()) SetChapterBannerAd(DefaultRuleTime);
        if (changed)
            if (const auto gifts = LogicMgr::Get()->m_GeneralGiftLogic) gifts->HandleUserLayerChange();
        return;
    }
    if (InReader()) SetChapterBannerAd(DefaultRuleTime);
}

bool UserLogic::HasAdFree() const {
    if (!HasPlayer()) return false;
    // Either the one-time purchase or a running VIP status is enough.
    return UserData().GetPayIdBuyCount({RemoveAdsPayId}) > 0 || UserData().IsVip();
}

bool UserLogic::HasChapterStartAd(int chapterIndex) const {
    if (HasAdFree()) return false;
    // The date must have been saved by SetReadChapterToday on the same local day, so the ad waits
    // until a chapter was recorded that day. This day turns at local midnight, unlike the shop's
    // UTC day.
    if (ISavedPrefs::GetString(ISavedPrefs::ad_chapter_start, true) != LocalDateText()) return false;
    const auto rule = Rule(Config::Get()->ad_chapter_start);
    return rule && chapterIndex >= rule->chapter;
}

void UserLogic::SetReadChapterToday() {
    ISavedPrefs::SetString(ISavedPrefs::ad_chapter_start, LocalDateText(), true);
}

void UserLogic::UpdateChapterForceAd() {
    if (HasAdFree()) return;
    const auto reader = BookReaderMgr::Get();
    const auto rule = Rule(Config::Get()->ad_chapter_force);
    if (!reader || !rule || reader->GetCurChapterIndex() < rule->chapter) return;
    // The saved count is loaded at the first use only; after that the member is the one that
    // counts.
    if (!m_forceAdCount) m_forceAdCount = ISavedPrefs::GetInt(ISavedPrefs::FORCE_AD_COUNT_CMD_INDEX, 0, true);
    int count = *m_forceAdCount + 1;
    // With a triggerNum of 3, the first two calls only count and the third starts the ad.
    if (count >= rule->triggerNum) {
        LogicMgr::Get()->m_adLogic->WatchForceAdInReading({this, &UserLogic::ResumeFromWatchAd});
        // The count restarts once the ad is asked for, whatever its result, so a cancelled ad also
        // waits for the full number of calls again.
        count = 0;
        ISavedPrefs::SetInt(ISavedPrefs::FORCE_AD_COUNT_CMD_INDEX, count, true);
    }
    m_forceAdCount = count;
}

void UserLogic::ResetChapterForceAd() {
    // Both copies are cleared, as a loaded member would otherwise hide the saved zero.
    m_forceAdCount = 0;
    ISavedPrefs::SetInt(ISavedPrefs::FORCE_AD_COUNT_CMD_INDEX, 0, true);
}

void UserLogic::ResumeFromWatchAd(EVideoResultType result) {
    // Only an ad watched to its end is reported and followed by the check for the ad-free offer.
    if (result != EVideoResultType::Success) return;
    const auto reader = BookReaderMgr::Get();
    HttpMsgReq::SendEndWatchVideoReq("ReadForceAd", 0, UserData().m_iCurBookId,
                                     reader ? reader->GetCurChapterIndex() : 0);
    LogicMgr::Get()->mAdFreeUILogic->CheckAdFreePrivilegeShow();
}

void UserLogic::SetChapterBannerAd(int time) {
    const auto rule = Rule(Config::Get()->ad_chapter_banner);
    if (HasAdFree() || !rule) return;
    // Stops an earlier countdown, so that two never run side by side. It comes before the chapter
    // test, so a chapter below the rule's start is left without a banner.
    ClearChapterBannerAd();
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId, true);
    if (!book || book->GetCurChapterId() < rule->chapter) return;
    // DefaultRuleTime takes the delay from the rule: with a startTime of 30, a time of -1 waits 30
    // seconds and a time of 5 waits 5.
    const float delay = float(time == DefaultRuleTime ? rule->startTime : time);
    if (const auto global = GlobalObject::Get()) showChapterBannerCor = global->StartRoutine(ShowChapterBanner(delay));
}

void UserLogic::ClearChapterBannerAd() {
    showChapterBannerCor.Stop();
    HideChapterBanner();
}

void UserLogic::HideChapterBanner() {
    LogicMgr::Get()->m_adLogic->HideForceAdBanner();
}

Routine UserLogic::ShowChapterBanner(float time) {
    co_await Seconds(time);
    // The player may have left the reader during the wait, so the scene is tested after it and not
    // before.
    if (!InReader()) co_return;
    LogicMgr::Get()->m_adLogic->ShowForceAdBanner();
    Log::Progress("#ERR# 横幅广告显示了");
}

int UserLogic::GetChapterEndAdRewardCount() const {
    const auto rule = Rule(Config::Get()->ad_chapter_end);
    if (!rule) return 0;
    const List<std::string> parts = Strings::Split(rule->reward, ',');
    // The amount is the second part of the reward text: "1,20" gives 20, while a text with no
    // second part or with one that is no number gives 0.
    return parts.HasIndex(1) ? Numbers::ParseInt(parts[1]).value_or(0) : 0;
}

int UserLogic::GetNewAdShopDiamond() const {
    const auto rule = Rule(Config::Get()->new_ad_diamond_shop);
    const auto shop = Shop();
    if (!rule) return 0;
    const int64_t grown = int64_t{shop ? shop->ac : 0} * rule->addDiamond;
    // The reward grows with the ad counter up to a ceiling: with diamond 10, addDiamond 2,
    // maxDiamond 15 and 3 ads it is 10 + 6, cut to 15. The product is taken in 64 bits so that it
    // can't overflow, and a negative growth counts as 0.
    return int(std::min<int64_t>(rule->maxDiamond, rule->diamond + std::clamp<int64_t>(grown, 0, INT32_MAX)));
}

int UserLogic::GetNewAdShopTicket() const {
    const auto rule = Rule(Config::Get()->new_ad_ticket_shop);
    return rule ? rule->ticket : 0;
}

int UserLogic::GetNewAdShopRCoin() const {
    const auto rule = Rule(Config::Get()->new_ad_rcoin_shop);
    return rule ? rule->rcoin : 0;
}

int UserLogic::GetWatchDiamondCount() const {
    const auto shop = Shop();
    return shop ? TodaysCount(shop->lwdt, shop->wdc) : 0;
}

int UserLogic::GetWatchTicketCount() const {
    const auto shop = Shop();
    return shop ? TodaysCount(shop->lwtt, shop->wtc) : 0;
}

int UserLogic::GetWatchRCoinCount() const {
    const auto shop = Shop();
    return shop ? TodaysCount(shop->lwrt, shop->wrc) : 0;
}

bool UserLogic::IsShowAdShopDiamond() const {
    const auto shop = Shop();
    // Without a shop record there is no limit to hold the player to, so the video is offered.
    return !shop || IsBelowLimit(shop->co, DiamondLimitEntry, GetWatchDiamondCount());
}

bool UserLogic::IsShowAdShopTicket() const {
    const auto shop = Shop();
    return !shop || IsBelowLimit(shop->co, TicketLimitEntry, GetWatchTicketCount());
}

bool UserLogic::IsShowAdShopRCoin() const {
    const auto shop = Shop();
    return !shop || IsBelowLimit(shop->cor, RCoinLimitEntry, GetWatchRCoinCount());
}

int UserLogic::UpdateNewAdShopDiamond() const {
    const auto rule = Rule(Config::Get()->new_ad_diamond_shop);
    const auto shop = Shop();
    // Without a rule the diamond video is never cooling down.
    if (!rule) return -1;
    // Seconds left, zero or below when ready: a cool-down of 300 after a video at 1000 gives 200
    // at time 1100 and -100 at 1400. A player who never watched has a last time of 0 and is ready.
    return rule->cdTime + (shop ? shop->lwdt : 0) - UtilTime::GetServerTime();
}

int UserLogic::UpdateNewAdShopTicket() const {
    const auto rule = Rule(Config::Get()->new_ad_ticket_shop);
    const auto shop = Shop();
    if (!rule) return 0;
    // Without a rule the result is 0, which also means that no wait is left.
    return rule->cdTime + (shop ? shop->lwtt : 0) - UtilTime::GetServerTime();
}

int UserLogic::UpdateNewAdShopRCoin() const {
    const auto rule = Rule(Config::Get()->new_ad_rcoin_shop);
    const auto shop = Shop();
    if (!rule) return 0;
    return rule->cdTime + (shop ? shop->lwrt : 0) - UtilTime::GetServerTime();
}

void UserLogic::WatchNewAdShopDiamond(Action<> successCb) {
    WatchNewShopVideo(Diamonds, "shop_diamond", std::move(successCb));
}

void UserLogic::WatchNewAdShopTicket(Action<> successCb) {
    WatchNewShopVideo(Tickets, "shop_ticket", std::move(successCb));
}

void UserLogic::WatchNewAdShopRCoin(Action<> successCb) {
    // The R-coin video has no analytics text of its own.
    WatchNewShopVideo(RCoins, "shop_diamond", std::move(successCb));
}

void UserLogic::WatchNewShopVideo(int type, const char* secondText, Action<> successCb) {
    // The callback is captured by value, since the video ends long after this method has returned.
    // It travels with the request and runs only after the service has paid.
    LogicMgr::Get()->m_adLogic->WatchNewShopAd({this,
                                                [type, successCb](EVideoResultType result) {
                                                    // Paid before an answer lost on the way back: it goes
                                                    // once more for the service's first answer.
                                                    if (result == EVideoResultType::Success)
                                                        SendAgainWhenLost(
                                                            HttpMsgReq::SendGetNewAdShopReward(type, successCb),
                                                            HttpMsgId::GET_NEW_AD_SHOP_REWARD);
                                                }},
                                               secondText);
}

void UserLogic::UpdateNewAdShopDiamondTime(int paidAt) {
    if (const auto shop = Shop()) CountPaidVideo(shop->wdc, shop->lwdt, paidAt);
}

void UserLogic::UpdateNewAdTicketTime(int paidAt) {
    if (const auto shop = Shop()) CountPaidVideo(shop->wtc, shop->lwtt, paidAt);
}

void UserLogic::UpdateNewAdShopRCoinTime(int paidAt) {
    if (const auto shop = Shop()) CountPaidVideo(shop->wrc, shop->lwrt, paidAt);
}

void UserLogic::AddNewShopAdCount() {
    // One counter serves all three kinds of video, so a ticket video also raises the next diamond
    // reward.
    if (const auto shop = Shop()) ++shop->ac;
}

bool UserLogic::ShowTapjoy() const {
    // The mere presence of a row for the player is the switch.
    return bool(Rule(Config::Get()->ad_tapjoy));
}

bool UserLogic::HasDoubleReward(EAwardReasonType rewardType) const {
    const auto rule = Rule(Config::Get()->ad_reward_double);
    // A rule with an empty function list doubles nothing.
    return rule && !rule->function.empty() && rule->MatchFunction(rewardType);
}

void UserLogic::GetDoubleReward(Action<EVideoResultType> callBack) {
    LogicMgr::Get()->m_adLogic->WatchDoubleRewardAd(std::move(callBack));
}

namespace {

/// How the entry's button looks: ready to watch, or spent for the day.
struct EntryButton {
    const char* text;
    const char* sprite;
    Color outline;
};
constexpr EntryButton ReadyButton{"^text_watch_ad_new", "beginner_guide_btn_anniu1", Color::FromBytes(75, 21, 168)};
constexpr EntryButton SpentButton{"^text_ad_loading", "beginner_guide_btn_anniu6", Color::FromBytes(100, 55, 83)};
constexpr int EntryDayLimit = 1;

void ShowButton(const UIActivityItem& item, bool shown) {
    // The button and the remaining time take turns in the same row and never show together.
    if (item.imgBtn) item.imgBtn->SetActive(shown);
    if (item.txtBtn) item.txtBtn->GetNode()->SetActive(shown);
    item.imgTime->SetActive(!shown);
    item.txtTime->GetNode()->SetActive(!shown);
}

} // namespace

bool UserLogic::IsShow() {
    // Without a diamond rule the reward is 0 and the entry stays hidden.
    return SystemActivityLogic::IsShow() && GetNewAdShopDiamond() > 0;
}

void UserLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::UpdateShow(activityItem);
    const UIActivityItem& item = *activityItem;
    const bool available = IsShowAdShopDiamond();
    const int coolingDown = UpdateNewAdShopDiamond();
    // The time shows only while videos remain for the day. Once the limit is reached the spent
    // button appears, even if a cool-down is still running.
    if (available && coolingDown > 0) {
        // The text needs an end time, so the seconds left are added to the service's clock: 200
        // left at 1100 give 1300.
        item.txtTime->SetText(UtilString::GetRemainTimeStr(int64_t(UtilTime::GetServerTime()) + coolingDown,
                                                           EntryDayLimit, EMulTextType::FirstUpper));
        return ShowButton(item, false);
    }
    const EntryButton& look = available ? ReadyButton : SpentButton;
    ShowButton(item, true);
    if (item.txtBtn) {
        item.txtBtn->SetText(look.text);
        item.txtBtn->SetOutlineColor(look.outline);
    }
    if (item.imgBtnImg)
        if (const auto image = item.imgBtnImg->Get<Image>())
            image->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(look.sprite, EAtlasType::NineGrid));
}

void UserLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::OnClickItem(activityItem);
    // The same test as in UpdateShow, so a click starts the video just when the ready button is
    // due. During a cool-down or after the last video of the day it opens the shop instead.
    if (IsShowAdShopDiamond() && UpdateNewAdShopDiamond() < 1) return WatchNewAdShopDiamond({});
    if (const auto ui = UI::Get())
        if (const auto shop = ui->GetWindow<UIShopWindow>()) shop->ShowWindow({}, EVipSourceType::Normal);
}

} // namespace Zandrel
