/*
 * Keeps two ad states: the global one, which lets story choices be bought with videos, and the ad
 * shop, whose rows have their own waits and reward counts. Option videos run as a chain that
 * counts down successes and reports once at zero. A shop video passes the wait check, plays and is
 * sent to the service; AddWatchReward then books it and runs the caller's callback. Day stamps
 * decide when either state's daily counts are cleared.
 */
#include "game/ads/AdLogic.h"

#include "game/activities/centre/UIActivityItem.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/VideoManager.h"
#include "game/ads/video/UIAdLoadingWindow.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/ads/ConfigAdShop.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {

namespace {

/// Day stamps lie just past midnight.
constexpr int DayStampOffset = 10;
/// Rewards completed today when nothing can be known.
constexpr int UnknownRewardCount = 999;

int TodaysStart() {
    return UtilTime::GetDayZeroHourSecond(0, 0);
}

// Null without a UI; the option chain then runs without the window.
Ref<UIAdLoadingWindow> LoadingWindow() {
    return UI::Get() ? UI::Get()->GetWindow<UIAdLoadingWindow>() : nullptr;
}

// Empty or damaged text gives a default T, so a bad record is logged and does not stop the caller.
template <class T>
T ReadEmbedded(const std::string& text) {
    try {
        return text.empty() ? T() : Json::Read<std::optional<T>>(text).value_or(T());
    } catch (const JsonError& error) {
        Log::Error("The global ad state is damaged: {}", error.what());
        return T();
    }
}

} // namespace

void AdLogic::InitAdGlobal(const std::string& ad) {
    adGlobal = ReadEmbedded<AdGlobal>(ad);
    // The progress is filled in at once, so a state without it starts with zero counts.
    if (!adGlobal->dp) adGlobal->dp = AdGlobalProgress();
}

void AdLogic::InitAdShop() {
    // A watch still pending is dropped here without its callback being run.
    watchCallBack = {};
    curWatchAdId = 0;
    adShop = DataCenter::Get() ? UserData().m_adShop : nullptr;
    if (!adShop) return;
    adShop->wtDic.clear();
    adShop->pDic.clear();
    adShop->twDic.clear();
    for (const Shared<ConfigAdShop>& row : Config::Get()->ad_shop->values()) {
        // The record's own maps are keyed by text and the working ones by number, so row 7 is read
        // under "7". The other methods here read and change only the working maps.
        const std::string id = Concat(row->GetKeyID());
        adShop->wtDic.Set(row->GetKeyID(), adShop->wt.Get(id));
        adShop->pDic.Set(row->GetKeyID(), adShop->p.Get(id));
        adShop->twDic.Set(row->GetKeyID(), adShop->tw.Get(id));
    }
}

void AdLogic::ResetLobbyIcon() {
    const auto bookcase = LogicMgr::Get()->m_BookcaseLogic;
    if (!bookcase || isNewAdType) return;
    const int index = bookcase->Buttons.FindIndex([](const LobbyIcon& icon) { return icon.name == "AD_SHOP"; });
    if (index >= 0) bookcase->Buttons.erase(bookcase->Buttons.begin() + index);
}

void AdLogic::TriggerGlobalAdState() {
    // Goes one way, from 0 to 1; nothing here sets it back.
    if (adGlobal && adGlobal->ts == 0) adGlobal->ts = 1;
}

bool AdLogic::GetGlobalAdState() const {
    return adGlobal && adGlobal->ts == 1;
}

bool AdLogic::RefreshAdGlobal() {
    // The stamp is set 10 past the day's start, so the clearing happens once a day. With a start
    // of 86400 the stamp becomes 86410, and later calls that day return false until the start
    // moves past it.
    if (!adGlobal || !adGlobal->dp || adGlobal->ut >= TodaysStart()) return false;
    adGlobal->ut = TodaysStart() + DayStampOffset;
    adGlobal->dp->Clear();
    return true;
}

bool AdLogic::ShowGlobalOptionAd() {
    if (!adGlobal || !adGlobal->dp || !GetGlobalAdState()) return false;
    // Refreshed before reading, or yesterday's purchases would use up today's limit. With a limit
    // of 5, counts 0 to 4 allow the offer and 5 ends it.
    RefreshAdGlobal();
    return adGlobal->dp->bo < WorldParam("ad_choice_max", 5);
}

