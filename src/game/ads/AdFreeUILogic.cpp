/*
 * Turns the data logic's choice into something on screen. CheckAdFreePrivilegeShow opens a pop-up
 * window or fires the entrance event, CheckFloatingByCloseAdFreeAfter fires the same event once
 * the last pop-up is done, and ShowAdFreeWindow opens the configured window from the entrance.
 */
#include "game/ads/AdFreeUILogic.h"

#include "game/ads/AdFreeDataLogic.h"
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/ads/adfree/UIAdFreeVipWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

// Dereferenced unchecked, so the LogicMgr and its data logic must exist before any method here
// runs.
AdFreeDataLogic& Data() {
    return *LogicMgr::Get()->mAdFreeDataLogic;
}

void ShowEntrance(const Ref<Object>& sender, int seconds) {
    if (const auto events = EventComponent::Get())
        events->Fire(sender, BookShowAdFreeEntranceEventArgs::Create(seconds));
}

} // namespace

void AdFreeUILogic::CheckAdFreePrivilegeShow() {
    const auto ui = UI::Get();
    // Asking for the type also counts the ad, so it is asked exactly once here, and the ad counts
    // even when there is no UI to show a window.
    switch (Data().GetAdFreePrivilegeShowType()) {
        case EAdFreeWindowType::VIP:
            if (ui) ui->GetWindow<UIAdFreeVipWindow>()->ShowWindow(EVipAdFreeOpenType::VipAdFreePopup);
            break;
        case EAdFreeWindowType::NORMAL:
            if (ui)
                ui->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalAdFreePopup,
                                                                      EVipAdFreeOpenType::None);
            break;
        case EAdFreeWindowType::FLOATING: ShowEntrance(this, Data().GetFloatingShowSecond()); break;
        case EAdFreeWindowType::UNDEFINED: break;
    }
}

bool AdFreeUILogic::CheckFloatingByCloseAdFreeAfter() {
    if (!Data().CheckFloatingByCloseAdFreeAfter()) return false;
    ShowEntrance(this, Data().GetFloatingShowSecond());
    return true;
}

void AdFreeUILogic::ShowAdFreeWindow() {
    const auto ui = UI::Get();
    if (!ui) return;
    // This reads the configured type, not the type due for the next ad, so a tap counts nothing.
    // Any type other than NORMAL or VIP opens no window.
    if (Data().GetWindowType() == EAdFreeWindowType::NORMAL)
        ui->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalAdFreeFloating,
                                                              EVipAdFreeOpenType::None);
    else if (Data().GetWindowType() == EAdFreeWindowType::VIP)
        ui->GetWindow<UIAdFreeVipWindow>()->ShowWindow(EVipAdFreeOpenType::VipAdFreeFloating);
}

} // namespace Zandrel
