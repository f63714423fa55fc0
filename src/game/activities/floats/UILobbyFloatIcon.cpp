#include "game/activities/floats/UILobbyFloatIcon.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

REGISTER_COMPONENT(UILobbyFloatLimitTaskIcon)
REGISTER_COMPONENT(UILobbyFloatIdleIcon)

void UILobbyFloatIcon::OnCreated() {
    InitType();
    if (const auto button = OwnNode().Get<Button>()) button->onClick.Add(this, &UILobbyFloatIcon::OnClickIcon);
}

bool UILobbyFloatIcon::IsActive() const {
    return OwnNode().IsActive();
}

void UILobbyFloatLimitTaskIcon::InitType() {
    iconType = LobbyFloatRedPointType::LimitTask;
}

void UILobbyFloatLimitTaskIcon::RefreshIcon() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    const bool shown = tasks && tasks->IsShowFloatingPanel();
    OwnNode().SetActive(shown);
    curLimitTask = shown ? UserData().curLimitTask : nullptr;
    OnFrame();
}

void UILobbyFloatLimitTaskIcon::OnFrame() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!curLimitTask || !tasks) return;
    if (const std::string left = tasks->TimeLeftText(*curLimitTask); !left.empty()) txtTime->SetLiteralText(left);
}

void UILobbyFloatLimitTaskIcon::OnClickIcon() {
    if (const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic) tasks->OnClickFloating();
}

void UILobbyFloatIdleIcon::InitType() {
    iconType = LobbyFloatRedPointType(kind);
}

void UILobbyFloatIdleIcon::RefreshIcon() {
    // TODO(events), TODO(shop), TODO(social), TODO(wardrobe): the online-time, bonus-reward, gift, accumulated-charge,
    // chat-room and wardrobe icons, each shown while its feature offers it.
    OwnNode().SetActive(false);
}

} // namespace Zandrel