// Takes the first tier whose price is not below the cost, so tiers must be listed in rising order.
// With "20,1|30,2" a cost of 20 needs one video and 25 needs two.
int AdLogic::GetGloalOptionAdNum(int diamondCount) const {
    // A tier without its number of videos, like a price above every tier, needs one video.
    for (const List<int>& layer : UtilString::SplitStrToIntArr2(WorldParam("ad_cost_layer", std::string("20,1|30,2"))))
        if (layer.Count() >= 2 && layer[0] >= diamondCount) return layer[1];
    return 1;
}

void AdLogic::WatchGlobalOptionAd(int diamonCost, Action<EVideoResultType> callBack) {
    // Stored before the chain starts; a callback still waiting from an earlier chain is replaced
    // without being run.
    globalAdCallBack = std::move(callBack);
    WatchOptionAd(GetGloalOptionAdNum(diamonCost));
}

void AdLogic::WatchOptionAd(int adNum) {
    globalAdCount = adNum;
    if (const auto window = LoadingWindow()) {
        window->Show();
        window->SetCount(adNum);
    }
    WatchOptionAd();
}

// Plays one video of the chain. The next one needs another call, and after a cancel the count is
// 0, so a late call plays nothing.
void AdLogic::WatchOptionAd() {
    if (globalAdCount <= 0) return;
    VideoManager::Get()->StartWatch("ReadBook", {this, &AdLogic::WatchOptionAdCallBack}, 0, 0, true, "");
}

void AdLogic::WatchOptionAdCallBack(EVideoResultType result) {
    // Drops a result that arrives after CancelOptionAd, which would otherwise take the count below
    // zero or report a cancelled purchase as done.
    if (globalAdCount <= 0) return;
    // Only a success lowers the count. For two videos, success, failure, success gives 1, 1, 0, so
    // a failed video has to be repeated.
    if (result == EVideoResultType::Success) --globalAdCount;
    ContinueOptionAd(result);
}

void AdLogic::ContinueOptionAd(EVideoResultType result) {
    const auto window = LoadingWindow();
    if (globalAdCount > 0) {
        if (window) window->StartCountDown(result);
        return;
    }
    if (window) window->Hide();
    // The member is emptied before the call, so the callback may start a new chain without its own
    // callback being lost. Only a finished chain gets here, hence the fixed Success.
    if (Action<EVideoResultType> callback = std::exchange(globalAdCallBack, {})) callback(EVideoResultType::Success);
}

void AdLogic::CancelOptionAd() {
    // The waiting callback is dropped without being told.
    globalAdCount = 0;
    globalAdCallBack = {};
}

void AdLogic::AddGlobalWatchTime() {
    if (!adGlobal) return;
    // The day is refreshed before counting, so the first purchase of a new day counts as 1.
    RefreshAdGlobal();
    if (!adGlobal->dp) adGlobal->dp = AdGlobalProgress();
    const int bought = ++adGlobal->dp->bo;
    if (bought >= WorldParam("ad_choice_max", 5)) VideoManager::Get()->ShowBannerAd();
    // Equality makes this fire at one count only, while the two banner checks repeat with each
    // later purchase. With limits of 5, 1 and 2, the first purchase arms the forced ad, the second
    // onwards the forced banner, and the fifth onwards also shows the banner.
    if (bought == WorldParam("ad_choice_fa_config", 1)) ShowForceAdInReading();
    if (bought >= WorldParam("force_banner_show_opt", 2)) ShowForceBannerAdInReading();
}

bool AdLogic::CanShowForceAdInReading() {
    if (!adGlobal || !adGlobal->dp) return false;
    RefreshAdGlobal();
    // Holds from the threshold onwards, unlike the single moment in AddGlobalWatchTime, so it
    // stays true for the rest of the day.
    return adGlobal->dp->bo >= WorldParam("ad_choice_fa_config", 1);
}

bool AdLogic::CanShowBannerAdInReading() {
    if (!adGlobal || !adGlobal->dp) return false;
    RefreshAdGlobal();
    return adGlobal->dp->bo >= WorldParam("force_banner_show_opt", 2);
}

