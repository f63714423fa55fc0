/*
 * Gives patch scripts access to the game's resource loader. Bind registers each tool by name; its
 * lambda checks and converts the script's arguments, calls the matching method, which forwards to
 * ResLoader, and turns the result into a script value. Nodes go back as handles and text as a
 * string, while textures, materials and scene loads are answered only with whether they came.
 */
#include "game/hotfix/LuaResLoader.h"

#include "engine/patch/Scripts.h"
#include "engine/scene/Scenes.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

using Patch::ScriptArgs, Patch::ScriptValue;
using Patch::ScriptArg::Handle, Patch::ScriptArg::Has, Patch::ScriptArg::Text;

/// The loading window that scene changes from scripts show.
constexpr int LoadingWindowIndex = 0;

// An absent object passes through as null, but a handle to something other than a node throws.
// Positions count from 0 and the message from 1, so `at` 1 is reported as argument 2.
Ref<Node> NodeOf(const ScriptArgs& args, std::size_t at) {
    const Ref<Object> handle = Handle(args, at);
    const Ref<Node> node = handle.As<Node>();
    if (handle && !node) throw Error(Format("argument {} must be a scene object", at + 1));
    return node;
}

// Scripts name a template instead of holding one. An unknown name throws here, so LoadInstance is
// never given null by a script.
Shared<Template> TemplateOf(const ScriptArgs& args, std::size_t at) {
    const std::string name = Text(args, at);
    const Shared<Template> blueprint = ResLoader::LoadBlueprint(name);
    if (!blueprint) throw Error(Format("there is no template {}", name));
    return blueprint;
}

// Script values carry objects under the base type, so the node is converted first; NodeOf casts it
// back when a script returns it.
ScriptValue Answer(const Ref<Node>& node) {
    return Ref<Object>(node);
}

} // namespace

// Made on first use and kept until the program ends, so the lambdas in Bind can hold a reference
// to it.
LuaResLoader& LuaResLoader::instance() {
    static LuaResLoader made;
    return made;
}

Ref<Node> LuaResLoader::LoadInstance(const Shared<Template>& blueprint, const Ref<Node>& parent) {
    return ResLoader::LoadInstance(blueprint, parent, true);
}

Ref<Node> LuaResLoader::LoadInstance(const Shared<Template>& blueprint) {
    return ResLoader::LoadInstance(blueprint);
}

void LuaResLoader::DestroyObject(const Ref<Node>& obj) {
    ResLoader::DestroyObject(obj);
}

Ref<Node> LuaResLoader::LoadFromAll(const std::string& assetName) {
    return ResLoader::LoadFromAll(assetName);
}

Ref<Node> LuaResLoader::LoadFromAll(const std::string& assetName, const Ref<Node>& slot) {
    return ResLoader::LoadFromAll(assetName, slot);
}

Shared<TextAsset> LuaResLoader::LoadText(const std::string& fileName) {
    return ResLoader::LoadText(fileName);
}

Shared<Texture> LuaResLoader::LoadTexture(const std::string& fileName) {
    return ResLoader::LoadTexture(fileName);
}

Shared<Material> LuaResLoader::LoadMaterial(const std::string& fileName) {
    return ResLoader::LoadMaterial(fileName);
}

void LuaResLoader::LoadScene(const std::string& sceneName) {
    ResLoader::LoadScene(sceneName, false);
}

Shared<SceneLoad> LuaResLoader::LoadSceneAsync(const std::string& sceneName) {
    return ResLoader::LoadSceneAsync(sceneName);
}

void LuaResLoader::LoadSceneWithLoading(const std::string& sceneName, const std::string& msg) {
    ResLoader::LoadSceneWithLoading(sceneName, LoadingWindowIndex, msg);
}

void LuaResLoader::Bind() {
    using Patch::Scripts::Bind;
    LuaResLoader& tools = instance();
    // A second argument, the parent, picks the overload; without one the instance is made with no
    // parent given.
    Bind("LuaResLoader", "LoadInstance", [&tools](const ScriptArgs& args) {
        return Answer(Has(args, 1) ? tools.LoadInstance(TemplateOf(args, 0), NodeOf(args, 1))
                                   : tools.LoadInstance(TemplateOf(args, 0)));
    });
    // Tools without a result answer with an empty value.
    Bind("LuaResLoader", "DestroyObject", [&tools](const ScriptArgs& args) {
        tools.DestroyObject(NodeOf(args, 0));
        return ScriptValue();
    });
    Bind("LuaResLoader", "LoadFromAll", [&tools](const ScriptArgs& args) {
        return Answer(Has(args, 1) ? tools.LoadFromAll(Text(args, 0), NodeOf(args, 1))
                                   : tools.LoadFromAll(Text(args, 0)));
    });
    // The script gets the text itself, or an empty value when there is no such file, so an empty
    // file and a missing one stay distinct.
    Bind("LuaResLoader", "LoadText", [&tools](const ScriptArgs& args) {
        const Shared<TextAsset> text = tools.LoadText(Text(args, 0));
        return text ? ScriptValue(text->text) : ScriptValue();
    });
    // Only a yes or no goes back: the texture is let go of here as the call ends, and the script
    // gets no handle to it.
    Bind("LuaResLoader", "LoadTexture",
         [&tools](const ScriptArgs& args) { return ScriptValue(bool(tools.LoadTexture(Text(args, 0)))); });
    Bind("LuaResLoader", "LoadMaterial",
         [&tools](const ScriptArgs& args) { return ScriptValue(bool(tools.LoadMaterial(Text(args, 0)))); });
    Bind("LuaResLoader", "LoadScene", [&tools](const ScriptArgs& args) {
        tools.LoadScene(Text(args, 0));
        return ScriptValue();
    });
    // The load's own object is not passed on, so a script learns that a load was made but cannot
    // follow its progress.
    Bind("LuaResLoader", "LoadSceneAsync",
         [&tools](const ScriptArgs& args) { return ScriptValue(bool(tools.LoadSceneAsync(Text(args, 0)))); });
    Bind("LuaResLoader", "LoadSceneWithLoading", [&tools](const ScriptArgs& args) {
        // The message is optional and empty when left out.
        tools.LoadSceneWithLoading(Text(args, 0), Has(args, 1) ? Text(args, 1) : std::string());
        return ScriptValue();
    });
}

} // namespace Zandrel
