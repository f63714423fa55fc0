/*
 * Answers the activity centre's questions about an entry in three layers. The base gives neutral
 * defaults and draws the banner picture; the system layer reads a config row and the custom layer
 * a service record, both taken over in `Init`. Without that row or record their getters give 0,
 * false, null or an empty text. Sort, function and module values come from the banner that
 * `FindBanner` looks up. Custom entries rest on two gates, `IsShow` for being visible and
 * `IsValid` for running as well, and `UpdateShow` has to run before the timed variant adjusts what
 * it drew.
 */
#include "game/activities/ActivityLogic.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigActivity.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/shop/PayManager.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {
namespace {

/// Where the centre's banner pictures lie among the lobby's files, by language.
constexpr auto BannerFolder = "banner/292";
constexpr int RemainTimeDayLimit = 1;

/// The picture of each kind of service activity whose record names none. A kind that is not listed keeps the default
/// picture, with its name written on it.
const Dict<ECustomActivity, std::string_view> DefaultCustomBanners = {
    {ECustomActivity::TYPE_RECHARGE_REBATE, "banner_top_up_bonus"},
    {ECustomActivity::TYPE_RECHARGE_DOUBLE, "banner_top_up_bonus"},
    {ECustomActivity::TYPE_BOOK_FREE, "banner_free_books"},
    {ECustomActivity::TYPE_BOOK_REWARD, "banner_book_reward"},
    {ECustomActivity::TYPE_MONEY_TREE, "banner_moneytree"},
    {ECustomActivity::CUMULATIVE_CONSUMPTION, "banner_rebate"},
    {ECustomActivity::PUZZLE_GIFT, "banner_puzzle_gift"},
    {ECustomActivity::ANNIVERSARY_GIFT, "banner_anniversary_gift"},
    {ECustomActivity::ANNIVERSARY_SIGNIN, "banner_anniversary_days"},
    {ECustomActivity::WHEEL_GIFT, "banner_wheel"},
    {ECustomActivity::COLLECT_PUZZLE, "banner_puzzle"},
    {ECustomActivity::HIGH_QUALITY_CHOICE, "banner_premium_choice"},
    {ECustomActivity::FLIP_CARD, "banner_flip"},
    {ECustomActivity::BUYOUT_BOOK, "banner_keep_story"},
    {ECustomActivity::READ_REWARD, "banner_book_wheel"},
    {ECustomActivity::ACCUMULATE_CHARGE_NUM, "banner_top_up_tally"},
    {ECustomActivity::ACCUMULATE_CHARGE_DAY, "banner_top_up_tally"},
    {ECustomActivity::ALL_TICKET_FREE, "banner_all_free"},
};

} // namespace

bool ActivityLogic::HaveRedPoint() {
    return false;
}

bool ActivityLogic::IsShow() {
    return false;
}

// The default banner stays in view until the callback reports 1, and only then do the two change
// places. Any other result leaves the default up, so the row is not left without a picture.
void ActivityLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    activityItem->objDefualtBanner->SetActive(true);
    activityItem->imgLimit->SetActive(false);
    activityItem->imgBanner->GetNode()->SetActive(false);
    const std::string picture = GetBannerImage();
    // Without a picture the default one stays, rather than asking for a file that no name leads to.
    if (picture.empty()) return;
    const Ref<UIActivityItem> item = activityItem;
    activityItem->imgBanner->RefreshShow(BannerFolder, picture, {activityItem, [item](int result) {
                                                                     if (result != 1) return;
                                                                     item->objDefualtBanner->SetActive(false);
                                                                     item->imgBanner->GetNode()->SetActive(true);
                                                                 }});
}

void ActivityLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {}

void ActivityLogic::RefreshShow() {}

void ActivityLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {}

std::string ActivityLogic::GetBannerImage() {
    return "";
}

int ActivityLogic::GetEndTime() {
    return 0;
}

int ActivityLogic::GetSortId() {
    return 0;
}

int ActivityLogic::GetActivityId() {
    return 0;
}

int ActivityLogic::GetFuncType() {
    return 0;
}

int ActivityLogic::GetFuncId() {
    return 0;
}

int ActivityLogic::GetModuleType() {
    return 0;
}

