#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// How a picture meets a rectangle of another shape: distorted, whole with room to spare, or cropped.
enum class EScaleMode { Stretch, KeepAspect, Cover };
ENUM_NAMES(EScaleMode, Stretch, KeepAspect, Cover)

/// What `Image` and `RawImage` have in common. In a layout a picture without a size of its own takes its native one,
/// or with `KeepAspect` or `Cover` the height that suits its width.
class Picture : public Graphic, public ILayoutSource {
public:
    EScaleMode ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(EScaleMode mode);
    /// Rounds the corners; a large one gives a disc.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Show(m_radius, radius); }

    /// In canvas units; zero while there is nothing to show.
    virtual Vec2 NativeSize() const = 0;
    /// Gives the node that size, and draws its anchors together.
    void SetNativeSize();

    SizeHint Measure(int axis) override;
    ELayoutRank LayoutRank() const override { return ELayoutRank::Picture; }
    void Draw(DrawList& list, Color tint) override;

protected:
    /// Where the picture goes in the node, and the part of `uv` that shows there.
    Rect ShownRect() const;
    Rect ShownUv(const Rect& uv) const;
    /// To be called after the picture was swapped.
    void NativeSizeChanged();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    EScaleMode m_scaleMode = EScaleMode::Stretch;
    float m_radius = 0;
    FIELDS(Picture, m_scaleMode, m_radius)
};

} // namespace Engine
