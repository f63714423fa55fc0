#include "game/resources/AtlasLoader.h"

#include "engine/gfx/Atlas.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

/// Templates name the English pictures of the atlas that has one for each language; their components turn them.
constexpr std::string_view LanguagesAtlas = "ui_mulLanguage";

/// The engine also asks with the folder of a picture's path, and for the built-in atlases, which it finds by itself.
Shared<Atlas> Provide(std::string_view name) {
    if (name == LanguagesAtlas && UIAtlasMgr::Get())
        return UIAtlasMgr::Get()->GetSpriteAtlasByType(EAtlasType::MulLanguage, ELanguageType::EN);
    Shared<Atlas> answer;
    if (UIAtlasMgr::Get() && !Strings::Contains(name, "/") && !Assets::HasBuiltIn(Atlas::Kind, Concat("Atlas/", name)))
        AtlasLoader::RequestAtlas(name, {Owner::None(), [&answer](Shared<Atlas> atlas) { answer = atlas; }});
    return answer;
}

} // namespace

void AtlasLoader::RequestAtlas(std::string_view tag, const Action<Shared<Atlas>>& callback) {
    if (const Shared<Atlas> atlas = UIAtlasMgr::Get()->GetSpriteAtlasByName(tag))
        callback(atlas);
    else
        Log::Error("atlas not found{}", tag);
}

// At once: a template takes its sprites when it is first used, and does not ask again.
void AtlasLoader::OnActivated() {
    Atlas::SetProvider(Provide);
}

void AtlasLoader::OnDeactivated() {
    Atlas::SetProvider({});
}

} // namespace Zandrel
