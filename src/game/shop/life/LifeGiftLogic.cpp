/*
 * Turns a pushed JSON text into the gift on offer and answers whether it is on sale, until when,
 * and what each box gives. ParseInfo fills the push id, update time and box list that the other
 * methods read: the gift's config row gives limits and box order, each box's row its awards and
 * pay id, the push the float prop amounts and purchases. Start, end and cycle times are read from
 * the user data at each call, so those answers move with it and with the server clock.
 */
#include "game/shop/life/LifeGiftLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/offers/ConfigLifeGift.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/life/LifeGiftData.h"
#include "game/shop/life/UILifeGiftWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int CountdownDays = 2;

// A piece that is no number becomes 0 instead of being dropped, so the positions after it hold:
// "3, x,5" gives 3, 0, 5. Positions matter because ParseInfo matches `boxId` and `numberOfBuy` by
// index.
List<int> NumbersOf(std::string_view text) {
    List<int> numbers;
    for (const std::string& piece : Strings::SplitNonEmpty(text, ','))
        numbers.push_back(Numbers::ParseInt(Strings::Trim(piece)).value_or(0));
    return numbers;
}

/// Entries of the second list that differ from an earlier one only in their count add to it.
List<List<int>> Merge(List<List<int>> merged, const List<List<int>>& more) {
    for (const List<int>& entry : more) {
        const int same = merged.FindIndex([&](const List<int>& held) {
            // Position 1 is the count, so {1,100} and {1,50} merge into {1,150}, while {1,50,7}
            // stays apart for its length. Entries with no count never match and are appended as
            // they are.
            if (held.Count() != entry.Count() || held.Count() < 2) return false;
            for (int i = 0; i < held.Count(); ++i)
                if (i != 1 && held[i] != entry[i]) return false;
            return true;
        });
        if (same >= 0)
            merged[same][1] += entry[1];
        else
            merged.push_back(entry);
    }
    return merged;
}

std::string AwardText(const List<List<int>>& entries) {
    std::vector<std::string> pieces;
    for (const List<int>& entry : entries) {
        std::vector<std::string> numbers;
        for (int number : entry) numbers.push_back(Concat(number));
        pieces.push_back(Strings::Join(numbers, ","));
    }
    return Strings::Join(pieces, "|");
}

List<List<int>> Entries(std::string_view text) {
    return UtilString::SplitStrToIntArr2(text).Filter([](const List<int>& entry) { return !entry.empty(); });
}

} // namespace

// A box

void DataLifeGiftBox::ParseAward(ConfigLifeGiftBox& row) {
    // The caller sets `mFloatPropAmount` first, as it goes into the give-away text below. An empty
    // `giveaway` gives a text that starts with a bar, such as "|5,20"; Entries drops any empty
    // entry that comes of it.
    mId = row.id;
    mPayId = row.payId;
    mFloatPropType = row.floatPropType;
    mBaseAward = Entries(row.GetBaseAward());
    mGiveAward = Entries(Concat(row.giveaway, "|", mFloatPropType, ",", mFloatPropAmount));
    // Merge works on its own copy, so the base award keeps its counts for the cards.
    mAllAward = AwardText(Merge(mBaseAward, mGiveAward));
}

// The activity entry

bool LifeGiftLogic::HaveRedPoint() {
    // With no saved time the default 0 is older than any real start, so a first gift shows the
    // dot.
    return ISavedPrefs::GetInt(ISavedPrefs::lifeGiftRedPoint, 0, true) < UserData().m_iLifeGiftStartTime;
}

bool LifeGiftLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsEnable();
}

void LifeGiftLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
}

void LifeGiftLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::UpdateShow(activityItem);
    if (UserData().m_iLifeGiftCycleEnable == 1)
        activityItem->txtTime->SetLiteralText(
            UtilString::GetRemainTimeStr(GetEndTime(), CountdownDays, EMulTextType::FirstUpper));
    else
        activityItem->txtTime->SetText("^text_limited_time");
}

void LifeGiftLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    // The saved time is no longer before the gift's start, which puts out the red point until a
    // later start arrives.
    ISavedPrefs::SetInt(ISavedPrefs::lifeGiftRedPoint, UtilTime::GetServerTime(), true);
    if (UI::Get()) UI::Get()->ShowWindow<UILifeGiftWindow>();
}

bool LifeGiftLogic::IsEnable() {
    // GetEndTime gives 0 when the gift has no config row, so such a gift is never enabled. The end
    // second itself already counts as over.
    return UtilTime::GetServerTime() < GetEndTime() && mLifeGiftPushId > 0;
}

