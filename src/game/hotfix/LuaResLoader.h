#pragma once

#include "game/resources/ResourceTypes.h"

namespace Engine {
struct SceneLoad;
}

namespace Zandrel {

/// The loading operations offered to patch scripts, each passed on to `ResLoader`. The game itself does not call
/// them. Scripts name templates and assets by their resource names.
class LuaResLoader {
public:
    static LuaResLoader& instance();

    /// Transform reset.
    Ref<Node> LoadInstance(const Shared<Template>& blueprint, const Ref<Node>& parent);
    Ref<Node> LoadInstance(const Shared<Template>& blueprint);
    void DestroyObject(const Ref<Node>& obj);
    /// Under the default slot, or the one given.
    Ref<Node> LoadFromAll(const std::string& assetName);
    Ref<Node> LoadFromAll(const std::string& assetName, const Ref<Node>& slot);
    Shared<TextAsset> LoadText(const std::string& fileName);
    Shared<Texture> LoadTexture(const std::string& fileName);
    Shared<Material> LoadMaterial(const std::string& fileName);
    /// Nothing when it is the scene that is running.
    void LoadScene(const std::string& sceneName);
    Shared<SceneLoad> LoadSceneAsync(const std::string& sceneName);
    /// Behind the first loading window, with the message.
    void LoadSceneWithLoading(const std::string& sceneName, const std::string& msg);

    /// Makes the operations the script table `LuaResLoader` of the open environment. Templates are given by name;
    /// a texture or material answers whether it was found, a scene load whether it started.
    static void Bind();
};

} // namespace Zandrel
