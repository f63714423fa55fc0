/*
 * Recycles template instances. `Instantiate` finds or makes the template's pool, takes a node from
 * it and records which pool the node belongs to; `DestroyObject` uses that record to park the node
 * again. Records of nodes that no longer exist are swept out at the next `Instantiate`.
 */
#include "game/resources/BlueprintCache.h"

#include "engine/templates/Template.h"
#include "game/kernel/nodes/SceneNodeExtension.h"

namespace Zandrel {

Ref<Node> ObjectCacheInfo::GetObject(const Ref<Node>& par) {
    Ref<Node> obj;
    if (!cacheObjects.empty()) {
        obj = cacheObjects.front();
        cacheObjects.RemoveAt(0);
    }
    // A parked node may have been destroyed in the meantime; it is then dropped for a new one.
    if (!obj || obj->IsBeingDestroyed()) obj = blueprint->Instantiate(par);
    if (!obj) return {};
    obj->SetParent(par);
    SceneNodeExtension::Reset(obj);
    obj->SetActive(true);
    return obj;
}

void ObjectCacheInfo::DestroyObject(const Ref<Node>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    if (!cacheObjects.Contains(obj)) cacheObjects.push_back(obj);
}

Ref<Node> BlueprintCache::Instantiate(const Shared<Template>& blueprint, const Ref<Node>& par) {
    const Shared<ObjectCacheInfo> info = FindCacheInfo(blueprint);
    const Ref<Node> obj = info->GetObject(par);
    mActiveObjects.RemoveIf([](const auto& entry) { return !entry.first; });
    // A reused node is still recorded from its first use, so it is not added twice.
    if (obj && !OriginOf(obj)) mActiveObjects.emplace_back(obj, info);
    return obj;
}

Shared<ObjectCacheInfo> BlueprintCache::FindCacheInfo(const Shared<Template>& blueprint) {
    Shared<ObjectCacheInfo>& info = mObjectCacheInfos.GetOrAdd(blueprint.Get());
    // The pool holds the template, so the address used as the key stays taken as long as the entry
    // exists.
    if (!info) info = MakeShared<ObjectCacheInfo>(ObjectCacheInfo{blueprint});
    return info;
}

void BlueprintCache::DestroyObject(const Ref<Node>& obj) {
    if (const Shared<ObjectCacheInfo> info = OriginOf(obj)) info->DestroyObject(obj);
}

const BlueprintCache::ActiveObjects& BlueprintCache::GetActiveObjects() const {
    return mActiveObjects;
}

Shared<ObjectCacheInfo> BlueprintCache::OriginOf(const Ref<Node>& obj) const {
    return mActiveObjects.Find([&](const auto& entry) { return entry.first == obj; }).second;
}

} // namespace Zandrel
