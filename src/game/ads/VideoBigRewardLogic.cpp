/*
 * Drives an activity row for a limited video offer. The seconds left are read afresh from the user
 * data at each call, and that one number decides whether the row shows, what its end time is and
 * what text it carries, so nothing has to be kept in step here. A click turns off the stored red
 * dot and opens the offer's window.
 */
#include "game/ads/VideoBigRewardLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/UIActivityWindow.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr auto RedPointKey = "bigVideoRedPoint";
constexpr int HoursMinutesSeconds = 2;

} // namespace

bool VideoBigRewardLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(RedPointKey, true, true);
}

bool VideoBigRewardLogic::IsShow() {
    return SystemActivityLogic::IsShow() && UserData().GetBigVideoRemainTime() > 0;
}

int VideoBigRewardLogic::GetEndTime() {
    return UserData().GetBigVideoRemainTime();
}

void VideoBigRewardLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    activityItem->txtTime->GetNode()->SetActive(true);
    activityItem->imgTime->SetActive(true);
}

void VideoBigRewardLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::UpdateShow(activityItem);
    activityItem->txtTime->SetLiteralText(
        UtilString::ConvertSeconds2(UserData().GetBigVideoRemainTime(), HoursMinutesSeconds));
}

void VideoBigRewardLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Stored before the early return below, so the dot goes even when there is no UI to open the
    // window.
    ISavedPrefs::SetBool(RedPointKey, false, true);
    const auto ui = UI::Get();
    if (!ui) return;
    // Without a row there is no centre to refresh, and the window's close handler then does
    // nothing.
    const Ref<UIActivityWindow> centre = activityItem ? activityItem->GetActivityWindow() : Ref<UIActivityWindow>();
    ui->GetWindow<UIVideoBigRewardWindow>()->ShowWindow({this, [centre] {
                                                             if (centre) centre->UpdateShow();
                                                         }});
}

} // namespace Zandrel
