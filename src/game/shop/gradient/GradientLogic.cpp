/*
 * Keeps the player's place on the ladder as one mix id and works out from it, with the config
 * rows, which packages show, which is next, what it costs and how long is left. A take starts in
 * BuyPackage, which sends a request for a free package or starts a payment for a paid one. The
 * answer reaches SetPrizes, which parks the award; OnBoughtBack then takes it out, moves the place
 * on, and hands it to the visible window or shows the rewards from here.
 */
#include "game/shop/gradient/GradientLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/PayManager.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/gradient/UIGradientPackageWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int SecondsPerHour = 3600, SecondsPerDay = 86400;
constexpr int PackagesShown = 3;
constexpr int HourDigits = 1;

int Now() {
    return UtilTime::GetServerTime();
}

} // namespace

// The activity entry

bool GradientLogic::HaveRedPoint() {
    return RefreshShowRedpoint() || HaveFreePackage();
}

bool GradientLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsOpen();
}

void GradientLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
}

void GradientLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    MarkHit();
    // The centre opens it without a source, so the last one given stays.
    UI::Get()->GetWindow<UIGradientPackageWindow>()->Show();
}

void GradientLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::UpdateShow(activityItem);
    activityItem->txtTime->SetLiteralText(UtilString::ConvertSeconds2(GetLeftTime(), HourDigits));
}

// The limit comes from the ladder's first row, in hours: a limitTime of 48 ends it 172800 seconds
// after the start date. With no ladder or no row the result is 0, so GetLeftTime falls far below
// zero and IsOpen is false.
int GradientLogic::GetEndTime() {
    const List<int> ladder = Ladder();
    if (ladder.empty()) return 0;
    const auto first = GetConfigGradient(ladder.front());
    return first ? m_iGiftStartDate + first->limitTime * SecondsPerHour : 0;
}

void GradientLogic::Init(const Shared<ConfigActivity>& row, bool dayFirstLogin) {
    SystemActivityLogic::Init(row, dayFirstLogin);
    m_GradientPackagePoint = MakeShared<LocalSwitch>(std::string(PointKey), false, true);
}

const Shared<LocalSwitch>& GradientLogic::GradientPackagePoint() {
    // Covers a caller that comes before the activity's Init has made the switch. Both places must
    // build it with the same key and arguments.
    if (!m_GradientPackagePoint) m_GradientPackagePoint = MakeShared<LocalSwitch>(std::string(PointKey), false, true);
    return m_GradientPackagePoint;
}

// The player's place

void GradientLogic::Init(int giftNum, int buyDate, int startDate, int cycleDays) {
    m_iMixId = giftNum;
    m_iBuyDate = buyDate;
    m_iGiftStartDate = startDate;
    m_iGiftCycleDays = cycleDays;
    m_bIsOpen = giftNum != 0 && startDate != 0;
}

void GradientLogic::HandleGetGradientGiftInfoRes(int num, int buyDate, int startDate, int cycleDays) {
    m_iMixId = num;
    m_iBuyDate = buyDate;
    m_iGiftStartDate = startDate;
    m_iGiftCycleDays = cycleDays;
    // Comes last, because the window rebuilds its column and countdown from the four figures just
    // stored.
    OnGetInfo();
}

void GradientLogic::SendGetGradientGiftInfoReq() {
    HttpMsgReq::SendGetGradientGiftInfoReq();
}

// The cycle is counted in days and apart from the ladder's own limit in hours. A cycle of 7 days
// is over 604800 seconds after the start date, whatever GetLeftTime says.
bool GradientLogic::CheckRefresh() const {
    // The service's figures, added wide: a long cycle must not wrap round into one already over.
    return int64_t{Now()} >= int64_t{m_iGiftStartDate} + int64_t{m_iGiftCycleDays} * SecondsPerDay;
}

bool GradientLogic::IsOpen() {
    return m_bIsOpen && GetLeftTime() > 0;
}

int GradientLogic::GetLeftTime() {
    return m_iMixId == 0 ? 0 : GetEndTime() - Now();
}

void GradientLogic::MarkHit() {
    // A stored time at or after the start date stays, so further openings in the same cycle write
    // nothing.
    if (ISavedPrefs::GetInt(HitKey, 0, true) < m_iGiftStartDate) ISavedPrefs::SetInt(HitKey, Now(), true);
}

void GradientLogic::ShowWindow(EGiftSourceType giftSource) {
    MarkHit();
    UI::Get()->GetWindow<UIGradientPackageWindow>()->ShowWindow(giftSource);
}

// The ladder

List<int> GradientLogic::Ladder() const {
    const List<int>* ladder = Config::Get()->gradient->groupIds.Find(Group());
    return ladder ? *ladder : List<int>{};
}

Shared<ConfigGradient> GradientLogic::GetConfigGradient(int id) const {
    return Config::Get()->gradient->GetConfigGradient(id);
}

// The top moves on with each take until three packages are left to show, then stays. On a ladder 1
// to 6 with 2 taken, the index is 1 and 6 - 1 > 3, so 3 is on top. With 4 taken, 6 - 3 is not
// above 3, so the top is ladder[3], which is 4 itself, already taken. A current id that is not on
// the ladder gives the first package.
Shared<ConfigGradient> GradientLogic::GetTopGradient() const {
    const List<int> ladder = Ladder();
    if (ladder.empty()) return nullptr;
    const int i = ladder.IndexOf(CurrentId());
    if (i < 0) return GetConfigGradient(ladder.front());
    if (ladder.Count() - i > PackagesShown) return GetConfigGradient(ladder[i + 1]);
    return GetConfigGradient(ladder[std::max(0, ladder.Count() - PackagesShown)]);
}

