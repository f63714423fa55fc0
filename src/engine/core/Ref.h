#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"

namespace Engine {

class Object;

/// Tells whether an object still exists, without keeping it alive.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);
    Lifeline(const Lifeline& other);
    Lifeline(Lifeline&& other) noexcept;
    Lifeline& operator=(const Lifeline& other);
    Lifeline& operator=(Lifeline&& other) noexcept;
    ~Lifeline();

    bool IsAlive() const { return m_state && m_state->object; }
    /// True once it has been given an object, whether or not that still exists.
    bool IsSet() const { return m_state; }
    Object* Target() const { return m_state ? m_state->object : nullptr; }
    bool operator==(const Lifeline& other) const { return m_state == other.m_state; }

private:
    friend class Object;
    struct State {
        std::atomic<int> holders;
        Object* object;
    };

    State* m_state = nullptr;
};

/// The base of whatever can be held by a `Ref` or own a callback. A copy is a new object with no handles to it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

protected:
    /// Makes every handle test false from now on, ahead of the destructor.
    void Expire() { m_lifeline.m_state->object = nullptr; }

private:
    friend class Lifeline;

    Lifeline m_lifeline;
};

/// A weak handle. It tests false once its target is gone, and using it then throws.
/// `T` may be only declared wherever the handle is merely stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_lifeline(target) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_lifeline(other.m_lifeline) {}

    explicit operator bool() const { return m_lifeline.IsAlive(); }
    /// The target, or null. Do not keep the pointer.
    T* Get() const { return m_lifeline.IsAlive() ? m_target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifeline.IsAlive()) ThrowEmptyHandle(typeid(T*));
        return m_target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_lifeline.Target() == other.m_lifeline.Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* m_target = nullptr;
    Lifeline m_lifeline;
};

/// A `Ref` field that a template need not have a node for.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace Engine
