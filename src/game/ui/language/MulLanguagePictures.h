#pragma once

#include "game/kernel/Prelude.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {

/// The base of what keeps one element of a window in the player's language: at its creation and at every change.
class MulLanguageComponent : public Component {
protected:
    void OnCreated() override;
    virtual void OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) = 0;
};

/// Swaps the sprite of its node's image for the one whose name ends in the language's suffix, or else in "_en".
class MulLanguageImage : public MulLanguageComponent {
    void OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) override;

    bool mSetNativeSize = true;
    EAtlasType m_atlasType = EAtlasType::MulLanguage;
    FIELDS(MulLanguageImage, mSetNativeSize, m_atlasType)
};

/// The same for pictures that are single files of the internal root.
class MulLanguageFilePicture : public MulLanguageComponent {
public:
    static constexpr std::string_view PATHROOT = "System/Texture/MulLanguage/";

protected:
    /// Empty when there is none, not even in English; that is logged, beginning with `complaint`.
    static Shared<Texture> FindInLanguage(const std::string& name, ELanguageType language, std::string_view complaint);

    bool mSetNativeSize = true;
    FIELDS(MulLanguageFilePicture, mSetNativeSize)
};

class MulLanguageImage_Texture : public MulLanguageFilePicture {
    void OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) override;
};

class MulLanguageRawImage : public MulLanguageFilePicture {
    void OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) override;
};

} // namespace Zandrel
