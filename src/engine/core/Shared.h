/*
 * Wraps a shared_ptr so that dereferencing an empty one throws through ThrowEmptyHandle, while Get
 * and the bool test still accept it. Conversions and casts go through the wrapped pointer, so
 * their results share one owner count.
 */
#pragma once

#include <memory>

#include "engine/core/Error.h"

namespace Engine {

/// Shared ownership of data. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : m_pointer(std::move(pointer)) {}
    // Takes part only where U* converts to T*, so a derived type passes as its base, but the way
    // back needs As.
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Shared(const Shared<U>& other) : m_pointer(other.Pointer()) {}

    explicit operator bool() const { return m_pointer.get(); }
    T* Get() const { return m_pointer.get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = m_pointer.get();
        if (!target) ThrowEmptyHandle(typeid(T*));
        return target;
    }

    /// The same data as another type; empty when it is not one.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(m_pointer);
    }
    const std::shared_ptr<T>& Pointer() const { return m_pointer; }

    // Compares addresses, not the data behind them.
    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<T> m_pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Engine
