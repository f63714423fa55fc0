/*
 * Keeps the state of three offers (limit, ice-break and newer), decides which of them run, and
 * handles their windows, payments and reports. ParseGiftInfo loads the saved state, InitInfo
 * builds the limit slots from it, and triggers and purchases then change the fields and send them
 * back through UpdateGiftIno. Purchases are not stored here: IsGiftBought reads them from the
 * user's pay counts. SetSource notes where a window was opened and StartPayGift which id is paid,
 * and the buy handlers report both, so those calls come first. Some getters change state: asking
 * for the ice-break gift can move it to its second stage.
 */
#include "game/shop/UIGiftLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/shop/gifts/UINewGiftDetailWindow.h"
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

using Pos = UIGiftLogic::GiftInfoConstant;

constexpr int HourSeconds = 3600;
// Trigger types run from 1 to 4, and each owns one bit of m_iLimitGiftTriggerType.
constexpr int LastTriggerType = 4;
/// The diamonds-lacking trigger.
constexpr int DiamondNotEnoughBit = 4;
// The awardType a top-up row must have for its price to count in GetStartStage.
constexpr int DiamondTopUp = 2;
constexpr Vec3 StartedGiftEffectFrom{0, -300, 0};

// Types 1, 2, 3 and 4 give 1, 2, 4 and 8, so type 3 is the one that sets DiamondNotEnoughBit. The
// type must be at least 1, since the shift would otherwise be negative; TriggerLimitGift checks
// the range first.
int BitOf(int triggerType) {
    return 1 << (triggerType - 1);
}

int Now() {
    return UtilTime::GetServerTime();
}

Shared<ConfigGift> GiftRow(int giftId) {
    return Config::Get()->gift_config->GetGiftConfigById(giftId);
}

/// An entry of a list of numbers; 0 when it is not there.
int At(const List<int>& list, int index) {
    return index >= 0 && list.HasIndex(index) ? list[index] : 0;
}

void Append(List<int>& list, const List<int>& more) {
    for (const int value : more) list.push_back(value);
}

/// While the limit gift runs, an offer opens in its window among the others; opened from a banner or the shop, or
/// without it, in a window of its own.
template <class OwnWindow>
void ShowAloneOrAmongTheGifts(bool limitGiftRuns, EGiftSourceType source, Action<> hideCallBack,
                              Action<> closeCallBack) {
    if (!UI::Get()) return;
    const bool single = source == EGiftSourceType::Banner || source == EGiftSourceType::Shop;
    if (limitGiftRuns && !single) {
        if (const auto window = UI::Get()->GetWindow<UINewGiftDetailWindow>())
            window->ShowWindow(source, std::move(hideCallBack), std::move(closeCallBack));
    } else if (const auto window = UI::Get()->GetWindow<OwnWindow>()) {
        window->ShowWindow(source, std::move(hideCallBack), std::move(closeCallBack));
    }
}

} // namespace

UIGiftLogic::UIGiftLogic() = default;

bool UIGiftLogic::IsModel2() const {
    return IsNewModel();
}

bool UIGiftLogic::IsNewModel() {
    return UserData().m_iLimitGiftModel == NewGiftModel;
}

// The count is the second number of a reward: with {{5, 20}, {7, 3}}, index 1 gives 3. A missing
// reward, or one with a single number, gives 0.
int UIGiftLogic::RewardCountAt(const List<List<int>>& rewards, int index) {
    return rewards.HasIndex(index) && rewards[index].HasIndex(1) ? rewards[index][1] : 0;
}

// State and persistence

void UIGiftLogic::ParseGiftInfo(const std::string& info) {
    if (!IsModel2() || info.empty()) return;
    try {
        m_GiftInfo = Json::Read<List<std::string>>(info);
        // A list shorter than COUNT leaves the remaining fields as they were, and entries from
        // COUNT on are ignored.
        for (int i = 0; i < m_GiftInfo.Count() && i < Pos::COUNT; ++i) {
            const std::string& entry = m_GiftInfo[i];
            switch (i) {
                case Pos::BASE_CONFIG: ParseBaseInfo(entry); break;
                case Pos::LIMIT_GIFT_TRIGGRE: m_iLimitGiftTriggerType = UtilString::StrToInt(entry); break;
                case Pos::LIMIT_GIFT_TIME: m_iLimitGiftTime = UtilString::StrToInt(entry); break;
                case Pos::ICE_BREAK_STAGE: m_iIceBreakStage = UtilString::StrToInt(entry); break;
                case Pos::ICE_BREAK_TIME: m_iIceBreakTime = UtilString::StrToInt(entry); break;
                case Pos::NEWER_GIFT_STAGE: m_iNewerStage = UtilString::StrToInt(entry); break;
                case Pos::FIRSTTRIGGER_OPTION: m_sFirstTriggerOption = entry; break;
                default: break;
            }
        }
    } catch (const Error& error) {
        // Fields read before the failure keep their new values, but InitInfo is skipped, so the
        // limit slots are not rebuilt from a half-read state.
        Log::Error(Format("礼包信息解析失败 {}: {}", info, error.what()));
        return;
    }
    InitInfo();
}

