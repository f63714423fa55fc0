#pragma once

#include <typeindex>

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Idle copies of one template.
class NodePool {
public:
    /// Without a template, the one at `path` is loaded when the first copy is needed.
    NodePool(Ref<Node> blueprint, std::string path, Ref<Node> root, int initialSize, int maxPool);
    virtual ~NodePool() = default;

    void SetMaxPoolSize(int maxPool);
    /// Destroys the idle nodes. Those handed out stay their holders'.
    void ClearPool();
    Ref<Node> Root() const { return mPoolRoot; }

protected:
    Ref<Node> Take(const Ref<Node>& parent);
    void Keep(const Ref<Node>& node);

private:
    Ref<Node> MakeCopy(const Ref<Node>& parent);

    /// The oldest comes first.
    List<Ref<Node>> mPool;
    Ref<Node> mBlueprint;
    std::string mLoadPath;
    Ref<Node> mPoolRoot;
    int mMaxPoolSize;
};

/// A pool of nodes that each carry a `T`.
template <class T>
class ObjectPool : public NodePool {
public:
    using NodePool::NodePool;

    /// Active, under `parent`, with its placement reset.
    Ref<T> Get(const Ref<Node>& parent) { return Take(parent)->template Get<T>(); }
    /// Destroys the object when the pool is full.
    void ReturnToPool(const Ref<T>& object) { Keep(object->GetNode()); }
};

/// One pool for each class of component, for screens that show many objects of a kind.
class ObjectPoolManager : public PersistentSingleton<ObjectPoolManager> {
public:
    /// When `T` has a pool already, this only sets its maximum.
    template <class T>
    Shared<ObjectPool<T>> CreatePool(Ref<T> blueprint, std::string path, int initialSize, int maxPool) {
        if (!PoolOf<T>())
            mPools.Add(typeid(T), MakeShared<ObjectPool<T>>(blueprint ? blueprint->GetNode() : nullptr, std::move(path),
                                                            CreateRoot(typeid(T)), initialSize, maxPool));
        PoolOf<T>()->SetMaxPoolSize(maxPool);
        return PoolOf<T>();
    }
    /// Empty when `T` has no pool.
    template <class T>
    Ref<T> GetObject(const Ref<Node>& parent) {
        const auto pool = PoolOf<T>();
        return pool ? pool->Get(parent) : nullptr;
    }
    /// Destroys the object when `T` has no pool.
    template <class T>
    void ReturnObject(const Ref<T>& object) {
        if (const auto pool = PoolOf<T>())
            pool->ReturnToPool(object);
        else
            Discard(object->GetNode());
    }
    template <class T>
    void ClearAndRemovePool() {
        RemovePool(typeid(T));
    }
    void ClearAllPools();

private:
    template <class T>
    Shared<ObjectPool<T>> PoolOf() const {
        return mPools.Get(typeid(T)).template As<ObjectPool<T>>();
    }
    Ref<Node> CreateRoot(const std::type_info& type);
    void RemovePool(std::type_index type);
    static void Discard(const Ref<Node>& node);

    Dict<std::type_index, Shared<NodePool>> mPools;
};

} // namespace Zandrel
