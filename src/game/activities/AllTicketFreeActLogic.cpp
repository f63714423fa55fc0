/*
 * Draws an event's entry in the activity centre and keeps a separate red point for the time it is
 * enabled and the time it is not. The getters go through `GetShow`, so without a shown record they
 * answer false, 0 or empty, except that the event then counts as finished. `HaveRedPoint` reads
 * the click time that `HideRed` saves under `PhaseKey`.
 */
#include "game/activities/AllTicketFreeActLogic.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/activities/entries/UIAllTicketFreeActWindow.h"
#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int RemainTimeDayLimit = 1;
constexpr auto EntryDate = "MM/dd";

} // namespace

bool AllTicketFreeActLogic::HasFreeAct() {
    return bool(GetShow());
}

bool AllTicketFreeActLogic::IsActivitiShow() {
    const auto shown = GetShow();
    return shown && shown->IsShow();
}

bool AllTicketFreeActLogic::IsActivityEnable() {
    const auto shown = GetShow();
    return shown && shown->IsValid();
}

bool AllTicketFreeActLogic::IsActivityFinish() {
    const auto shown = GetShow();
    return !shown || shown->endTime < UtilTime::GetServerTime();
}

std::string AllTicketFreeActLogic::GetActRemainTime() {
    const auto shown = GetShow();
    return shown ? UtilString::GetRemainTimeStr(shown->endTime, RemainTimeDayLimit, EMulTextType::FirstUpper) : "";
}

int AllTicketFreeActLogic::GetActId() {
    const auto shown = GetShow();
    return shown ? shown->actiId : 0;
}

// The key joins the phase and the activity's id, so a tap before the start does not use up the red
// point of the start, nor that of another run.
std::string AllTicketFreeActLogic::PhaseKey() {
    return Concat(IsActivityEnable() ? ISavedPrefs::redKey : ISavedPrefs::redPreKey, GetActId());
}

bool AllTicketFreeActLogic::HaveRedPoint() {
    const auto shown = GetShow();
    if (!shown) return false;
    const int clicked = ISavedPrefs::GetInt(PhaseKey(), 0, true);
    // With a start at 1000, a click saved at 1200 clears the mark, while 0 or 900 leaves it.
    // Outside the enabled time any saved click clears it.
    return IsActivityEnable() ? clicked < shown->startTime : clicked == 0;
}

void AllTicketFreeActLogic::HideRed() {
    ISavedPrefs::SetInt(PhaseKey(), UtilTime::GetServerTime(), true);
}

void AllTicketFreeActLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    CustomActivityLogic::InitShow(activityItem);
    activityItem->imgLimit->SetActive(false);
    activityItem->imgTime->SetActive(true);
    activityItem->txtTime->GetNode()->SetActive(true);
}

void AllTicketFreeActLogic::UpdateShow(const Ref<UIActivityItem>& activityItem) {
    CustomActivityLogic::UpdateShow(activityItem);
    // Undoes the shade that the call above puts on an entry that is not valid.
    activityItem->imgShade->SetActive(false);
    const auto shown = GetShow();
    if (shown)
        activityItem->txtTime->SetText(Concat(UtilString::GetTimeFormat(shown->startTime, EntryDate), "-",
                                              UtilString::GetTimeFormat(shown->endTime, EntryDate)));
    // Overwrites the date range, such as "05/01-05/07", which therefore stays only while the event
    // is not enabled.
    if (IsActivityEnable()) activityItem->txtTime->SetText(GetActRemainTime());
    activityItem->aniNew->SetAlpha(HaveRedPoint() ? 1 : 0);
}

void AllTicketFreeActLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Saved before the window is looked up, so the tap counts even if there is none.
    HideRed();
    if (const auto window = UI::Get()->GetWindow<UIAllTicketFreeActWindow>()) window->ShowWindow();
}

} // namespace Zandrel