void UIGiftLogic::ParseBaseInfo(const std::string& base) {
    // Kept as it came: position 0 goes back unchanged.
    m_sBaseInfo = base;
    // Rows are parted by '|' and the numbers in a row by ','. GiftInfoConstant is used on two
    // levels: for the saved entries in ParseGiftInfo and for the rows here.
    const List<std::string> rows = Strings::Split(base, '|');
    // Checked before any row is read. The throw ends in ParseGiftInfo, which logs it.
    if (rows.Count() <= Pos::REPLENISH_GIFT_ID) throw Error(Format("the base text has {} rows", rows.Count()));
    const auto numbers = [&](int row) { return UtilString::SplitToInt(rows[row], ','); };
    Append(m_LimitGiftIds, numbers(Pos::LIMIT_GFIT_ID));
    m_iLimitGiftLastTime = At(numbers(Pos::LIMIT_GIFT_LASE_TIME), 0);
    Append(m_iIceBreakGiftIds, numbers(Pos::ICE_BREAK_ID));
    // Hours, one number for each ice-break stage: a row "24,48" gives stage 1 one day and stage 2
    // two days.
    Append(m_iIceBreakLastTime, numbers(Pos::ICE_BREAK_LAST_TIME));
    Append(m_iNewerGiftIds, numbers(Pos::NEWER_GIFT_ID));
    Append(m_ReplenishGiftIds, numbers(Pos::REPLENISH_GIFT_ID));
}

void UIGiftLogic::InitInfo() {
    m_limitGiftConfigs.clear();
    // An id without a config row gets no slot. The slots therefore hold no null, which the other
    // methods rely on when they read slot->giftId unchecked.
    for (const int id : m_LimitGiftIds)
        if (const auto row = GiftRow(id)) m_limitGiftConfigs.push_back(row);
    RefreshLimitGiftConfigs();
}

// Puts an unbought replenish gift in the place of each bought one. With slots 1, 2, 3 and a pool
// of 7, 8, buying 1 gives 7, 2, 3; buying 7 then gives 8, 2, 3.
void UIGiftLogic::RefreshLimitGiftConfigs() {
    for (Shared<ConfigGift>& slot : m_limitGiftConfigs) {
        if (!IsGiftBought(slot->giftId)) continue;
        const auto replenish = GetReplenishGift();
        // With the pool used up, the bought gift stays in its slot. Once that holds for all slots,
        // IsLimitGiftEnable turns false.
        if (!replenish) continue;
        slot = replenish;
        // Taken out so that the next bought slot gets a different gift. The saved base text is
        // untouched: after a reload GetReplenishGift skips the bought ids instead.
        m_ReplenishGiftIds.Remove(replenish->giftId);
    }
}

std::string UIGiftLogic::GetGiftInfo() const {
    // The order must match the positions that ParseGiftInfo reads, because the entries carry no
    // names.
    const List<std::string> info{m_sBaseInfo,
                                 Concat(m_iLimitGiftTriggerType),
                                 Concat(m_iLimitGiftTime),
                                 Concat(m_iIceBreakStage),
                                 Concat(m_iIceBreakTime),
                                 Concat(m_iNewerStage),
                                 m_sFirstTriggerOption};
    return Json::Write(info);
}

// Each call sends the complete state, so a later save also carries the changes of an earlier one.
SentRequest UIGiftLogic::UpdateGiftIno(Action<> action) {
    // Unlocked: a save made while another is on its way must go out too, or its action would never run.
    return HttpMsgReq::HttpSendMsg(HttpMsgId::UPDATE_LIMIT_GIFT, UpdateLimitGiftReqDef{.limitGift = GetGiftInfo()},
                                   false, std::any(std::move(action)));
}

