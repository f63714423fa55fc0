#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

// Looks for the label on their node. They set the label's own settings, so it measures as it is drawn.

class OutLineTool : public Component {
public:
    Color OutlineColor() const;
    void SetOutlineColor(Color color);
    int OutlineWidth() const;
    void SetOutlineWidth(int width);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void RefreshOutline();

    Color m_OutlineColor;
    int m_OutlineWidth = 1;
    FIELDS(OutLineTool, m_OutlineColor, m_OutlineWidth)
};

enum class GradientDirection { Vertical, Horizontal, LeftUpToRightDown, LeftDownToRightUp };
ENUM_NAMES(GradientDirection, Vertical, Horizontal, LeftUpToRightDown, LeftDownToRightUp)

/// Two colours across each glyph, in place of the label's own.
class TextGradient : public Component {
public:
    /// Throws for a direction that is none of the four, and changes nothing then.
    void SetGradient(Color start, Color end, GradientDirection way = GradientDirection::Vertical);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Apply();

    Color startColor = Color::White();
    Color endColor = Color::Black();
    GradientDirection direction = GradientDirection::Vertical;
    FIELDS(TextGradient, startColor, endColor, direction)

    Color m_labelColor;
};

/// More room between the letters.
class TextSpacing : public Component {
    void OnActivated() override;
    void OnDeactivated() override;

    float _textSpacing = 1;
    FIELDS(TextSpacing, _textSpacing)
};

} // namespace Zandrel
