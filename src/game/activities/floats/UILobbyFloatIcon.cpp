/*
 * Holds what the home page's floating icons share, and the limit task's icon. On creation the base
 * has the derived class name its type, then routes taps to that class's `OnClickIcon`. The limit
 * task's icon takes its task from the player's data on a refresh and updates the time left every
 * frame.
 */
#include "game/activities/floats/UILobbyFloatIcon.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/widgets/buttons/ButtonAnim.h"

namespace Zandrel {

REGISTER_COMPONENT(UILobbyFloatLimitTaskIcon)

void UILobbyFloatIcon::OnCreated() {
    // Called here and not from a constructor, where a virtual call would not reach the derived
    // class.
    InitType();
    btnAnim = OwnNode().Get<ButtonAnim>();
    if (const auto button = OwnNode().Get<Button>()) button->onClick.Add(this, &UILobbyFloatIcon::OnClickIcon);
}

bool UILobbyFloatIcon::IsActive() const {
    return OwnNode().IsActive();
}

float UILobbyFloatIcon::GetHeight() {
    // Zero stands for not yet read. Once a height is kept, a later change of the rectangle is not
    // seen.
    if (height == 0) height = OwnNode().Size().y;
    return height;
}

void UILobbyFloatIcon::SetBtnLocalAnim(Vec3 scale) {
    if (btnAnim) btnAnim->SetTransScale(scale);
}

void UILobbyFloatLimitTaskIcon::InitType() {
    iconType = LobbyFloatRedPointType::LimitTask;
}

void UILobbyFloatLimitTaskIcon::RefreshIcon() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    const bool shown = tasks && tasks->IsShowFloatingPanel();
    OwnNode().SetActive(shown);
    if (!shown) return;
    canvas->SetAlpha(1);
    curLimitTask = UserData().curLimitTask;
    configLimitTask = Config::Get()->limit_time_task->Find(curLimitTask->id);
    // Fills in the time at once, so that the icon does not show an old one until the next frame.
    OnFrame();
}

void UILobbyFloatLimitTaskIcon::OnFrame() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!curLimitTask || !tasks) return;
    // An empty answer leaves the last time standing.
    if (const std::string left = tasks->TimeLeftText(*curLimitTask); !left.empty()) txtTime->SetLiteralText(left);
}

void UILobbyFloatLimitTaskIcon::OnClickIcon() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!tasks || !curLimitTask) return;
    // The lobby logic refreshes the icon after the tap is dealt with, since a claim can change
    // whether it still shows.
    tasks->OnClickFloating(
        {this, [] { LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::LimitTask); }});
}

void UILobbyFloatLimitTaskIcon::HideCanvasAnim() {
    // A fade-in still running would raise the alpha again after it is set to 0.
    Tweens::Kill(canvas);
    canvas->SetAlpha(0);
    particleObj->SetAlpha(0);
}

void UILobbyFloatLimitTaskIcon::ShowCanvasAnim() {
    Tweens::Fade(canvas, 1, FadeSeconds);
}

} // namespace Zandrel