bool UIGiftLogic::IsGiftBought(int giftId) const {
    return UserData().GetPayIdBuyCount({giftId}) > 0;
}

// Takes the first id in list order that has a config row and is not bought; null when none is
// left.
Shared<ConfigGift> UIGiftLogic::GetReplenishGift() const {
    for (const int id : m_ReplenishGiftIds) {
        const auto row = GiftRow(id);
        if (row && !IsGiftBought(id)) return row;
    }
    return nullptr;
}

// The limit gift

int UIGiftLogic::GetLimitBoughtCount() {
    // Counts only the gifts standing in the slots now. When RefreshLimitGiftConfigs swaps a bought
    // gift for an unbought one, the count falls again.
    return m_limitGiftConfigs.Filter([this](const Shared<ConfigGift>& gift) { return IsGiftBought(gift->giftId); })
        .Count();
}

// The deadline matters only while no gift in the slots is bought. With three slots and one bought
// the offer runs on past it; with all three bought, 3 < 3 ends the offer. Having no slots ends it
// too.
bool UIGiftLogic::IsLimitGiftEnable() {
    if (!IsModel2() || m_iLimitGiftTriggerType == 0) return false;
    const int bought = GetLimitBoughtCount();
    if (bought == 0 && IsLimitGiftLimit() && !IsLimitGiftInLimitTime()) return false;
    return bought < m_limitGiftConfigs.Count();
}

bool UIGiftLogic::IsLimitGiftCanTrigger() {
    if (!IsModel2()) return false;
    // No trigger and no deadline is the state before the first trigger. After that, a further
    // trigger is worthwhile only while the offer still runs.
    if (m_iLimitGiftTriggerType == 0 && !IsLimitGiftLimit()) return true;
    return IsLimitGiftEnable();
}

bool UIGiftLogic::IsLimitGiftInLimitTime() const {
    return IsLimitGiftLimit() && m_iLimitGiftTime >= Now();
}

// A deadline of 0 stands for none, either because nothing has triggered the gift yet or because it
// became permanent. The trigger mask tells the two apart.
bool UIGiftLogic::IsLimitGiftLimit() const {
    return m_iLimitGiftTime != 0;
}

bool UIGiftLogic::IsLimitGiftDiamondNotEnoughTrigger() const {
    return (m_iLimitGiftTriggerType & DiamondNotEnoughBit) != 0;
}

bool UIGiftLogic::IsLimitGiftBuyable(const Shared<ConfigGift>& gift) {
    return gift && IsLimitGiftEnable() && gift->type == LimitGiftType && !IsGiftBought(gift->giftId);
}

// One purchase lifts the time limit for the remaining gifts. Only the field changes here;
// HandleLimitGiftBuyCallBack is what saves a cleared deadline.
void UIGiftLogic::ClearDeadlineOnceBought() {
    if (GetLimitBoughtCount() > 0) m_iLimitGiftTime = 0;
}

int UIGiftLogic::GetLimitGiftTime() {
    ClearDeadlineOnceBought();
    return m_iLimitGiftTime;
}

bool UIGiftLogic::IsGiftPermanent() {
    ClearDeadlineOnceBought();
    return m_iLimitGiftTriggerType != 0 && m_iLimitGiftTime == 0;
}

int UIGiftLogic::GetLimitGiftId() {
    return IsLimitGiftEnable() && !m_limitGiftConfigs.empty() ? m_limitGiftConfigs[0]->giftId : 0;
}

// Gives the slot position, which a gift's replacement takes over because slots are swapped in
// place; -1 for a null gift or while the offer is not running.
int UIGiftLogic::GetLimitGiftIndex(const Shared<ConfigGift>& gift) {
    if (!gift || !IsLimitGiftEnable()) return -1;
    return m_limitGiftConfigs.FindIndex([&](const Shared<ConfigGift>& slot) { return slot->giftId == gift->giftId; });
}

std::string UIGiftLogic::GetLimitGiftTimeStr() const {
    if (!IsLimitGiftLimit()) return "";
    return UtilString::GetRemainTimeStr(m_iLimitGiftTime, -1, EMulTextType::FirstUpper);
}

// The ice-break gift

