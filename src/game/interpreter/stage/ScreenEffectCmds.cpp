/*
 * Turns script lines into stage effects: camera shakes, a light window, a tinted mask, blur, water
 * and the eyes. Shakes, mask and eyes queue steps in `InitCmdList`, while light and water act
 * straight from `Begin`; the blur does both. Light and mask alpha arrive in per cent and are
 * divided by 100 where they are used. The mask and eye commands share one stage mask, so opening
 * the eyes clears it too.
 */
#include "game/interpreter/stage/ScreenEffectCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/stage/EffectSteps.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/kernel/util/Util.h"
#include "game/reader/stage/BookCamera.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"

namespace Zandrel {

namespace {

/// The post effects that the blur and the water wave run.
constexpr std::string_view BlurEffect = "shader_drunk2";
constexpr std::string_view WaterEffect = "shader_watersurface";
// Stands in for a number of seconds; a water wave with a number below 1 falls back to it as well.
constexpr int UntilStopped = -1;
/// The story holds this long while the blur comes.
constexpr float BlurSeconds = 2;

using EShakeType = BookSubCmdShakeCamera::EShakeType;

} // namespace

// Shakes: one of 0.3 s, whatever the line's number

std::string BookScriptCmd_Shake::Format() const {
    return Engine::Format("*+shake({0})", count);
}

void BookScriptCmd_Shake::InitCmdList() {
    Add<BookSubCmdShakeCamera>(EShakeType::All);
}

std::string BookScriptCmd_ShakeV::Format() const {
    return Engine::Format("*+shake1({0})", count);
}

void BookScriptCmd_ShakeV::InitCmdList() {
    Add<BookSubCmdShakeCamera>(EShakeType::Vertical);
}

std::string BookScriptCmd_ShakeH::Format() const {
    return Engine::Format("*+shake2({0})", count);
}

void BookScriptCmd_ShakeH::InitCmdList() {
    Add<BookSubCmdShakeCamera>(EShakeType::Horizon);
}

// The light

std::string BookScriptCmd_LightBegin::Format() const {
    return Engine::Format("*+light({0}, {1})", Util::ColorToHex(color), alpha);
}

void BookScriptCmd_LightBegin::Begin() {
    BookScriptWaitingCmd::Begin();
    const auto light = UI::Get() ? UI::Get()->ShowWindow<UIStoryLightWindow>() : Ref<UIStoryLightWindow>();
    // The colour's own alpha and the line's strength go over as separate values; a strength of 40
    // arrives as 0.4.
    if (light) light->SetProperty(color.r, color.g, color.b, color.a, alpha / 100);
}

void BookScriptCmd_LightEnd::Begin() {
    BookScriptWaitingCmd::Begin();
    if (UI::Get()) UI::Get()->HideWindow<UIStoryLightWindow>();
}

// The stage mask

std::string BookScriptCmd_MaskBegin::Format() const {
    return Engine::Format("*+mask(0x{0}, {1})", Util::ColorToHex(color), alpha);
}

void BookScriptCmd_MaskBegin::InitCmdList() {
    Add<BookSubCmdSceneMaskShow>(color, alpha / 100);
}

void BookScriptCmd_MaskBegin::ImmediateDo() {
    // Making the step tints the mask; its fade is not replayed.
    BookScriptWaitingCmd::Begin();
}

void BookScriptCmd_MaskEnd::InitCmdList() {
    Add<BookSubCmdSceneMaskHide>();
}

void BookScriptCmd_MaskEnd::ImmediateDo() {
    // A temporary step will do, as its immediate form is called directly and nothing is queued.
    BookSubCmdSceneMaskHide().ImmediateDo();
}

// Blur and water

void BookScriptCmd_VagueBegin::Begin() {
    // Started before the base sets up the steps, so the wait of two seconds covers the blur coming
    // in.
    Reading::Cameras().ChangeEffect(std::string(BlurEffect), UntilStopped);
    BookScriptWaitingCmd::Begin();
}

void BookScriptCmd_VagueBegin::InitCmdList() {
    Add<BookSubCmdWaitForSeconds>(BlurSeconds);
}

void BookScriptCmd_VagueEnd::Begin() {
    BookScriptWaitingCmd::Begin();
    // Takes no effect name, so the call is not tied to the blur that `BookScriptCmd_VagueBegin`
    // started.
    Reading::Cameras().StopEffect();
}

std::string BookScriptCmd_WaterWave::Format() const {
    return Engine::Format("*+waterwave({0})", number);
}

void BookScriptCmd_WaterWave::Begin() {
    // A number of 3 asks for 3 seconds; 0 or a negative number asks for -1. No step is queued, so
    // nothing here waits for the wave to end.
    Reading::Cameras().ChangeEffect(std::string(WaterEffect), number >= 1 ? number : UntilStopped);
}

std::string BookScriptCmd_Sweep::Format() const {
    return Engine::Format("*+sweep({0})", count);
}

// The eyes

void BookScriptCmd_CloseEye::InitCmdList() {
    AddClear();
    Add<BookSubCmdCloseEye>();
}

void BookScriptCmd_OpenEye::InitCmdList() {
    AddClear();
    // The mask goes before the eyes open, or they would open on a stage that is still covered.
    Add<BookSubCmdSceneMaskHide>();
    Add<BookSubCmdOpenEye>(number);
}

void BookScriptCmd_OpenEye::ImmediateDo() {
    BookSubCmdSceneMaskHide().ImmediateDo();
}

} // namespace Zandrel
