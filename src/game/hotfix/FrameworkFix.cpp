/*
 * Boots the patch scripts: Create makes the component from its template, and its start opens the
 * script environment, binds the tools and runs the main script.
 */
#include "game/hotfix/FrameworkFix.h"

#include "engine/patch/DebugInfo.h"
#include "engine/patch/Scripts.h"
#include "engine/templates/Template.h"
#include "game/hotfix/LuaResLoader.h"
#include "game/hotfix/MethodExeTool.h"
#include "game/kernel/DataGameParam.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(FrameworkFix)

Ref<FrameworkFix> FrameworkFix::Create() {
    const Shared<Template> blueprint = Assets::LoadBuiltIn<Template>(TemplatePath);
    return blueprint->Instantiate<FrameworkFix>();
}

// The version is joined on without a separator, so version 7 gives "7Hotfix/Main.lua/Main.lua".
std::string FrameworkFix::ScriptName() {
    return Concat(DataGameParam::BUNDLE_VERSION_NUMBER, "Hotfix/Main.lua/Main.lua");
}

// The order matters: binding needs an open environment, and the script may call the tools as soon
// as it runs. With no script the environment stays open, tools bound.
void FrameworkFix::StartPatches() {
    Patch::DebugInfo::SetNamespace("Zandrel");
    Patch::Scripts::Open();
    LuaResLoader::Bind();
    MethodExeTool::Bind();
    const std::optional<std::string> script = ResLoader::LoadLua(ScriptName());
    if (!script) return;
    Patch::Scripts::Run(*script, std::string(ChunkName));
}

void FrameworkFix::OnStarted() {
    StartPatches();
}

} // namespace Zandrel