int UIGiftLogic::GetIceBreakGiftId() {
    // The move to stage 2 is made lazily, when someone asks after stage 1 has run out. It saves
    // the state and extends m_iIceBreakTime. A bought first gift does not move on here.
    if (Now() >= m_iIceBreakTime) {
        if (m_iIceBreakStage < 1) return 0;
        if (m_iIceBreakStage == 1 && !m_iIceBreakGiftIds.empty() && !IsGiftBought(m_iIceBreakGiftIds[0]))
            UpdateIceBreakGiftStage({});
    }
    // Stages count from 1, so stage 2 reads index 1. An id still comes back after the last stage
    // has run out; IsIceBreakEnable is what judges the time.
    if (m_iIceBreakStage < 1 || m_iIceBreakStage > m_iIceBreakGiftIds.Count()) return 0;
    return m_iIceBreakGiftIds[m_iIceBreakStage - 1];
}

Shared<ConfigGift> UIGiftLogic::GetIceBreakGift() {
    // Under another gift model the user data holds a single gift id, and GetNewerGift reads the
    // same one.
    if (!IsModel2()) return GiftRow(UserData().m_iLimitGiftId);
    return GiftRow(GetIceBreakGiftId());
}

bool UIGiftLogic::IsIceBreakEnable() {
    // The time is compared last on purpose: GetIceBreakGift may just have moved the gift to stage
    // 2 and extended m_iIceBreakTime. Tested first, the old time would report the offer as over.
    return IsModel2() && GetIceBreakGift() && !IsBoughtIceBreakGift() && Now() < m_iIceBreakTime;
}

// Buying the gift of either stage ends the whole offer, so every id is checked and not just the
// current one.
bool UIGiftLogic::IsBoughtIceBreakGift() const {
    return m_iIceBreakGiftIds.Any([this](int id) { return IsGiftBought(id); });
}

int UIGiftLogic::GetIceBreakLastTime() const {
    if (m_iIceBreakStage == 0) return 0;
    // The length of the current stage in seconds: with hours "24,48", stage 2 gives 48 * 3600 =
    // 172800. A stage without an entry gives 0.
    return At(m_iIceBreakLastTime, m_iIceBreakStage - 1) * HourSeconds;
}

std::string UIGiftLogic::GetIceBreakRemainTime() const {
    return UtilString::GetRemainTimeStr(m_iIceBreakTime, -1, EMulTextType::FirstUpper);
}

// The newer gift

bool UIGiftLogic::IsNewGiftEnable() const {
    // The stage counts from 1 and goes one past the list when the last gift is bought. With three
    // gifts it becomes 4, which ends the offer while keeping the stage nonzero.
    return IsModel2() && m_iNewerStage != 0 && m_iNewerGiftIds.Count() >= m_iNewerStage;
}

Shared<ConfigGift> UIGiftLogic::GetNewerGift() const {
    if (!IsModel2()) return GiftRow(UserData().m_iLimitGiftId);
    return IsNewGiftEnable() ? GiftRow(m_iNewerGiftIds[m_iNewerStage - 1]) : nullptr;
}

int UIGiftLogic::GetNewerGiftId() const {
    const auto gift = GetNewerGift();
    return gift ? gift->giftId : 0;
}

// Finds where the newer gifts start for a player who just paid for an ice-break gift or a diamond
// top-up. With steps priced 5, 10 and 20, paying 3 gives stage 1, paying 5 gives 2 and paying 10
// gives 3. Paying 7 or 20 gives 0, which starts nothing.
int UIGiftLogic::GetStartStage(int payitemId) const {
    int price = 0;
    if (const auto gift = GiftRow(payitemId); gift && gift->type == IceBreakGiftType) price = gift->payUsd;
    // When the id also has a diamond top-up row, that row's price replaces the gift's.
    if (const auto topUp = Config::Get()->infull_config->GetInfullConfigById(payitemId);
        topUp && topUp->awardType == DiamondTopUp)
        price = topUp->payUsd;
    if (price == 0) return 0;
    for (int i = 0; i < m_iNewerGiftIds.Count(); ++i) {
        const auto step = GiftRow(m_iNewerGiftIds[i]);
        if (!step) continue;
        // Only the first step accepts a lower price; the later ones need an exact match.
        if (i == 0 && price < step->payUsd) return 1;
        // The player has already paid this step's price, so the start is the step after it: index
        // i is stage i + 1, hence i + 2. The last step has none after it.
        if (price == step->payUsd && i != m_iNewerGiftIds.Count() - 1) return i + 2;
    }
    return 0;
}

