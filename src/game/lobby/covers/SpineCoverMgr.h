#pragma once

#include "game/kernel/SingletonObject.h"

namespace Engine {
class SkeletonGraphic;
class Texture;
} // namespace Engine

namespace Zandrel {

/// Keeps animated covers of the scene by key, with a default cover picture.
class SpineCoverMgr : public SingletonObject<SpineCoverMgr> {
public:
    /// A key whose object is still alive keeps it.
    void AddSpineCover(const std::string& key, const Ref<Node>& spineCover);
    Ref<Node> GetSpineCover(const std::string& key) const;
    Ref<SkeletonGraphic> GetSkeleton(const std::string& key) const;
    void CleanSpineCoverDic();

    Shared<Texture> m_tDefaultCover;

private:
    void OnCreated() override;

    Dict<std::string, Ref<Node>> m_dicSpineCover;
    Dict<std::string, Ref<SkeletonGraphic>> m_dicSpineSg;
};

} // namespace Zandrel
