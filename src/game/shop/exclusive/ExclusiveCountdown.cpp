/*
 * Writes the time left until the exclusive gift's reset into a label from a repeating timer. The
 * two exclusive windows run their countdowns under the same timer key, so whichever starts last
 * takes it over and the earlier label stops moving.
 */
#include "game/shop/exclusive/ExclusiveCountdown.h"

#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"

namespace Zandrel {
namespace {

constexpr std::string_view NoCountdown = "00:00:00";

} // namespace

void CountDownToExclusiveReset(Object* owner, const Ref<Label>& label) {
    // Read once and captured by value: a reset time that moves later reaches the label only when
    // the countdown is started again.
    const int resetTime = LogicMgr::Get()->m_ExclusiveGiftLogic->GetResetTime();
    TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
    TimerMgr::Get()->AddRepeatingTimer(TimerKey::ExclusiveGiftRepeating, 0, 1,
                                       {owner, [label, resetTime] {
                                            if (resetTime - UtilTime::GetServerTime() < 0) {
                                                label->SetLiteralText(NoCountdown);
                                                TimerMgr::Get()->RemoveTimer(TimerKey::ExclusiveGiftRepeating);
                                                return;
                                            }
                                            label->SetLiteralText(UtilTime::GetCountDownTime(resetTime));
                                        }});
}

} // namespace Zandrel