// Others

int UIGiftLogic::GetEnableGiftCount() {
    return int(IsLimitGiftEnable()) + int(IsIceBreakEnable()) + int(IsNewGiftEnable());
}

Shared<ConfigGift> UIGiftLogic::GetFloatGift() {
    if (!IsModel2()) return Config::Get()->gift_config->GetFloatGift();
    // The ice-break gift goes before the limit gift, of which the first slot stands for all. The
    // newer gift is not floated under this model.
    if (IsIceBreakEnable()) return GetIceBreakGift();
    if (IsLimitGiftEnable() && !m_limitGiftConfigs.empty()) return m_limitGiftConfigs[0];
    return nullptr;
}

List<Shared<ConfigGift>> UIGiftLogic::GetShopAvalaibleGift() {
    List<Shared<ConfigGift>> gifts;
    if (IsLimitGiftEnable())
        for (const auto& slot : m_limitGiftConfigs)
            if (!IsGiftBought(slot->giftId)) gifts.push_back(slot);
    // Needs no null check, because IsIceBreakEnable has already found the row.
    if (IsIceBreakEnable()) gifts.push_back(GetIceBreakGift());
    if (IsNewGiftEnable())
        if (const auto newer = GetNewerGift()) gifts.push_back(newer);
    return gifts;
}

bool UIGiftLogic::IsGiftInlimitTime(const Shared<ConfigGift>& config) const {
    if (!config) return false;
    switch (config->type) {
        // A limit gift without a deadline counts as in time. Bought gifts are not filtered out
        // here.
        case LimitGiftType: return !IsLimitGiftLimit() || m_iLimitGiftTime >= Now();
        case IceBreakGiftType: return m_iIceBreakTime >= Now();
        case NewerGiftType: return true;
        default: return false;
    }
}

bool UIGiftLogic::IsOptionTriggered(const std::string& optionName) const {
    // With no option recorded, nothing matches.
    return !m_sFirstTriggerOption.empty() && m_sFirstTriggerOption == GetOptionSign(optionName);
}

std::string UIGiftLogic::GetOptionSign(const std::string& optionId) const {
    const DataCenterUser& user = UserData();
    const auto book = BookData().GetBookDataById(user.m_iCurBookId, true);
    if (!book) return "";
    // Option 12 in chapter 3 of big book 8 gives "8_3_12", so the same option id in another
    // chapter or book has a different sign.
    return Format("{}_{}_{}", book->m_iBigBookId, user.m_iCurChapterId, optionId);
}

bool UIGiftLogic::IsFirstRecommendBook() const {
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId, true);
    return book && book->m_iBigBookId == WorldParam("first_recommend_book_id", 8);
}

std::string UIGiftLogic::SourceName(EGiftSourceType source) {
    // Indexed by the value of EGiftSourceType, so the names must keep the order of that enum:
    // value 1 reads "Banner".
    static constexpr std::string_view Names[] = {"normal",
                                                 "Banner",
                                                 "Window_Float",
                                                 "Book_Float",
                                                 "Shop",
                                                 "Pop_Up",
                                                 "Book_Diamond",
                                                 "Book_Not_Enough",
                                                 "Fitting_Room_Not_Enough",
                                                 "Fashion_Room_Not_Enough",
                                                 "Monthly_Sign_Not_Enough",
                                                 "Book_Diamond_Bank",
                                                 "Book_Lines",
                                                 "Puzzle_Get_More",
                                                 "Ticket_Not_Enough",
                                                 "BF_Not_Enough",
                                                 "WHOLE_BOOK_BUY_OUT",
                                                 "Message_Notification",
                                                 "Chapter_Buyout",
                                                 "Book_Ending",
                                                 "Christmas_Tree",
                                                 "Video_Tikcet",
                                                 "Slap_Face"};
    const int index = int(source);
    return index >= 0 && index < int(std::size(Names)) ? std::string(Names[index]) : "";
}

// Triggers