// The reading window's floats arm these.
void AdLogic::ShowForceAdInReading() {
    if (const auto ui = UI::Get())
        if (const auto floats = ui->FindWindow<UIBookActivityFloatWindow>()) floats->SetGlobalForceAd();
}

void AdLogic::ShowForceBannerAdInReading() {
    if (const auto ui = UI::Get())
        if (const auto floats = ui->FindWindow<UIBookActivityFloatWindow>()) floats->SetGlobalForceBannerAd();
}

// This, WatchNewShopAd and WatchDoubleRewardAd share one callback slot, so starting one replaces
// the callback of another still playing.
void AdLogic::WatchForceAdInReading(Action<EVideoResultType> callBack) {
    globalForceAdCallBack = std::move(callBack);
    VideoManager::Get()->StartInterstitialAd("ReadForceAd", {this, &AdLogic::WatchGlobalForceAdCallBack});
}

void AdLogic::WatchNewShopAd(Action<EVideoResultType> callBack, const std::string& diamond) {
    globalForceAdCallBack = std::move(callBack);
    VideoManager::Get()->StartWatch("ShopAd", {this, &AdLogic::WatchGlobalForceAdCallBack}, 0, 0, true, diamond);
}

void AdLogic::WatchDoubleRewardAd(Action<EVideoResultType> callBack) {
    globalForceAdCallBack = std::move(callBack);
    VideoManager::Get()->StartWatch("DoubleReward", {this, &AdLogic::WatchGlobalForceAdCallBack}, 0, 0, true, "");
}

void AdLogic::WatchGlobalForceAdCallBack(EVideoResultType result) {
    if (globalForceAdCallBack) globalForceAdCallBack(result);
}

void AdLogic::ShowForceAdBanner() {
    VideoManager::Get()->ShowBannerAd();
}

void AdLogic::HideForceAdBanner() {
    if (const auto videos = VideoManager::Get()) videos->HideBannerAd();
}

bool AdLogic::ShowReadingAdGiftIcon() const {
    if (!adGlobal || adGlobal->ts == 0 || !adShop) return false;
    // One row with rewards left is enough.
    return Config::Get()->ad_shop->values().Any(
        [this](const Shared<ConfigAdShop>& row) { return GetAdShopRewardCount(row) < row->maxRewardTime; });
}

// The wait depends on where the watch count stands in a round of adNum videos. With adNum 3, a
// count of 4 is mid-round and gives singleAdCdTime; a count of 6 closes the second round and gives
// cdTime plus one addCdTime.
int AdLogic::GetAdShopCdTime(const Shared<ConfigAdShop>& config) const {
    if (!config || !adShop) return 0;
    const int watched = adShop->twDic.Get(config->GetKeyID());
    const int rewards = config->adNum > 0 ? watched / config->adNum : 0;
    const int inProgress = config->adNum > 0 ? watched % config->adNum : watched;
    if (inProgress != 0) return config->singleAdCdTime;
    return config->cdTime + config->addCdTime * (rewards - 1);
}

int AdLogic::GetLeftCdTime(const Shared<ConfigAdShop>& config) const {
    if (!adShop || !config) return 0;
    // Zero or less means the wait is over. With a wait of 300 under a cap of 600, watched at 1000
    // and asked at 1100, it gives 200.
    return std::min(GetAdShopCdTime(config), config->maxCdTime) + adShop->wtDic.Get(config->GetKeyID()) -
           UtilTime::GetServerTime();
}

bool AdLogic::CanWatchShopAd(int id) const {
    const int now = UtilTime::GetServerTime();
    const auto config = GetAdShopConfig(id);
    // Two waits apply: a common one since the last successful shop video of any row, and the row's
    // own, checked below.
    if (now < lastWatchTime + WorldParam("global_ad_cd_time", 0) || !adShop || !config) return false;
    return now >= GetAdShopCdTime(config) + adShop->wtDic.Get(id);
}

int AdLogic::GetAdShopRewardCount(const Shared<ConfigAdShop>& config) const {
    // The high count makes a row that cannot be judged look used up, so it offers no reward.
    // GetCurDayWatchTimes reports 0 in that case instead.
    if (!config || !adShop) return UnknownRewardCount;
    const int watched = adShop->twDic.Get(config->GetKeyID());
    return config->adNum > 0 ? watched / config->adNum : 0;
}

