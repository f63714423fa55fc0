/*
 * Shows and hides the entrance to the ad-free offer on events from the reading screen. Init makes
 * the panel the current one, subscribes both events and hides it; PanelOnDisable must follow to
 * take the subscriptions back. A show event sets the seconds left, which UpdateAdFreeEntrance
 * counts down to the hiding. A click opens the offer's window.
 */
#include "game/ads/UIAdFreePanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Loop.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAdFreePanel)

namespace {

// The panel that last ran Init, shared by the static methods.
Ref<UIAdFreePanel> s_current;

} // namespace

Ref<UIAdFreePanel> UIAdFreePanel::Current() {
    return s_current;
}

bool UIAdFreePanel::IsWindowShown() {
    if (!s_current) return false;
    const Ref<UIWindow> window = s_current->GetNode()->GetInParents<UIWindow>();
    return window && window->IsVisible();
}

void UIAdFreePanel::OnCreated() {
    btnEntrance->onClick.Add(this, &UIAdFreePanel::OnClickItem);
}

void UIAdFreePanel::OnDestroyed() {
    // A newer panel may have taken the place before this one is destroyed, so only the panel's own
    // entry is cleared.
    if (s_current == this) s_current = nullptr;
}

void UIAdFreePanel::Init() {
    s_current = this;
    if (const auto events = EventComponent::Get()) {
        events->Subscribe(BookShowAdFreeEntranceEventArgs::EventId, {this, &UIAdFreePanel::OnShowEntrance}, true);
        events->Subscribe(BookHideAdFreeEntranceEventArgs::EventId, {this, &UIAdFreePanel::OnHideEntrance}, true);
    }
    SetShown(false);
}

void UIAdFreePanel::UpdateAdFreeEntrance() {
    // Shown with no time, it stays. The fixed step, not the frame's time: at a high frame rate it leaves sooner.
    if (mShowAdFreeEntranceSecond <= 0) return;
    // With a step of 0.02, half a second lasts about 25 calls.
    mShowAdFreeEntranceSecond -= Loop::FixedStep;
    if (mShowAdFreeEntranceSecond <= 0) SetShown(false);
}

void UIAdFreePanel::PanelOnDisable() {
    mShowAdFreeEntranceSecond = 0;
    if (const auto events = EventComponent::Get()) {
        events->Unsubscribe(BookShowAdFreeEntranceEventArgs::EventId, {this, &UIAdFreePanel::OnShowEntrance});
        events->Unsubscribe(BookHideAdFreeEntranceEventArgs::EventId, {this, &UIAdFreePanel::OnHideEntrance});
    }
}

bool UIAdFreePanel::IsShown() const {
    return OwnNode().IsActiveSelf();
}

Vec3 UIAdFreePanel::EntrancePosition() const {
    return btnEntrance->GetNode()->Position();
}

void UIAdFreePanel::OnShowEntrance(Ref<Object>, const GameEventArgs& args) {
    // The new time replaces what is left and is not added to it: 3 seconds asked for with 5 still
    // to run leave 3.
    mShowAdFreeEntranceSecond = static_cast<float>(args.As<BookShowAdFreeEntranceEventArgs>().mShowSecond);
    SetShown(true);
}

void UIAdFreePanel::OnHideEntrance(Ref<Object>, const GameEventArgs&) {
    // Without this reset an old countdown would go on behind the hidden entrance.
    mShowAdFreeEntranceSecond = 0;
    SetShown(false);
}

void UIAdFreePanel::OnClickItem() {
    LogicMgr::Get()->mAdFreeUILogic->ShowAdFreeWindow();
}

void UIAdFreePanel::SetShown(bool shown) {
    OwnNode().SetActive(shown);
}

} // namespace Zandrel
