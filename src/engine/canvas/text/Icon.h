#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// The name of a glyph of the icon font. A template with an unknown one does not load.
struct IconName {
    std::string text;
};
bool ParseValue(std::string_view text, IconName& value);

/// One glyph of the icon font, as large as fits the node's rectangle, in the graphic's colour.
///
///     <Icon icon="arrow_back" size="64"/>
class Icon : public Graphic, public ILayoutSource {
public:
    /// What it asks of a layout.
    static constexpr float NaturalSize = 56;

    Icon() : Graphic(false) {}

    static bool Exists(std::string_view name);
    const std::string& Name() const { return m_icon.text; }
    /// An empty name shows nothing; an unknown one throws.
    void SetIcon(std::string_view name);

    SizeHint Measure(int axis) override { return {.preferred = NaturalSize, .rigid = true}; }
    ELayoutRank LayoutRank() const override { return ELayoutRank::Picture; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    IconName m_icon;
    FIELDS(Icon, m_icon)
};

} // namespace Engine
