/*
 * Keeps idle nodes inactive and hands them out again, oldest first. `Take` makes a copy when
 * nothing is idle, and `Keep` stores a returned node under the pool's root or destroys it. The
 * manager holds one pool per component type, and removes its idle nodes, root and entry together.
 */
#include "game/kernel/nodes/ObjectPoolManager.h"

#include "engine/assets/Assets.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

NodePool::NodePool(Ref<Node> blueprint, std::string path, Ref<Node> root, int initialSize, int maxPool)
    : mBlueprint(std::move(blueprint)), mLoadPath(std::move(path)), mPoolRoot(std::move(root)), mMaxPoolSize(maxPool) {
    while (mPool.Count() < initialSize) mPool.emplace_back(MakeCopy(mPoolRoot))->SetActive(false);
}

void NodePool::SetMaxPoolSize(int maxPool) {
    mMaxPoolSize = maxPool;
}

void NodePool::ClearPool() {
    for (const Ref<Node>& node : std::exchange(mPool, {}))
        if (node) node->Destroy();
}

Ref<Node> NodePool::Take(const Ref<Node>& parent) {
    // An idle node may have been destroyed elsewhere, so dead references go before the front one
    // is taken.
    mPool.RemoveIf([](const Ref<Node>& idle) { return !idle; });
    const Ref<Node> node = mPool.empty() ? MakeCopy(parent) : mPool.front();
    // A fresh copy was not in the list, so for it this changes nothing.
    mPool.Remove(node);
    node->SetParent(parent);
    SceneNodeExtension::Reset(node);
    node->SetActive(true);
    return node;
}

void NodePool::Keep(const Ref<Node>& node) {
    // A repeated return is ignored; listed twice, one node could be handed to two holders.
    if (mPool.Contains(node)) return;
    // With a maximum of 2 and two nodes idle, a third is destroyed.
    if (mPool.Count() >= mMaxPoolSize) {
        node->Destroy();
        return;
    }
    node->SetActive(false);
    node->SetParent(mPoolRoot);
    mPool.push_back(node);
}

Ref<Node> NodePool::MakeCopy(const Ref<Node>& parent) {
    return mBlueprint ? mBlueprint->Clone(parent) : ResLoader::LoadFromAll(mLoadPath);
}

void ObjectPoolManager::ClearAllPools() {
    for (std::type_index type : mPools.Keys()) RemovePool(type);
    Assets::ReleaseUnused();
}

Ref<Node> ObjectPoolManager::CreateRoot(const std::type_info& type) {
    return Node::Create(TypeName(type) + "Pool", GetNode());
}

void ObjectPoolManager::RemovePool(std::type_index type) {
    const Shared<NodePool> pool = mPools.Get(type);
    if (!pool) return;
    pool->ClearPool();
    pool->Root()->Destroy();
    mPools.Remove(type);
}

void ObjectPoolManager::Discard(const Ref<Node>& node) {
    node->Destroy();
    Assets::ReleaseUnused();
}

} // namespace Zandrel
