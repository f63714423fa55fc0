#include "game/lobby/details/UIPanelHideOption.h"

#include "engine/canvas/text/Label.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr std::string_view Gap = "          ";
constexpr float DiamondShift = 64;

} // namespace

REGISTER_COMPONENT(UIPanelHideOption)

void UIPanelHideOption::OnStarted() {
    StartRoutine(PlaceDiamond());
}

Routine UIPanelHideOption::PlaceDiamond() {
    // The text is laid out by the end of the first frame.
    co_await NextFrame();
    const Vec2 at = UtilUI::GetPosAtText3(txtTips, 0, Gap);
    imgDiamond->SetLocalPosition({at.x + DiamondShift, at.y, 0});
}

} // namespace Zandrel
