/*
 * Keeps spine covers by key in two maps that are filled and cleared together, one for the cover's
 * node and one for its skeleton. Stored covers belong to this class, which destroys them when
 * cleaned.
 */
#include "game/lobby/covers/SpineCoverMgr.h"

#include "engine/assets/Assets.h"
#include "engine/gfx/Texture.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(SpineCoverMgr)

namespace {
constexpr auto DefaultCover = "System/Texture/Picture/cover_img_loading";
} // namespace

void SpineCoverMgr::OnCreated() {
    SingletonObject::OnCreated();
    m_tDefaultCover = ResLoader::LoadTexture(DefaultCover);
}

void SpineCoverMgr::AddSpineCover(const std::string& key, const Ref<Node>& spineCover) {
    if (!spineCover) return;
    // The first cover under a key stays; a second one is not stored.
    if (m_dicSpineCover.Get(key)) return;
    // The skeleton is searched for from the first child, or from the cover itself when it has
    // none.
    const Ref<Node> first = spineCover->ChildCount() > 0 ? spineCover->Child(0) : spineCover;
    m_dicSpineCover.Set(key, spineCover);
    m_dicSpineSg.Set(key, first->GetInChildren<SkeletonGraphic>(true));
}

Ref<Node> SpineCoverMgr::GetSpineCover(const std::string& key) const {
    return m_dicSpineCover.Get(key);
}

Ref<SkeletonGraphic> SpineCoverMgr::GetSkeleton(const std::string& key) const {
    return m_dicSpineSg.Get(key);
}

void SpineCoverMgr::CleanSpineCoverDic() {
    for (const auto& [key, cover] : m_dicSpineCover)
        if (cover) ResLoader::DestroyObject(cover);
    m_dicSpineCover.clear();
    m_dicSpineSg.clear();
}

} // namespace Zandrel
