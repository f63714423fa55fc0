/*
 * Starts and ends the effects that script lines name. The type found in the book's effect list
 * picks the route: an object on the stage, a hang effect, a shader on the cameras, a model that
 * stays for a short time, or a looping rain skeleton. Lasting effects are written to the story
 * state together with the stage, and Close takes them out of both, so the two must be changed in
 * step. A model effect is not recorded, and a fast-forward skips it.
 */
#include "game/interpreter/stage/NamedEffectCmds.h"

#include "engine/gfx/Camera.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {

namespace {

/// The kinds of the book's effect list. An empty kind is an effect object on the stage.
constexpr std::string_view Hang = "effect_hang";
constexpr std::string_view Model = "effect_model";
constexpr std::string_view Shader = "effect_shader";

// These names serve twice: as the type in the effect list and as the animation that Begin plays.
bool IsRain(std::string_view type) {
    return type == "Universal_rain_s" || type == "Universal_rain_m" || type == "Universal_rain_l";
}

/// Plays once over a second.
constexpr int ShaderSeconds = 1;

// Lets an effect appear where the camera has panned to; 0 without a scene camera.
float SceneCameraX() {
    const Ref<Camera> camera = Reading::Cameras().cameraScene;
    return camera ? camera->GetNode()->Position().x : 0;
}

void Close(const std::string& name) {
    StoryDataMgr& state = Reading::State();
    const std::string type = Reading::Resources().GetEffectType(name);
    // The state holds one shader and one hang effect, so closing either kind empties its slot
    // without comparing the name. Other effects are kept as a collection and are removed by name.
    if (type == Shader) {
        state.shaderEffect.clear();
        Reading::Cameras().StopEffect();
    } else if (type == Hang) {
        state.hangEffect.clear();
        Reading::Stage().LoadHangEffect(name, false);
    } else {
        state.removeEffect(name);
        Reading::Stage().UnloadEffect(name);
    }
}

std::optional<BookResListBuilder::Info> EffectRes(const std::string& name, const std::string& type) {
    // A hang effect names no resource to fetch here; every other type does.
    if (type == Hang) return std::nullopt;
    return Reading::Need(EStoryResType::Effect, Reading::Resources().EffectResName(name));
}

void CheckEffect(const BookScriptCmd& cmd, const std::string& name, const std::string& type) {
    // The object is really loaded, at x 0, to learn whether it exists. A shader only needs a
    // resource name in the list.
    if (type.empty() || type == Model) {
        if (!Reading::Stage().LoadEffect(name, 0)) cmd.LogError("effect not found:" + name);
    } else if (type == Shader && Reading::Resources().GetEffectResName(name).empty()) {
        cmd.LogError("effect not found:" + name);
    }
}

} // namespace

// Opening

std::string BookScriptCmd_Effect::Format() const {
    // A position of 0 is left out: "snow" gives "*+snow", and with position 1 "*+snow 1".
    return setPos == 0 ? Engine::Format("*+{0}", name) : Engine::Format("*+{0} {1}", name, setPos);
}

void BookScriptCmd_Effect::InitCmdList() {
    effType = Reading::Resources().GetEffectType(name);
    // Only a model effect queues steps, as it alone holds the story. Begin's unload callback sets
    // isComplete to end that wait.
    if (effType == Model) {
        AddClear();
        AddWaitingComplete();
    }
}

