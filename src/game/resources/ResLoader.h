#pragma once

#include "game/resources/ResourceTypes.h"

namespace Engine {
struct SceneLoad;
}

namespace Zandrel {
class FileSystem;
enum class ELanguageType;
} // namespace Zandrel

namespace Zandrel {

/// The one way to load a resource by its name, and to make and destroy what templates describe. A name is looked for
/// in the roots, in their order, and then among the built-in assets. What is missing comes back empty, without a log,
/// but for a picture: one that no root and no built-in asset holds is logged as an error, unless it is only looked
/// for, and so is the English edition of a picture that shows where the player's language has an edition of its own.
class ResLoader {
public:
    // Instances

    /// The node of the scene's start-up object.
    static Ref<Node> DefaultSlot();
    /// With `reset`, at its parent's origin, unscaled and unturned. An instance of a template tagged "Cache" is always
    /// reset, and may be one that was destroyed earlier in this scene.
    static Ref<Node> LoadInstance(const Shared<Template>& blueprint, const Ref<Node>& par, bool reset = true);
    static Ref<Node> LoadInstance(const Shared<Template>& blueprint);
    /// Without a parent this one makes a root, where the others use the default slot.
    template <class T>
    static Ref<T> LoadInstance(const Shared<Template>& blueprint, const Ref<Node>& par = {}, bool reset = true) {
        const Ref<Node> instance = LoadInstance(blueprint, par, reset);
        return instance ? instance->Get<T>() : Ref<T>();
    }
    static Ref<Node> LoadFromAll(const std::string& assetName, const Ref<Node>& slot);
    static Ref<Node> LoadFromAll(const std::string& assetName, bool reset = true);
    template <class T>
    static Ref<T> LoadFromAll(const std::string& assetName, const Ref<Node>& slot = DefaultSlot()) {
        return LoadInstance<T>(LoadBlueprint(assetName), slot);
    }
    /// A node tagged "Cache" is parked instead, or left alone if this scene's cache did not hand it out.
    static void DestroyObject(const Ref<Node>& obj);
    static void DestroyObjectImmediatly(const Ref<Node>& obj);

    // Assets

    static Shared<Template> LoadBlueprint(const std::string& fileName);
    static Shared<TextAsset> LoadText(const std::string& fileName);
    static Shared<Texture> LoadTexture(const std::string& fileName);
    /// As LoadTexture and LoadSprite, without a word when it is missing: for a caller that then tries another name.
    static Shared<Texture> FindTexture(const std::string& fileName);
    static Shared<Sprite> FindSprite(const std::string& fileName);
    /// The names that the edition in that language of an English picture may have by the game's rules: "fr/name_fr"
    /// beside "name", "fr/name_fr" and "fr/name_en_fr" beside "name_en", and "fr/name_fr" in place of "en/name_en".
    /// None for a language that shows the English pictures, nor for the name of another language's picture.
    static List<std::string> LanguageEditionsOf(std::string_view englishName, ELanguageType language);
    static Shared<Material> LoadMaterial(const std::string& fileName);
    static Shared<AudioClip> LoadAudioClip(const std::string& fileName);
    static Shared<FontAsset> LoadFont(const std::string& fileName);
    static Shared<FontAsset> LoadTMPFont(const std::string& fileName);
    static Shared<Sprite> LoadSprite(const std::string& fileName);
    static Shared<Atlas> LoadSpriteAtlas(const std::string& fileName);
    /// Each from that root alone.
    static Shared<Atlas> LoadSpriteAtlasInternal(const std::string& fileName);
    static Shared<Atlas> LoadSpriteAtlasFromStatic(const std::string& fileName);
    /// A patch script, decrypted; one that does not decrypt comes as it is. The first root whose folder has the
    /// script's bundle answers, and only when the bundle has the digest that the root's list gives it and, with a
    /// public key in the setting "patchPublicKey", the script's signature holds. Otherwise an error is logged and the
    /// answer is none, as it is when no root has the script.
    static std::optional<std::string> LoadLua(const std::string& fileName);
    /// The setting, and the asset beside a script that holds Base64 of its Ed25519 signature.
    static constexpr std::string_view PatchKeySetting = "patchPublicKey";
    static constexpr std::string_view SignatureEnding = ".sig";

    // Pictures that may have to be downloaded first. One that is present shows before the call returns.

    static void LoadUIRawImage(const std::string& fileName, const Ref<RawImage>& rawImage);
    static void LoadLobbyUIRawImage(const std::string& fileName, const Ref<RawImage>& rawImage);
    /// Calls back once the disk root has the file, or has failed to get it.
    static void LoadUIRawImage(const std::string& fileName, Action<const std::string&> callBack);

    // Scenes

    /// Does nothing for the scene that is running, unless `ignoreCurrentScene`.
    static void LoadScene(std::string_view name, bool ignoreCurrentScene = false);
    static void LoadLogin();
    static Shared<SceneLoad> LoadSceneAsync(std::string_view name);
    /// Remembers the three values and goes to the login scene.
    static void LoadSceneWithLoading(std::string name, int index, std::string msg);
    /// Each replaces the reading scene's manager, if there is one.
    static void LoadBookReader();
    static void LoadBookParser();

    static inline std::string loadingSceneName;
    static inline std::string loadingMsg;
    static inline int loadingIndex = 0;

private:
    static void ReplaceReader(const std::string& assetName);
    /// The stored text of the script in the bundle file at `path`, when it passes the checks.
    static std::optional<std::string> CheckedScript(const FileSystem& root, const std::string& path,
                                                    const std::string& assetName);
};

/// Two components without behaviour, for templates.
class ResUploadMgr : public Component {};

class SceneAssetList : public Component {
public:
    List<std::string> assetList;
    FIELDS(SceneAssetList, assetList)
};

} // namespace Zandrel
