/*
 * Turns a button's press, frame and release events into timed repeat steps, with one due time that
 * doubles as the held flag.
 */
#include "game/shop/shops/ArrowHold.h"

#include "engine/canvas/controls/Button.h"
#include "game/kernel/util/UtilTime.h"
#include "game/widgets/buttons/PressRelays.h"

namespace Zandrel {

void ArrowHold::Listen(const Ref<Button>& arrow, Action<> down, Action<> downing, Action<> up) {
    const Ref<ButtonListener> listener = arrow->OwnNode().GetOrAdd<ButtonListener>();
    listener->m_downAction.Add(std::move(down));
    listener->m_downingAction.Add(std::move(downing));
    listener->m_upAction.Add(std::move(up));
}

void ArrowHold::Press() {
    m_downNextTime = UtilTime::GetServerMSTime() + FirstRepeatMs;
}

void ArrowHold::Holding(const Action<>& step) {
    if (!IsHeld()) return;
    const int64_t now = UtilTime::GetServerMSTime();
    if (now < m_downNextTime) return;
    step();
    // Counted from now and not from the due time, so a slow frame gives one step and no burst: due
    // at 10500, stepped at 10620, next at 10670.
    m_downNextTime = now + RepeatMs;
}

void ArrowHold::Release() {
    m_downNextTime = 0;
}

} // namespace Zandrel
