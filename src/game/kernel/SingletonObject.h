#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The base of a component that exists once. `Base` is for a class that must also be some other kind of component.
///
///     class TimerMgr : public SingletonObject<TimerMgr> { ... };
///     TimerMgr::Get()->Clear();
///
/// A second instance silently replaces the first, and destroying either clears the registration. An override of
/// `OnCreated` calls `SingletonObject::OnCreated` first; one of `OnDestroyed` calls the base last.
template <class T, class Base = Component>
class SingletonObject : public Base {
public:
    /// Empty before the instance is created and after it is destroyed.
    static Ref<T> Get() { return s_instance; }
    /// Forgets the instance without destroying it.
    static void ImmediateDestroy() { s_instance = nullptr; }

protected:
    void OnCreated() override {
        s_instance = static_cast<T*>(this);
        Base::OnCreated();
    }
    void OnDestroyed() override {
        Base::OnDestroyed();
        s_instance = nullptr;
    }

private:
    static inline Ref<T> s_instance;
};

/// A singleton on a root of its own that outlives scene changes.
template <class T, class Base = Component>
class PersistentSingleton : public SingletonObject<T, Base> {
protected:
    void OnCreated() override {
        SingletonObject<T, Base>::OnCreated();
        this->OwnNode().KeepAcrossScenes();
    }
};

} // namespace Zandrel
