#include "game/activities/floats/UILobbyNewFloatPanel.h"

#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/lobby/NewLobbyLogic.h"

namespace Zandrel {

REGISTER_COMPONENT(UILobbyNewFloatPanel)

void UILobbyNewFloatPanel::OnStarted() {
    iconList = content->GetAllInChildren<UILobbyFloatIcon>(true);
    ShowPanel();
}

void UILobbyNewFloatPanel::RefreshIconByType(LobbyFloatRedPointType type) {
    for (const auto& icon : iconList)
        if (type == LobbyFloatRedPointType::None || icon->GetIconType() == type) icon->RefreshIcon();
    RefreshColumn();
}

void UILobbyNewFloatPanel::ShowPanel() {
    RefreshIconByType(LobbyFloatRedPointType::None);
}

void UILobbyNewFloatPanel::RefreshColumn() {
    curActiveCount = 0;
    bool red = false;
    for (const auto& icon : iconList) {
        if (!icon->IsActive()) continue;
        ++curActiveCount;
        red = icon->RefreshRed() || red;
    }
    rootRedPoint->SetActive(red);
    content->SetActive(curActiveCount > 0);
}

} // namespace Zandrel
