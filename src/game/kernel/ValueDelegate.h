#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A value that tells its listeners when it changes.
template <class T>
class ValueDelegate {
public:
    /// Given the previous value and the new one.
    using OnValueChanged = Action<T, T>;

    ValueDelegate() = default;
    explicit ValueDelegate(T value) : mValue(std::move(value)) {}

    const T& value() const { return mValue; }
    /// Calls the listeners unless the value was set and stays the same. An empty handle counts as not set.
    void SetValue(T value) {
        const T previous = std::exchange(mValue, value);
        if (!IsSet(previous) || !(previous == value)) CallOnChanged(previous, value);
    }
    /// Tells nobody.
    void SetDirect(T value) { mValue = std::move(value); }

    /// With `autoInit` the listener is first called with the current value as both arguments.
    void AddCB(OnValueChanged callback, bool autoInit = false) {
        if (autoInit) callback(mValue, mValue);
        onChanged.RemoveIf([](const OnValueChanged& old) { return !old; });
        onChanged.push_back(std::move(callback));
    }
    /// Removes the last occurrence. A listener whose owner is gone needs no removing.
    void RemoveCB(const OnValueChanged& callback) {
        const auto last = std::find(onChanged.rbegin(), onChanged.rend(), callback);
        if (last != onChanged.rend()) onChanged.erase(std::next(last).base());
    }
    void CallOnChanged(T previous, T current) const {
        for (const OnValueChanged& callback : List(onChanged)) callback(previous, current);
    }

private:
    static bool IsSet(const T& value) {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) return static_cast<bool>(value);
        return true;
    }

    T mValue{};
    List<OnValueChanged> onChanged;
};

} // namespace Zandrel
