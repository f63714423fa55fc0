#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace Engine {

/// The owner of a callback: `this`, or a `Ref`.
class Owner {
public:
    Owner(const Object* object) : m_lifeline(object), m_required(true) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(object.Get()) {}
    /// For a callback that captures nothing but values, or that something else keeps from running late.
    static Owner None() { return Owner(); }

    bool IsGone() const { return m_required && !m_lifeline.IsAlive(); }
    Object* Target() const { return m_lifeline.Target(); }
    bool operator==(const Owner& other) const = default;

private:
    Owner() = default;

    Lifeline m_lifeline;
    bool m_required = false;
};

/// A callback that is dropped with its owner. Calling an empty or dropped one does nothing, and an exception from it
/// is logged instead of reaching the caller. The function may leave out all the arguments.
///
///     Action<int> a{this, &Shop::OnBought};
///     Action<> b{this, [this, id] { Buy(id); }};
///     Action<> c = [] { ... };        // only a lambda without captures needs no owner
template <class... Args>
class Action {
    template <class F>
    static constexpr bool s_fits = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class F>
    requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) && s_fits<F> Action(F function,
                                                                                                     Where where = {})
        : Action(Owner::None(), function, where) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
    }
    template <class F>
    requires(!std::is_member_pointer_v<F> && s_fits<F>) Action(Owner owner, F function, Where where = {})
        : m_owner(std::move(owner)), m_where(where) {
        if constexpr (std::is_invocable_v<F&, Args...>)
            m_function = std::move(function);
        else
            m_function = [function](Args...) mutable { function(); };
    }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Action(T* object, Method method, Where where = {})
        : m_owner(object), m_where(where) {
        if constexpr (std::is_invocable_v<Method, T*, Args...>)
            m_function = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        else
            m_function = [object, method](Args...) { (object->*method)(); };
        Identify(method);
    }

    explicit operator bool() const { return m_function && !m_owner.IsGone(); }
    void operator()(Args... args) const {
        if (!*this) return;
        const Where where = m_where;
        try {
            // The function may clear or replace the action it is called through.
            const auto function = m_function;
            function(std::forward<Args>(args)...);
        } catch (...) {
            ReportCaught(where);
        }
    }

    const Owner& GetOwner() const { return m_owner; }
    /// True for the same method of the same object, or the same free function. Lambdas equal nothing.
    bool operator==(const Action& other) const {
        return m_identity != Identity() && m_identity == other.m_identity && m_owner == other.m_owner;
    }

private:
    using Identity = std::array<std::size_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        std::memcpy(m_identity.data(), &pointer, sizeof pointer);
    }

    Owner m_owner = Owner::None();
    std::function<void(Args...)> m_function;
    Identity m_identity{};
    Where m_where;
};

/// A list of listeners. While it is being called a listener may add, remove or destroy anything, the signal too:
/// added listeners wait for the next call, removed ones are not called any more.
template <class... Args>
class Signal {
public:
    Signal() = default;
    /// Listeners belong to the signal they were added to: a copy starts without any.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { Clear(); }

    void Add(Action<Args...> listener) {
        RemoveIf([](const Action<Args...>& old) { return !old; });
        m_listeners.push_back(std::make_shared<Listener>(Listener{std::move(listener)}));
    }
    template <class O, class F>
    void Add(const O& owner, F function, Where where = {}) {
        Add(Action<Args...>(owner, std::move(function), where));
    }
    /// Makes this the only listener.
    template <class O, class F>
    void Set(const O& owner, F function, Where where = {}) {
        Clear();
        Add(owner, std::move(function), where);
    }

    void Remove(const Action<Args...>& listener) {
        RemoveIf([&](const Action<Args...>& old) { return old == listener; });
    }
    void RemoveAllOf(const Owner& owner) {
        RemoveIf([&](const Action<Args...>& old) { return old.GetOwner() == owner; });
    }
    void Clear() {
        RemoveIf([](const Action<Args...>&) { return true; });
    }

    bool HasListeners() const {
        return m_listeners.Any([](const auto& listener) { return bool(listener->action); });
    }
    void operator()(Args... args) const {
        for (const auto& listener : List(m_listeners))
            if (!listener->removed) listener->action(args...);
    }

private:
    struct Listener {
        Action<Args...> action;
        bool removed = false;
    };

    template <class Test>
    void RemoveIf(Test test) {
        m_listeners.RemoveIf([&](const auto& listener) { return listener->removed = test(listener->action); });
    }

    List<std::shared_ptr<Listener>> m_listeners;
};

} // namespace Engine