int AdLogic::GetCurDayWatchTimes(const Shared<ConfigAdShop>& config) const {
    return config && adShop ? GetAdShopRewardCount(config) : 0;
}

int AdLogic::GetLastWatchTime(int id) {
    if (!adShop) return 0;
    // Adds a zero entry for an id not yet in the map, which is why this method is not const.
    return adShop->wtDic.GetOrAdd(id);
}

int AdLogic::GetProgress(int id) const {
    return adShop ? adShop->pDic.Get(id) : 0;
}

Shared<ConfigAdShop> AdLogic::GetAdShopConfig(int id) const {
    return Config::Get()->ad_shop->Find(id);
}

bool AdLogic::NeedAdShopRefresh() {
    if (!adShop || adShop->ut >= TodaysStart()) return false;
    adShop->ut = TodaysStart() + DayStampOffset;
    for (const Shared<ConfigAdShop>& row : Config::Get()->ad_shop->values()) {
        // Zeroing the time ends the row's wait and zeroing the count gives back its rewards; pDic
        // is left as it is.
        adShop->wtDic.Set(row->GetKeyID(), 0);
        adShop->twDic.Set(row->GetKeyID(), 0);
    }
    return true;
}

void AdLogic::WatchAd(int id, Action<EVideoResultType> watchCallBack) {
    // A refusal only shows the alert: the callback is neither stored nor run.
    if (!CanWatchShopAd(id)) {
        Dialogs::AlertTitled("^text_tips_title", "wait for ad ready");
        return;
    }
    curWatchAdId = id;
    this->watchCallBack = std::move(watchCallBack);
    VideoManager::Get()->StartWatch("UIAdShopWindow", {this, &AdLogic::WatchResultCallBack}, 0, 0, true, "");
}

void AdLogic::WatchResultCallBack(EVideoResultType result) {
    // Any other result is reported at once. A success is not: the callback stays stored until
    // AddWatchReward runs it.
    if (result != EVideoResultType::Success) {
        if (Action<EVideoResultType> callback = std::exchange(watchCallBack, {})) callback(result);
    } else {
        lastWatchTime = UtilTime::GetServerTime();
        // The request takes the id here, before it is cleared at the end.
        SendAgainWhenLost(HttpMsgReq::SendWatchAdInAdShop(curWatchAdId), HttpMsgId::WATCH_AD_IN_ADSHOP);
    }
    if (const auto ui = UI::Get())
        if (const auto floats = ui->FindWindow<UIBookActivityFloatWindow>()) floats->RefreshShow();
    curWatchAdId = 0;
}

void AdLogic::AddWatchReward(int id, const std::string& reward) {
    if (adShop) {
        const auto config = GetAdShopConfig(id);
        adShop->wtDic.Set(id, UtilTime::GetServerTime());
        int& progress = adShop->pDic.GetOrAdd(id);
        // Progress wraps at the end of a round while twDic goes on counting: with adNum 3, three
        // videos give 1, 2, 0 against 1, 2, 3. Without a row the limit is 0, so progress stays at
        // 0.
        if (++progress >= (config ? config->adNum : 0)) progress = 0;
        ++adShop->twDic.GetOrAdd(id);
    }
    // Runs even without a shop record, so the caller hears of the success, and before the reward
    // window opens.
    if (Action<EVideoResultType> callback = std::exchange(watchCallBack, {})) callback(EVideoResultType::Success);
    if (!reward.empty()) GetReward(reward);
}

void AdLogic::GetReward(const std::string& reward) {
    if (const auto ui = UI::Get()) ui->GetWindow<UICongratulationsWindow>()->ShowWindow(reward, 0);
}

bool AdLogic::IsShow() {
    // The base's own conditions must hold too; without a shop record there is nothing to open.
    return SystemActivityLogic::IsShow() && bool(adShop);
}

void AdLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    if (activityItem->imgBtn) activityItem->imgBtn->SetActive(false);
}

void AdLogic::OnClickItem(const Ref<UIActivityItem>&) {
    // The saved flag is cleared on any tap, before the shop window opens.
    ISavedPrefs::SetBool("videoRedPoint", false, true);
    ShowAdShopWindow("banner");
}

} // namespace Zandrel
