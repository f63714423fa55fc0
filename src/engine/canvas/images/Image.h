#pragma once

#include "engine/canvas/images/Picture.h"

namespace Engine {

/// `Auto` is sliced for a sprite with a border and simple for any other.
enum class EImageType { Auto, Simple, Sliced };
ENUM_NAMES(EImageType, Auto, Simple, Sliced)

/// From where a partly filled image grows. The radial ones start at `fillAngle`.
enum class EFillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
ENUM_NAMES(EFillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise)

/// A sprite, or without one a plain rectangle of its colour. Created with a sprite and no size at all, it takes the
/// native one.
class Image : public Picture {
public:
    ~Image() override;

    const Shared<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Shared<Sprite> sprite);
    EImageType Type() const { return m_type; }
    void SetType(EImageType type);
    /// Canvas units for each pixel of a sliced sprite's border.
    void SetBorderScale(float scale) { Change(m_borderScale, scale); }

    /// The share of the image that shows, from 0 to 1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }
    void SetFillMethod(EFillMethod method) { Change(m_fillMethod, method); }
    /// Degrees clockwise from the top.
    void SetFillAngle(float degrees) { Change(m_fillAngle, degrees); }

    Vec2 NativeSize() const override;
    SizeHint Measure(int axis) override;

protected:
    void OnCreated() override;
    void BuildMesh(Mesh& mesh) override;

private:
    bool IsSliced() const;

    Shared<Sprite> m_sprite;
    EImageType m_type = EImageType::Auto;
    float m_borderScale = 1;
    bool m_fillCenter = true;
    float m_fillAmount = 1;
    EFillMethod m_fillMethod = EFillMethod::FromLeft;
    float m_fillAngle = 0;
    FIELDS(Image, m_sprite, m_type, m_borderScale, m_fillCenter, m_fillAmount, m_fillMethod, m_fillAngle)
};

} // namespace Engine
