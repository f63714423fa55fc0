#include "game/profile/UIProfileWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/platform/TATools.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/page/LoveItem.h"
#include "game/profile/page/UIProfileInfoPanel.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileWindow)

void UIProfileWindow::Show() {
    EventComponent& events = *EventComponent::Get();
    events.Subscribe(PlayerLevelUpdateEventArgs::EventId, {this, &UIProfileWindow::PlayerLevelUpdate});
    events.Subscribe(BookFavoriteEventArgs::EventId, {this, &UIProfileWindow::BookFavoriteEvent});
    if (!btnCloset->onClick.HasListeners()) btnCloset->onClick.Add(this, &UIProfileWindow::OnClickCloset);
    UIWindow::Show();
    m_UIProfileInfoPanel->ResetPanel();
    if (!m_bPanelsReady) {
        m_bPanelsReady = true;
        uiMyBooksPanel->InitPanel();
    }
    RefreshShow(true);
}

void UIProfileWindow::Hide() {
    UIWindow::Hide();
    WardrobeMgr::Get()->Hide();
    Unsubscribe();
}

void UIProfileWindow::OnDestroyed() {
    Unsubscribe();
}

void UIProfileWindow::Unsubscribe() {
    const auto events = EventComponent::Get();
    if (!events) return;
    events->Unsubscribe(PlayerLevelUpdateEventArgs::EventId, {this, &UIProfileWindow::PlayerLevelUpdate});
    events->Unsubscribe(BookFavoriteEventArgs::EventId, {this, &UIProfileWindow::BookFavoriteEvent});
}

void UIProfileWindow::RefreshShow(bool refreshLove) {
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
    RefreshHeadFrame();
    if (refreshLove) RefreshLove();
    RefreshUserInfoPanel();
    RefreshClosetValue();
    UpdateBookPanels();
}

void UIProfileWindow::RefreshHeadFrame() {
    m_UIProfileInfoPanel->RefreshHead();
}

void UIProfileWindow::RefreshLove() {
    loveItem->Refresh();
}

void UIProfileWindow::RefreshUserInfoPanel() {
    m_UIProfileInfoPanel->RefreshShow();
}

void UIProfileWindow::RefreshClosetValue() {
    txtClosetValue->SetLiteralText(std::to_string(LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerScore()));
}

void UIProfileWindow::UpdateBookPanels() {
    // Favourites and reading may have changed while the page was away.
    uiMyBooksPanel->RefreshPanel();
}

void UIProfileWindow::RefreshHeadFrameRedPoint() {
    m_UIProfileInfoPanel->RefreshRedPoint();
}

void UIProfileWindow::RefreshLikes() {
    loveItem->RefreshInfo();
}

void UIProfileWindow::OnClickCloset() {
    TATools::SendBtnClick("pf_wardrobe");
    WardrobeMgr::Get()->Enter(EWardrobeEnterSource::Profile);
}

void UIProfileWindow::PlayerLevelUpdate(Ref<Object>, const GameEventArgs&) {
    RefreshUserInfoPanel();
}

void UIProfileWindow::BookFavoriteEvent(Ref<Object>, const GameEventArgs&) {
    UpdateBookPanels();
}

} // namespace Zandrel