bool UIGiftLogic::TriggerLimitGift(int triggreType, Action<> action, const std::string& optionId) {
    // A refused call returns false and drops the action without running it; so does a type that
    // has already triggered.
    if (triggreType < 1 || triggreType > LastTriggerType) return false;
    const int bit = BitOf(triggreType);
    if (m_iLimitGiftTriggerType & bit) {
        Log::Info("已经触发过推送逻辑,不再推送");
        return false;
    }
    // Read before the bit is set. Only the first trigger starts the clock: with 24 hours the
    // deadline is now + 86400, and a later type adds its bit without extending it.
    const bool first = m_iLimitGiftTriggerType == 0;
    m_iLimitGiftTriggerType |= bit;
    // Recorded whenever the diamond trigger fires, even if another type came first.
    if (bit == DiamondNotEnoughBit) m_sFirstTriggerOption = GetOptionSign(optionId);
    if (first) m_iLimitGiftTime = Now() + m_iLimitGiftLastTime * HourSeconds;
    UpdateGiftIno(std::move(action));
    return true;
}

bool UIGiftLogic::TriggerIceBreakGift(Action<> callBack) {
    // The gift starts once: any stage other than 0 blocks it, also one that has run out. A bought
    // gift in the limit slots blocks it as well.
    if (GetLimitBoughtCount() > 0 || m_iIceBreakStage != 0) return false;
    m_iIceBreakStage = 1;
    m_iIceBreakTime = Now() + At(m_iIceBreakLastTime, 0) * HourSeconds;
    UpdateGiftIno(std::move(callBack));
    RefreshShow();
    return true;
}

bool UIGiftLogic::UpdateIceBreakGiftStage(Action<> callBack) {
    // Stage 1 is the only one with a successor. On false the callback is dropped, and callers use
    // the result to tell an ended offer from one that moved on.
    if (m_iIceBreakStage != 1) return false;
    m_iIceBreakStage = 2;
    // Stage 2 runs from the end of stage 1, not from now.
    m_iIceBreakTime += At(m_iIceBreakLastTime, 1) * HourSeconds;
    const SentRequest sent = UpdateGiftIno(std::move(callBack));
    // A lost or refused save runs no callback: the countdown must not wait on it for ever.
    if (sent) sent.OnFailure({this, [this](std::optional<int>) { m_bIsRefreshIceBreak = false; }});
    return true;
}

void UIGiftLogic::TriggerGift(int payItemId) {
    if (!IsModel2()) return;
    TriggerNewGift(payItemId);
    UpdateNewGfitStage(payItemId);
}

void UIGiftLogic::TriggerNewGift(int payitemId) {
    // A stage past the last gift is nonzero too, so a finished run of newer gifts does not start
    // again.
    if (m_iNewerStage != 0) return;
    const int stage = GetStartStage(payitemId);
    if (stage == 0) return;
    m_iNewerStage = stage;
    UpdateGiftIno({});
}

void UIGiftLogic::UpdateNewGfitStage(int payitemId) {
    const auto gift = GiftRow(payitemId);
    // Only the purchase of a newer gift moves the stage, and only while it still points into the
    // list, so it stops at one past the end.
    if (!gift || gift->type != NewerGiftType || m_iNewerStage == 0 || m_iNewerGiftIds.Count() < m_iNewerStage) return;
    ++m_iNewerStage;
    UpdateGiftIno({});
}

void UIGiftLogic::InitInBookGiftState() {
    m_bIsShowBookLimitGift = false;
}

void UIGiftLogic::TriggerInBookGift(const std::string& optionName) {
    if (!IsModel2()) return;
    // Depends on the diamond bit that TriggerLimitGift sets, so that trigger must already be
    // recorded for the ice-break gift to start here.
    HandleInBookIceBreakTrigger();
    HandleInBookLimitGiftTrigger(optionName);
}

void UIGiftLogic::HandleInBookIceBreakTrigger() {
    // The ice-break gift, for a player whose diamonds ran short outside the first recommended book.
    if (GetLimitBoughtCount() == 0 && !IsFirstRecommendBook() && IsLimitGiftDiamondNotEnoughTrigger() &&
        m_iIceBreakStage == 0)
        TriggerIceBreakGift({});
}

void UIGiftLogic::HandleInBookLimitGiftTrigger(const std::string& optionName) {
    if (!IsFirstRecommendBook() || UserData().m_iCurChapterId != WorldParam("limit_chapter", 1)) return;
    // If both parameters name the same option, the hide wins because it is tested second.
    if (optionName == WorldParam("limit_start_optionName", std::string())) m_bIsShowBookLimitGift = true;
    if (optionName == WorldParam("limit_hide_optionName", std::string())) m_bIsShowBookLimitGift = false;
    RefreshShow();
}

// Display and purchase