void BookScriptCmd_Effect::Begin() {
    // Must come first: the branches below read effType, which InitCmdList fills in.
    BookScriptWaitingCmd::Begin();
    StoryDataMgr& state = Reading::State();
    BookSceneMgr& stage = Reading::Stage();
    if (effType.empty()) {
        state.addEffect(name);
        // setPos works as a switch, not as a coordinate: with setPos 2 and the camera at x 3.5 the
        // effect goes to 3.5. Zero or less puts it at 0.
        stage.LoadEffect(name, setPos > 0 ? SceneCameraX() : 0);
    } else if (effType == Hang) {
        state.hangEffect = name;
        stage.LoadHangEffect(name, true);
    } else if (effType == Model) {
        // It holds the story until a tap, or for the three seconds that it stays.
        if (const Ref<Node> effect = stage.LoadEffect(name, 0)) effect->SetLocalPosition({SceneCameraX(), 0, 0});
        stage.DelayUnloadEffect(name, {this, [this] { isComplete = true; }});
    } else if (effType == Shader) {
        // The state keeps the name from the script, while the cameras get the resource name looked
        // up from it.
        state.shaderEffect = name;
        Reading::Cameras().ChangeEffect(Reading::Resources().GetEffectResName(name), ShaderSeconds);
    } else if (IsRain(effType)) {
        state.addEffect(name);
        const Ref<Node> effect = stage.LoadEffect(name, 0);
        const auto skeleton = effect ? effect->GetInChildren<SkeletonRenderer>(true) : Ref<SkeletonRenderer>();
        // The type is the animation's name, looped on track 0: "Universal_rain_s" plays the
        // animation of that name. Without a skeleton the object stays as it was loaded.
        if (skeleton && skeleton->HasSkeleton()) Guarded([&] { skeleton->Tracks().Set(0, effType, true); });
    }
}

// Asks the list for the type instead of reading effType, which may still be empty because
// InitCmdList has not run yet.
void BookScriptCmd_Effect::ImmediateDo() {
    // A model effect only ever lasted its three seconds.
    if (Reading::Resources().GetEffectType(name) == Model) return;
    BookScriptWaitingCmd::ImmediateDo();
}

std::optional<BookResListBuilder::Info> BookScriptCmd_Effect::FetchResInfo() {
    return EffectRes(name, Reading::Resources().GetEffectType(name));
}

void BookScriptCmd_Effect::CheckResExist() {
    CheckEffect(*this, name, Reading::Resources().GetEffectType(name));
}

// Closing

std::string BookScriptCmd_EffectClose::Format() const {
    return Engine::Format("*-{0}", name);
}

void BookScriptCmd_EffectClose::Begin() {
    // Close looks the type up itself, so this command needs neither steps nor a stored type.
    Close(name);
}

// Both

std::string BookScriptCmd_EffectOpenClose::Format() const {
    return Engine::Format("* -{0} +{1}", effName_One, effName_Two);
}

void BookScriptCmd_EffectOpenClose::InitCmdList() {
    effType_Two = Reading::Resources().GetEffectType(effName_Two);
    // Only the effect that starts can hold the story; the one that ends never does.
    if (effType_Two == Model) {
        AddClear();
        AddWaitingComplete();
    }
}

void BookScriptCmd_EffectOpenClose::Begin() {
    BookScriptWaitingCmd::Begin();
    // The old effect goes first. If both are hang effects, closing it afterwards would clear the
    // hangEffect that the new one had just stored.
    Close(effName_One);
    if (effType_Two.empty()) {
        Reading::State().addEffect(effName_Two);
        // This line has no position of its own, so the object goes to x 0.
        Reading::Stage().LoadEffect(effName_Two, 0);
    } else if (effType_Two == Hang) {
        Reading::State().hangEffect = effName_Two;
        Reading::Stage().LoadHangEffect(effName_Two, true);
    }
}

void BookScriptCmd_EffectOpenClose::ImmediateDo() {
    if (Reading::Resources().GetEffectType(effName_Two) == Model) return;
    BookScriptWaitingCmd::ImmediateDo();
}

std::optional<BookResListBuilder::Info> BookScriptCmd_EffectOpenClose::FetchResInfo() {
    // Looked up here as well, so that fetching does not depend on the line having begun.
    effType_Two = Reading::Resources().GetEffectType(effName_Two);
    return EffectRes(effName_Two, effType_Two);
}

void BookScriptCmd_EffectOpenClose::CheckResExist() {
    effType_Two = Reading::Resources().GetEffectType(effName_Two);
    CheckEffect(*this, effName_Two, effType_Two);
}

} // namespace Zandrel
