#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"

namespace Engine {

struct DelayedCall;

/// A call that is still to come. Dropping the handle does not cancel it.
class DelayHandle {
public:
    DelayHandle() = default;
    explicit DelayHandle(std::weak_ptr<DelayedCall> call) : m_call(std::move(call)) {}

    bool IsPending() const;
    void Cancel();

private:
    std::weak_ptr<DelayedCall> m_call;
};

/// Delayed and repeating calls in game time. They run after the frame hooks, never in the frame that made them. They
/// end with their owner but go on while its node is inactive.
namespace Delay {

DelayHandle After(float seconds, Action<> action, std::string name = {});
DelayHandle AfterRealSeconds(float seconds, Action<> action, std::string name = {});
/// At most once a frame.
DelayHandle Every(float firstDelay, float interval, Action<> action, std::string name = {});

void Cancel(const Owner& owner, std::string_view name);
void CancelAll(const Owner& owner);
bool IsPending(const Owner& owner, std::string_view name);

} // namespace Delay
} // namespace Engine
