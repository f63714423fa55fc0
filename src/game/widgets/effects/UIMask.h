#pragma once

#include "engine/canvas/Graphic.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A guide's shade, with a hole over one element. Touches pass through the hole and nowhere else.
class UIMask : public Graphic {
public:
    /// Without one the shade is whole.
    void SetHollowOutArea(const Ref<Node>& area);
    /// Finds the hole now, as it does in every frame.
    void ForceUpdate();

protected:
    void BuildMesh(Mesh& mesh) override;
    bool ContainsPoint(Vec2 local) const override;

private:
    void OnFrame() override;

    OptionalRef<Node> m_HollowOutArea;
    FIELDS(UIMask, m_HollowOutArea)

    /// In the mask's own space.
    std::optional<Rect> m_hole;
};

} // namespace Zandrel