// Goes through the virtual `GetEndTime`, so a custom activity whose end is 0, or that has no
// record, counts as unlimited.
bool ActivityLogic::IsLimit() {
    return GetEndTime() > 0;
}

// Gives null while the activity data is not there, as well as for a function without a banner. The
// callers here read the result at once, keep no pointer to it and turn null into 0.
const ActivityBanner* ActivityLogic::FindBanner(int funcType, int funcId) {
    const auto& data = DataCenter::Get()->m_dataCenterActivity;
    return data ? data->GetActivityBannerDataByFuncType(EFuncType(funcType), funcId) : nullptr;
}

// System activities

bool SystemActivityLogic::IsShow() {
    return bool(activity);
}

void SystemActivityLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    ActivityLogic::UpdateShow(activityItem);
    // Set at every update, so the mark goes as soon as `HaveRedPoint` turns false. The base
    // answers false, so an activity that wants the mark has to override it.
    activityItem->aniNew->SetAlpha(HaveRedPoint() ? 1 : 0);
}

std::string SystemActivityLogic::GetBannerImage() {
    return activity ? activity->bannerImg : "";
}

int SystemActivityLogic::GetSortId() {
    const auto banner = Banner();
    return banner ? banner->sort : 0;
}

int SystemActivityLogic::GetActivityId() {
    return activity ? activity->activityId : 0;
}

int SystemActivityLogic::GetFuncType() {
    const auto banner = Banner();
    return banner ? banner->funcType : 0;
}

int SystemActivityLogic::GetFuncId() {
    const auto banner = Banner();
    return banner ? banner->funcId : 0;
}

int SystemActivityLogic::GetModuleType() {
    const auto banner = Banner();
    return banner ? banner->moduleType : 0;
}

// Takes the row only; `dayFirstLogin` is there for overrides. An override that neither calls this
// nor sets `activity` leaves the entry hidden, because `IsShow` tests that field.
void SystemActivityLogic::Init(const Shared<ConfigActivity>& row, bool dayFirstLogin) {
    activity = row;
}

// Looks up by `activityType` and not by `activityId`, so rows of one type share a banner and with
// it their sort place.
const ActivityBanner* SystemActivityLogic::Banner() const {
    return activity ? FindBanner(int(EFuncType::SystemActivity), activity->activityType) : nullptr;
}

// Custom activities

bool CustomActivityLogic::IsShow() {
    return activity && activity->IsShow();
}

void CustomActivityLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    ActivityLogic::InitShow(activityItem);
    if (const auto& name = activityItem->txtDefaultName) {
        // The title wins over the name: an empty title with the name "Spring" writes "Spring".
        // With both empty the label is hidden.
        const std::string title = !activity ? "" : !activity->title.empty() ? activity->title : activity->name;
        name->GetNode()->SetActive(!title.empty());
        // Text keys are written with a leading '^', as `^text_rebate_end` is, and go to `SetText`.
        // Any other title is finished wording and is set literally.
        if (title.starts_with('^'))
            name->SetText(title);
        else
            name->SetLiteralText(title);
    }
    activityItem->imgLimit->SetActive(false);
    activityItem->imgTime->SetActive(false);
    activityItem->txtTime->GetNode()->SetActive(false);
}

void CustomActivityLogic::InitTimedShow(const Ref<UIActivityItem>& activityItem) {
    // The qualified call skips virtual dispatch, so an override of `InitShow` can call this method
    // without calling itself again. It has to come first, because it hides the time row that is
    // shown next.
    CustomActivityLogic::InitShow(activityItem);
    // The time text sits in the time row, which is shown with it.
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
}

// While the activity is valid, the shade stays as `UpdateShow` set it, so a finished one remains
// shaded. Once it is shown but no longer valid, the text changes and `shadeWhenEnded` replaces
// that shade. If it is not shown either, the row is left as `UpdateShow` drew it.
void CustomActivityLogic::UpdateTimedShow(const Ref<UIActivityItem>& activityItem, bool shadeWhenEnded) {
    CustomActivityLogic::UpdateShow(activityItem);
    if (IsValid()) {
        activityItem->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainTimeDayLimit, EMulTextType::FirstUpper));
        return;
    }
    if (GetShow()) {
        activityItem->txtTime->SetText(Text("^text_rebate_end"));
        activityItem->imgShade->SetActive(shadeWhenEnded);
    }
}

void CustomActivityLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    ActivityLogic::UpdateShow(activityItem);
    // Cleared first, so an entry that has ended or is finished keeps no mark from an earlier
    // update.
    activityItem->aniNew->SetAlpha(0);
    // Asks the record itself and not the virtual `IsValid`, so a stricter override does not change
    // the time text or the shade here.
    const bool valid = activity && activity->IsValid();
    if (valid)
        activityItem->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainTimeDayLimit, EMulTextType::FirstUpper));
    if (valid && !IsFinish()) {
        activityItem->aniNew->SetAlpha(HaveRedPoint() ? 1 : 0);
        activityItem->imgShade->SetActive(false);
    } else {
        activityItem->imgShade->SetActive(true);
    }
}

std::string CustomActivityLogic::GetBannerImage() {
    return activity ? BannerOf(*activity) : "";
}

std::string CustomActivityLogic::BannerOf(const DataCustomActivity& record) {
    if (std::string named = record.GetImageName(0); !named.empty()) return named;
    // A record of the type `WHEEL_GIFT` without an image name gets "banner_wheel". A type missing
    // from the table gives an empty name, at which `InitShow` keeps the default banner.
    const std::string_view* fallback = DefaultCustomBanners.Find(ECustomActivity(record.actiType));
    return fallback ? std::string(*fallback) : "";
}

int CustomActivityLogic::GetEndTime() {
    return activity ? activity->endTime : 0;
}

int CustomActivityLogic::GetSortId() {
    const auto banner = Banner();
    return banner ? banner->sort : 0;
}

int CustomActivityLogic::GetActivityId() {
    return activity ? activity->actiId : 0;
}

int CustomActivityLogic::GetFuncType() {
    const auto banner = Banner();
    return banner ? banner->funcType : 0;
}

int CustomActivityLogic::GetFuncId() {
    const auto banner = Banner();
    return banner ? banner->funcId : 0;
}

int CustomActivityLogic::GetModuleType() {
    const auto banner = Banner();
    return banner ? banner->moduleType : 0;
}

void CustomActivityLogic::Init(const Shared<DataCustomActivity>& record,
                               const Shared<DataUserCustomActivity>& userCustomActivity,
                               const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    activity = record;
}

void CustomActivityLogic::AddProcess(const List<int>& param) {}

// With this default the shade depends on the record's validity alone; an override that returns
// true shades the entry while it still runs.
bool CustomActivityLogic::IsFinish() {
    return false;
}

// The null test is needed beside `IsShow`, which is virtual: an override may answer true without a
// record.
bool CustomActivityLogic::IsValid() {
    return activity && IsShow() && activity->IsValid();
}

Shared<DataCustomActivity> CustomActivityLogic::GetShow() {
    return IsShow() ? activity : nullptr;
}

Shared<DataCustomActivity> CustomActivityLogic::GetValid() {
    return IsValid() ? activity : nullptr;
}

// Runs are told apart by `actiId`: holding run 12 and given run 13, this is true. If either side
// is null it is false, as there is nothing to compare.
bool CustomActivityLogic::HoldsOtherRunThan(const Shared<DataCustomActivity>& record) const {
    return activity && record && activity->actiId != record->actiId;
}

bool CustomActivityLogic::IsOrderOfOtherRun(const Json& itemExtend) const {
    const Json* noted = itemExtend.IsObject() ? itemExtend.Find(InfullExtendConstant::PACK_RUN) : nullptr;
    // A missing or unreadable note becomes 0, which stands for no note and gives false. A note of
    // 7 gives true while run 8 is held, and also while no run is held.
    const int run = noted ? Numbers::ParseInt(noted->ToText()).value_or(0) : 0;
    return run != 0 && (!activity || activity->actiId != run);
}

// Keyed by `actiType`, so a later run with another `actiId` finds the same banner.
const ActivityBanner* CustomActivityLogic::Banner() const {
    return activity ? FindBanner(int(EFuncType::CustomActivity), activity->actiType) : nullptr;
}

} // namespace Zandrel
