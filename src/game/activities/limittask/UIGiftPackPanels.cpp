#include "game/activities/limittask/UIGiftPackPanels.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitPackPanel)
REGISTER_COMPONENT(UIStartPackPanel)

namespace {

void RefreshFloats() {
    if (const auto floats = UI::Get() ? UI::Get()->FindWindow<UIBookActivityFloatWindow>() : nullptr)
        floats->RefreshShow();
}

} // namespace

// TODO(shop): every frame UIGiftLogic refreshes the gift's time with RefreshPanel as its expiry action; the gift
// logic keeps no gifts yet, so neither panel is ever chosen.

void UILimitPackPanel::OnClickItem() {
    // TODO(shop): the limited gift window with the source Book_Float.
    TATools::SendBtnClick(Format("{}_LimitGift", EnumName(BtnName::window_book)));
}

void UILimitPackPanel::RefreshPanel() {
    RefreshFloats();
}

void UIStartPackPanel::OnClickItem() {
    // TODO(shop): the ice-break gift window with the source Book_Float.
    TATools::SendBtnClick(Format("{}_IceBreak", EnumName(BtnName::window_book)));
}

void UIStartPackPanel::RefreshPanel() {
    RefreshFloats();
}

} // namespace Zandrel