void UIGiftLogic::SetSource(EGiftSourceType source, const std::string& secondSource) {
    TATools::SetPopupWindowSource(SourceName(source), secondSource);
    m_GiftSourceType = source;
    // Taken as the window opens, because by the time a purchase is reported the total may already
    // include it.
    m_bFirstBuy = UserData().m_iTotalInfullNum == 0;
}

void UIGiftLogic::ShowLimitGiftWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                                      const std::string& secondSource) {
    SetSource(giftSourceType, secondSource);
    if (const auto window = UI::Get() ? UI::Get()->GetWindow<UINewGiftDetailWindow>() : nullptr)
        window->ShowWindow(giftSourceType, std::move(hideCallBack), std::move(closeCallBack));
}

void UIGiftLogic::ShowIceBreakWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                                     const std::string& secondSource) {
    SetSource(giftSourceType, secondSource);
    ShowAloneOrAmongTheGifts<UIIceGiftDetailWindow>(IsLimitGiftEnable(), giftSourceType, std::move(hideCallBack),
                                                    std::move(closeCallBack));
}

void UIGiftLogic::ShowNewGiftWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                                    const std::string& secondSource) {
    SetSource(giftSourceType, secondSource);
    ShowAloneOrAmongTheGifts<UILimitlGiftDetailWindow>(IsLimitGiftEnable(), giftSourceType, std::move(hideCallBack),
                                                       std::move(closeCallBack));
}

void UIGiftLogic::RefreshShow() {
    if (!UI::Get()) return;
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->RefreshShow();
    if (const auto combined = UI::Get()->FindVisibleWindow<UINewGiftDetailWindow>()) combined->RefreshShow();
    // The newer gift's window is closed rather than redrawn, so HandleNewerBuyCallBack also shuts
    // it by calling this.
    if (const auto newer = UI::Get()->FindVisibleWindow<UILimitlGiftDetailWindow>()) newer->Hide();
}

void UIGiftLogic::RefreshLimitGiftTime(const Ref<Node>& panelTime, const Ref<Label>& txtTime,
                                       const Action<>& expireCallBack) {
    const auto show = [&](bool shown) {
        if (panelTime) panelTime->SetActive(shown);
        if (txtTime) txtTime->GetNode()->SetActive(shown);
    };
    // A triggered gift without a deadline is permanent: the countdown is hidden, but the expiry
    // callback must not run.
    if (m_iLimitGiftTriggerType != 0 && !IsLimitGiftLimit()) return show(false);
    if (IsLimitGiftInLimitTime()) {
        if (txtTime) txtTime->SetLiteralText(GetLimitGiftTimeStr());
        return show(true);
    }
    // Reached when the deadline has passed, and also when the gift was never triggered.
    show(false);
    if (expireCallBack) expireCallBack();
}

void UIGiftLogic::RefreshIceBreakTime(const Ref<Node>& panelTime, const Ref<Label>& txtTime,
                                      const Action<>& refreshCallBack, const Action<>& expireCallBack) {
    // This test can itself move the gift to stage 2, in which case the new countdown shows at once
    // and neither callback runs.
    if (IsIceBreakEnable()) {
        if (txtTime) txtTime->SetLiteralText(GetIceBreakRemainTime());
        if (panelTime) panelTime->SetActive(true);
        return;
    }
    // A save is still on its way. Without this return, the next refresh would find stage 2 already
    // set and report the offer as expired.
    if (m_bIsRefreshIceBreak) return;
    const bool moved = UpdateIceBreakGiftStage({this, [this, refreshCallBack] {
                                                    m_bIsRefreshIceBreak = false;
                                                    if (refreshCallBack) refreshCallBack();
                                                }});
    // The flag is cleared by the callback above when the save succeeds, or by the failure handler
    // in UpdateIceBreakGiftStage. No move means there is no further stage, so the offer has
    // expired.
    if (moved)
        m_bIsRefreshIceBreak = true;
    else if (expireCallBack)
        expireCallBack();
}

void UIGiftLogic::StartPayGift(const Shared<ConfigGift>& config, Action<int> callBack, const std::string& infullScene,
                               const Dict<std::string, std::string>& extendParame, Vec3 flyPos, int propId,
                               int expireTime, bool showFlyAnimation) {
    if (!config) return;
    // Kept for the buy handlers, which get no arguments and report this id.
    m_iCurrentPayId = config->giftId;
    const ShopLogic::ExtendParame extend =
        extendParame.empty() ? ShopLogic::ExtendParame() : ShopLogic::ExtendParame(extendParame);
    LogicMgr::Get()->m_ShopLogic->StartPay(config, std::move(callBack), infullScene, extend, flyPos, propId, expireTime,
                                           showFlyAnimation);
}

