/*
 * Reads an activity's parameter entries as big book ids, hands them to the book window on a tap,
 * and judges from the progress list whether the activity is finished.
 */
#include "game/activities/BookRewardLogic.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/ui/UI.h"

namespace Zandrel {

List<int> BookRewardLogic::GetBigBookIds() const {
    List<int> ids;
    if (!activity) return ids;
    for (const List<std::string>& fields : activity->m_param) {
        const List<std::string> numbers = fields.empty() ? List<std::string>() : Strings::Split(fields[0], ',');
        // An entry without a readable number yields 0 instead of being dropped, so the ids keep
        // the positions of their entries: "12,3" gives 12.
        ids.push_back(numbers.empty() ? 0 : Numbers::ParseInt(numbers[0]).value_or(0));
    }
    return ids;
}

bool BookRewardLogic::IsFinish() {
    if (!activity || activity->m_processArray.empty()) return false;
    // One zero is enough to keep it open: {1, 1} is finished, {1, 0} is not. Empty progress also
    // counts as unfinished.
    return !activity->m_processArray.Contains(0);
}

void BookRewardLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    if (!activity) return;
    if (const auto window = UI::Get()->GetWindow<UIActivityBookWindow>())
        window->ShowWindow(activity->actiType, GetBigBookIds());
}

} // namespace Zandrel
