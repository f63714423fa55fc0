/*
 * Holds the wheel's geometry and the day rules as free functions without state of their own. Turn
 * joins the angle helpers: it normalises the present angle, then tweens to the stop angle of the
 * drawn prize.
 */
#include "game/events/wheel/WheelFace.h"

#include <cmath>

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel::WheelFace {
namespace {

constexpr int HighlightChild = 2;
constexpr float FullTurn = 360;
constexpr int64_t MaxRecordAge = 86399;

} // namespace

// The second remainder handles numbers below 1, since C++ keeps the sign: 1 gives cell 0, 9 gives
// 0 again, and 0 gives 7.
int CellOf(int num) {
    return ((num - 1) % Cells + Cells) % Cells;
}

// Prize 3 with jitter 10 stops at -90 - 2160 - 10 = -2260. A jitter of 20 stays inside the cell,
// whose half is 22.5 degrees.
float StopAngle(int num, int jitter) {
    return -CellDegrees * static_cast<float>(CellOf(num)) - Rotate - static_cast<float>(jitter);
}

// A wheel resting at -2260 has a remainder of -100 and so starts from 260, which looks the same.
float StartAngle(float angle) {
    const float turned = std::fmod(angle, FullTurn);
    return turned < 0 ? turned + FullTurn : turned;
}

int DrawJitter() {
    return Random::Range(-MaxJitter, MaxJitter);
}

void Turn(const Ref<Node>& wheel, int num, const Curve& curve) {
    // An earlier tween would go on writing the angle against the new one.
    Tweens::Kill(wheel);
    wheel->SetAngle(StartAngle(wheel->Angle()));
    Tweens::Rotate(wheel, StopAngle(num, DrawJitter()), SpinSeconds).Ease(curve);
}

void Fill(const Ref<Node>& wheel, const List<Shared<ConfigWheelGift>>& rows, int iconSize) {
    for (int i = 0; i < rows.Count() && i < wheel->ChildCount(); ++i) {
        const List<List<int>> award = UtilString::SplitStrToIntArr2(rows[i]->award);
        // A row without a prize and count leaves its cell as it was.
        if (award.empty() || award[0].Count() < 2) continue;
        const Ref<Node> cell = wheel->Child(i);
        cell->FindDescendant("Icon")->Get<UIPropIcon>()->RefreshShow(award[0], {}, iconSize);
        cell->FindDescendant("TextNum")->Get<Label>()->SetText(Format("{0}", award[0][1]));
    }
}

void Highlight(const Ref<Node>& wheel, int cell) {
    for (int i = 0; i < wheel->ChildCount(); ++i) {
        const Ref<Node> slot = wheel->Child(i);
        if (slot->ChildCount() > HighlightChild) slot->Child(HighlightChild)->SetActive(i == cell);
    }
}

// Widened so that the subtraction cannot overflow. A time ahead of `now` has a negative age and
// counts as recent.
bool IsRecent(int time, int now) {
    return int64_t(now) - time <= MaxRecordAge;
}

// Filters only the incoming records; those already listed stay whatever their age. Records of
// equal time keep their order.
void AddRecent(List<UserWheelRecord>& list, const List<UserWheelRecord>& records, int now) {
    for (const UserWheelRecord& record : records)
        if (IsRecent(record.time, now)) list.push_back(record);
    std::stable_sort(list.begin(), list.end(),
                     [](const UserWheelRecord& a, const UserWheelRecord& b) { return a.time > b.time; });
}

// A spin at midnight exactly counts for the new day; a time of 0, no spin yet, leaves it due.
bool IsFreeSpinDue(int lastFreeTime, int now) {
    return lastFreeTime < UtilTime::GetDayZeroHourSecond(now, 0);
}

} // namespace Zandrel::WheelFace