void UIGiftLogic::ContinueGiftOptionStory() {
    // The window stays loaded, hidden, after its command: only a story that waits on it goes on.
    if (!UI::Get() || !UI::Get()->FindVisibleWindow<UIBookGiftOptionWindow>()) return;
    if (const auto reader = BookReaderMgr::Get(); reader && reader->cmdMgr) reader->cmdMgr->Continue();
}

void UIGiftLogic::HideBookNotEnoughWindow() {
    // Only a window opened because diamonds ran short in a book is closed after the purchase; from
    // other sources it stays open.
    if (m_GiftSourceType != EGiftSourceType::Book_Not_Enough || !UI::Get()) return;
    if (const auto combined = UI::Get()->FindVisibleWindow<UINewGiftDetailWindow>()) combined->Hide();
}

void UIGiftLogic::HandleLimitGiftBuyCallBack() {
    if (IsLimitGiftLimit()) {
        // The deadline has to go before the slots are refilled. Refilling can bring the bought
        // count back to 0, and IsLimitGiftEnable would then end the offer at the old deadline.
        m_iLimitGiftTime = 0;
        UpdateGiftIno({});
    }
    // Comes before RefreshShow and the lobby icon, so that they show the replacement and not the
    // gift just bought.
    RefreshLimitGiftConfigs();
    RefreshShow();
    if (const auto lobby = LogicMgr::Get()->m_LobbyLogic) lobby->RefreshLobbyIcon(LobbyFloatRedPointType::Gift);
    ContinueGiftOptionStory();
    TATools::SendOrderSuccessSource(m_iCurrentPayId, m_GiftSourceType, m_bFirstBuy);
    // A second purchase from the same window must not be reported as the first one.
    m_bFirstBuy = false;
    HideBookNotEnoughWindow();
}

void UIGiftLogic::HandleIceBreakBuyCallBack() {
    // The ice-break stage stays as it is: IsBoughtIceBreakGift ends the offer from the pay counts,
    // so nothing needs saving.
    TATools::SendOrderSuccessSource(m_iCurrentPayId, m_GiftSourceType, m_bFirstBuy);
    m_bFirstBuy = false;
    RefreshShow();
    HideBookNotEnoughWindow();
}

void UIGiftLogic::HandleNewerBuyCallBack() {
    RefreshShow();
    TATools::SendOrderSuccessSource(m_iCurrentPayId, m_GiftSourceType, m_bFirstBuy);
    m_bFirstBuy = false;
}

void UIGiftLogic::SendGiftTA(const Shared<ConfigGift>& config, int type) {
    if (!config) return;
    // Any type other than ice-break or newer is reported as the limit gift.
    const EActivityType activity = config->type == IceBreakGiftType ? EActivityType::GiftNewIce
                                   : config->type == NewerGiftType  ? EActivityType::GiftNewGift
                                                                    : EActivityType::GiftNewLimitGift;
    // 0 reports the window shown, 1 the tap on buy and 2 the completed purchase; other values
    // report nothing.
    switch (type) {
        case 0: TATools::NewGiftShowWindow(activity, config->giftId); break;
        case 1: TATools::NewGiftClickBuyBtn(activity, config->giftId); break;
        case 2: TATools::NewGiftBuySucess(activity, config->giftId); break;
        default: break;
    }
}

void UIGiftLogic::HanldeClaimFreeReward(const std::string& awardStr, int expireTime) {
    // Set before the window is looked up, so the claim is noted even when there is no window to
    // show it.
    m_iIsClaimFreeReward = 1;
    const auto congratulations = UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr;
    if (!congratulations) return;
    // The effect and the waiting story are left to the window's callback, so they do not start as
    // soon as the window opens. The float window is looked up at that later time, since it may be
    // gone by then.
    congratulations->ShowWindow(awardStr, expireTime,
                                {Owner::None(), [] {
                                     if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>())
                                         floats->ShowStartedGiftEffect(StartedGiftEffectFrom, floats->OfferPosition());
                                     ContinueGiftOptionStory();
                                 }});
}

} // namespace Zandrel