// Follows nextId two steps from the top; null when the chain ends sooner.
Shared<ConfigGradient> GradientLogic::GetLastShown() const {
    Shared<ConfigGradient> row = GetTopGradient();
    for (int step = 1; row && step < PackagesShown; ++step)
        row = row->nextId ? GetConfigGradient(row->nextId) : nullptr;
    return row;
}

// The top test lets the first package through when nothing is taken. Near the end the top may be a
// package already taken, and there the topLink test finds the one that follows it.
bool GradientLogic::IsUnlocked(int packageId) const {
    const auto top = GetTopGradient();
    const auto row = GetConfigGradient(packageId);
    return row && ((top && top->id == packageId) || row->topLink == CurrentId());
}

Shared<ConfigGradient> GradientLogic::GetNextPackage() {
    if (m_iMixId == 0 || GetLeftTime() <= 0) return nullptr;
    const List<int> ladder = Ladder();
    // An id that is not on the ladder gives index -1, so the sum is 0 and the first package comes
    // next.
    const int next = ladder.IndexOf(CurrentId()) + 1;
    return next < ladder.Count() ? GetConfigGradient(ladder[next]) : nullptr;
}

std::optional<std::string> GradientLogic::GetPrice(const Shared<ConfigGradient>& row) const {
    if (!row) return std::nullopt;
    if (row->payItem == 0) return Text("^text_free");
    const auto topUp = Config::Get()->infull_config->GetInfullConfigById(row->payItem);
    return topUp ? std::optional(topUp->GetShowPrice(false)) : std::nullopt;
}

std::optional<std::string> GradientLogic::GetNextPackagePrice() {
    return GetPrice(GetNextPackage());
}

bool GradientLogic::HaveFreePackage() const {
    if (m_iMixId == 0) return false;
    const List<int> ladder = Ladder();
    if (ladder.empty()) return false;
    const auto current = GetConfigGradient(CurrentId());
    // After the last package nextId is 0, which means there is nothing more to take.
    const int next = ladder.Contains(CurrentId()) ? (current ? current->nextId : 0) : ladder.front();
    if (next == 0) return false;
    const auto row = GetConfigGradient(next);
    return row && row->payItem == 0;
}

bool GradientLogic::RefreshShowRedpoint() const {
    // The window stores the start date under this key when it is created, which puts the point out
    // until a cycle with another start date arrives.
    return m_bIsOpen && ISavedPrefs::GetInt(StartTimeKey, 0, true) != m_iGiftStartDate;
}

// Taking a package

void GradientLogic::BuyPackage(int packageId) {
    // Kept beyond this call: the chest window finds its picture by this id.
    m_iPayBoxId = packageId;
    const auto row = GetConfigGradient(packageId);
    if (!row) return;
    // Raised once the row is known to exist, so an unknown id neither hides the window's effect
    // nor sends anything.
    StartPayPackage();
    // A free package is asked for by its mix id: id 15 of group 2 goes as 20015, and the same
    // number comes back through SetPrizes as the new place.
    if (row->payItem == 0) {
        // Granted before an answer lost on the way back: it goes once more for the service's first answer.
        SendAgainWhenLost(HttpMsgReq::SendGetGradientGiftAwardReq(row->id + row->group * MixFactor),
                          HttpMsgId::HANDLE_GET_GRADIENT_GIFT_AWARD);
        return;
    }
    // OnGranted compares the pending callback with this one, so both must name the same object and
    // method.
    LogicMgr::Get()->m_ShopLogic->StartPay(row->payItem, {this, &GradientLogic::PayResultCallBack}, {}, {}, {}, 0, 0,
                                           true);
}

void GradientLogic::PayResultCallBack(int result) {
    if (result == 1) OnBoughtBack();
}

void GradientLogic::SetPrizes(int mixId, const std::string& boxAward, const std::string& baseAward, int time) {
    m_prizes = GradientAward{.num = mixId, .boxAward = boxAward, .baseAward = baseAward};
    propTime = time;
}

// The award is parked first. If this ladder's callback is still waiting, PayResultCallBack
// completes the take with it; otherwise nobody would, so it is completed here.
void GradientLogic::OnGranted(int mixId, const std::string& boxAward, const std::string& baseAward, int time) {
    SetPrizes(mixId, boxAward, baseAward, time);
    const Action<int> ours{this, &GradientLogic::PayResultCallBack};
    if (!(PayManager::s_payCallBack == ours)) OnBoughtBack();
}

void GradientLogic::OnBoughtBack() {
    if (!m_prizes) return;
    // Taking the award out makes a second call return at the check above, so one grant is played
    // once.
    const GradientAward award = *std::exchange(m_prizes, std::nullopt);
    // The place moves before the window hears of it, because its cells and GetTopGradient read the
    // new id.
    m_iMixId = award.num;
    const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UIGradientPackageWindow>() : nullptr;
    if (window && OnBought)
        OnBought(award);
    else
        ShowAwards(award);
}

void GradientLogic::ShowAwards(const GradientAward& award) {
    const auto congratulations = UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr;
    if (!congratulations) return;
    // The time and the chest string are copied into the callback, which runs after this method has
    // returned and so must not lean on this object.
    const int time = propTime;
    const std::string box = award.boxAward == "0" ? "" : award.boxAward;
    const auto showBox = [box, time] {
        if (box.empty()) return;
        if (const auto window = UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr)
            window->ShowWindow(box, time);
    };
    // An empty string and "0" both mean no base award; the chest's rewards then show at once
    // instead of after it.
    if (award.baseAward.empty() || award.baseAward == "0") return showBox();
    congratulations->ShowWindow(award.baseAward, time, {Owner::None(), showBox});
}

} // namespace Zandrel
