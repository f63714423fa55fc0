#include "engine/motion/skeleton/SkeletonGraphic.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonGraphic)

// As an image's, the pages of a figure that goes with its window need not wait for it to come back.
SkeletonGraphic::~SkeletonGraphic() {
    if (!HasSkeleton()) return;
    for (const Shared<Skin>& skin : Data()->skins)
        for (const Shared<Attachment>& attachment : skin->attachments)
            if (attachment->sprite && *attachment->sprite && (*attachment->sprite)->texture)
                (*attachment->sprite)->texture->LetGo();
}

void SkeletonGraphic::Draw(DrawList& list, Color tint) {
    if (!HasSkeleton()) return;
    for (const Mesh& mesh : GetSkeleton().Meshes()) DrawMesh(list, mesh, tint * GetColor());
}

} // namespace Engine
