#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

// In a namespace of its own, as the engine has a `Delay` too.
namespace Widgets {

/// Hides its node for `delayTime` seconds when it starts, and again, a frame late, at each later showing.
class Delay : public Component {
public:
    float delayTime = 1;
    FIELDS(Delay, delayTime)

private:
    void OnStarted() override;
    void OnActivated() override;
    void DelayFunc();
    void InvokeDelayFunc1();

    /// The delay has shown the node, so the next showing is someone else's.
    bool m_bFlag = false;
};

} // namespace Widgets

} // namespace Zandrel
