/*
 * Draws the posed skeleton's meshes in world space.
 */
#include "engine/motion/skeleton/SkeletonRenderer.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonRenderer)

void SkeletonRenderer::Draw(DrawList& list) {
    if (!HasSkeleton()) return;
    // Pixels become units before the node's matrix applies: 250 pixels make 2.5 units.
    const Affine toWorld = OwnNode().WorldMatrix() * Affine::Place({}, 0, Vec2{1, 1} / PixelsPerUnit);
    for (const Mesh& mesh : GetSkeleton().Meshes()) list.Add(mesh, toWorld, {}, SharedMaterial());
}

} // namespace Engine