int LifeGiftLogic::GetEndTime() {
    const auto row = Config::Get()->life_gift_config->Find(mLifeGiftPushId);
    if (!row) return 0;
    const DataCenterUser& user = UserData();
    if (user.m_iLifeGiftCycleEnable == 1) return user.m_iLifeGiftStartTime + row->limitHour * UtilTime::HOUR_SECOND;
    return user.m_iLifeGiftEndTime;
}

bool LifeGiftLogic::CheckRefresh() const {
    const DataCenterUser& user = UserData();
    // Widened before multiplying, so many days cannot overflow an int. Sale time and cycle are
    // separate: with 48 hours and 7 days, the sale ends after day 2 but the next gift is due from
    // day 7.
    return user.m_iLifeGiftCycleEnable == 1 &&
           int64_t{UtilTime::GetServerTime()} >=
               int64_t{user.m_iLifeGiftStartTime} + int64_t{user.m_iLifeGiftCycleDays} * UtilTime::DAY_SECOND;
}

void LifeGiftLogic::RequestNextCycle() {
    if (m_asked || !CheckRefresh()) return;
    // Raised before sending and not lowered by a reply with a gift, so repeated refreshes send
    // nothing more.
    m_asked = true;
    HttpMsgReq::SendLifeGiftGetInfoReq();
}

// A push

void LifeGiftLogic::ParseInfo(const std::string& json) {
    if (json.empty()) return Clear();
    // Read into a local, so a text that fails to parse leaves the current gift as it was.
    LifeGiftData data;
    try {
        data = Json::Read<LifeGiftData>(json);
    } catch (const Error& error) {
        return Log::Error("The life-cycle gift does not read: {}", error.what());
    }
    if (data.ut == mUpdateTime) return;
    if (data.id > 0) {
        const Shared<ConfigLifeGift> row = Config::Get()->life_gift_config->Find(data.id);
        // Leaves before the update time is stored, so the same push can still be taken once its
        // row is found.
        if (!row) return;
        mLifeGiftPushId = data.id;
        mUpdateTime = data.ut;
        const List<int> limits = NumbersOf(row->numberOfBuy);
        // Counts boxes filled, not keys seen: if the second of three keys has no row, the others
        // take places 0 and 1.
        int taken = 0;
        for (const auto& [key, amount] : data.f) {
            const std::optional<int> boxId = Numbers::ParseInt(key);
            const Shared<ConfigLifeGiftBox> boxRow =
                boxId ? Config::Get()->life_gift_box_config->Find(*boxId) : nullptr;
            if (!boxRow) continue;
            if (!mLifeGiftBoxes.HasIndex(taken)) mLifeGiftBoxes.push_back(MakeShared<DataLifeGiftBox>());
            DataLifeGiftBox& box = *mLifeGiftBoxes[taken++];
            // The order matters: ParseAward needs the amount, and GetBoxIndex needs the id that
            // ParseAward sets.
            box.mFloatPropAmount = amount;
            box.ParseAward(*boxRow);
            box.mBoxIndex = GetBoxIndex(box.mId, row);
            // With `boxId` "11,12,13" and `numberOfBuy` "1,2,5", box 12 has index 1 and limit 2.
            // An index of -1 or past the limits ends in a limit of 0, which shows the box as sold
            // out.
            if (limits.HasIndex(box.mBoxIndex)) {
                box.mMaxPurchased = limits[box.mBoxIndex];
            } else {
                Log::Error("配置异常，宝箱下标不匹配");
                box.mMaxPurchased = 0;
            }
            box.mPurchased = data.buy.Get(key, 0);
        }
        // A shorter push leaves no box of the last one on sale.
        while (mLifeGiftBoxes.Count() > taken) mLifeGiftBoxes.pop_back();
    }
    if (!UI::Get()) return;
    if (const auto window = UI::Get()->FindVisibleWindow<UILifeGiftWindow>()) window->RefreshAllShow(false, false);
}

void LifeGiftLogic::Clear() {
    mLifeGiftPushId = 0;
    mUpdateTime = 0;
    mLifeGiftBoxes.clear();
    m_asked = false;
}

int LifeGiftLogic::GetBoxIndex(int boxId, const Shared<ConfigLifeGift>& row) {
    if (!row || row->boxId.empty()) return -1;
    return NumbersOf(row->boxId).IndexOf(boxId);
}

Shared<DataLifeGiftBox> LifeGiftLogic::GetDataLifeGiftBoxByPayId(int payId) const {
    return mLifeGiftBoxes.Find([payId](const Shared<DataLifeGiftBox>& box) { return box->mPayId == payId; });
}

std::string LifeGiftLogic::GetAllAward(int payId) {
    const Shared<DataLifeGiftBox> box = GetDataLifeGiftBoxByPayId(payId);
    return box ? box->mAllAward : "";
}

} // namespace Zandrel
