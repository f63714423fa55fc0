#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

/// The parked instances of one template.
class ObjectCacheInfo {
public:
    /// The instance parked longest, or a new one: reset, active and below `par`.
    Ref<Node> GetObject(const Ref<Node>& par);
    /// Only deactivates it.
    void DestroyObject(const Ref<Node>& obj);

    Shared<Template> blueprint;
    List<Ref<Node>> cacheObjects;
};

/// For one scene, hands out the destroyed instances of templates tagged "Cache" again. `ResLoader` is the way to it.
class BlueprintCache : public SingletonObject<BlueprintCache> {
public:
    using ActiveObjects = List<std::pair<Ref<Node>, Shared<ObjectCacheInfo>>>;

    Ref<Node> Instantiate(const Shared<Template>& blueprint, const Ref<Node>& par);
    Shared<ObjectCacheInfo> FindCacheInfo(const Shared<Template>& blueprint);
    /// Does nothing to a node that did not come from here.
    void DestroyObject(const Ref<Node>& obj);
    /// Every instance handed out, parked or not, with where it came from.
    const ActiveObjects& GetActiveObjects() const;

private:
    Shared<ObjectCacheInfo> OriginOf(const Ref<Node>& obj) const;

    Dict<const Template*, Shared<ObjectCacheInfo>> mObjectCacheInfos;
    ActiveObjects mActiveObjects;
};

} // namespace Zandrel
