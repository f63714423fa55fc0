#include "engine/motion/skeleton/SkeletonGraphic.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonGraphic)

void SkeletonGraphic::Draw(DrawList& list, Color tint) {
    if (!HasSkeleton()) return;
    for (const Mesh& mesh : GetSkeleton().Meshes()) DrawMesh(list, mesh, tint * GetColor());
}

} // namespace Engine
