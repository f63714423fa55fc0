#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Translation.h"

namespace Engine {

/// Text in the world, set in the node's rectangle; in one of no size it is aligned on the pivot and never wraps.
/// Sizes count in pixels, a hundred to a world unit, as a sprite's do. A text that begins with "^" is a key.
class TextRenderer : public Renderer, private TranslatedText {
public:
    static constexpr float PixelsPerUnit = 100;

    /// As shown: translated and filled in.
    std::string Text() const;
    template <class... Args>
    void SetText(std::string_view textOrKey, const Args&... args) {
        KeepArguments({FormatArg(args)...});
        m_literal = false;
        Change(m_text, std::string(textOrKey));
    }
    /// Never taken as a key or as markup.
    void SetLiteralText(std::string_view text);

    const std::string& FontName() const { return m_font; }
    void SetFont(const std::string& name) { Change(m_font, name); }
    void SetFontSize(float size) { Change(m_fontSize, size); }
    void SetAlign(EAlignment align) { Change(m_align, align); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Change(m_color, color); }
    void SetOutline(Color color, float width);
    /// In pixels.
    TextLayout ComputeLayout() const;

    void Draw(DrawList& list) override;

protected:
    void OnRectChanged() override { Invalidate(); }

private:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        Invalidate();
    }
    void Invalidate();
    void OnLanguageChanged() override { Invalidate(); }

    std::string m_text;
    bool m_literal = false;
    std::string m_font = "sans";
    float m_fontSize = 40;
    EAlignment m_align = EAlignment::Center;
    bool m_bestFit = false;
    Color m_color;
    Color m_outlineColor = Color::Black();
    float m_outlineWidth = 0;
    FIELDS(TextRenderer, m_text, m_literal, m_font, m_fontSize, m_align, m_bestFit, m_color, m_outlineColor,
           m_outlineWidth)

    Mesh m_mesh;
    bool m_stale = true;
};

} // namespace Engine
