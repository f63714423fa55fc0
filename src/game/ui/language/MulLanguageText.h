#pragma once

#include "game/config/Texts.h"
#include "game/ui/language/MulLanguagePictures.h"

namespace Zandrel {

/// Keeps the label on its node in the player's language, and outside the login scene in that language's font. A label
/// whose text is a key follows the language by itself; this adds the font and the change of case.
class MulLanguageText : public MulLanguageComponent {
public:
    /// `type` counts for this call only; later changes of language go by `textType`.
    void SetText(std::string key, EMulTextType type = EMulTextType::Normal, List<std::string> parameters = {});

protected:
    void OnCreated() override;
    void OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) override;

    virtual std::string CurrentFont() const;
    virtual std::string FontFor(const std::string& original, ELanguageType language) const;
    virtual void ApplyFont(const std::string& font);
    virtual void ApplyText(const std::string& text);

private:
    std::string LookUp(EMulTextType type) const;

    std::string m_slanguageKey;
    EMulTextType textType = EMulTextType::Normal;
    FIELDS(MulLanguageText, m_slanguageKey, textType)

    std::string m_originalFont;
    List<std::string> m_parameters;
};

/// The same for a label whose font is named as a font asset.
class MulLanguageSdfText : public MulLanguageText {
    std::string FontFor(const std::string& original, ELanguageType language) const override;
};

/// The same for a text in the world.
class MulLanguageSdfTextGame : public MulLanguageSdfText {
    std::string CurrentFont() const override;
    void ApplyFont(const std::string& font) override;
    void ApplyText(const std::string& text) override;
};

} // namespace Zandrel
