/*
 * Finds out which step of the guide is on the screen and which button leads on from it, with the
 * reward looked at before the pages.
 */
#include "tools/drive/WardrobeGuideWay.h"

#include "game/ads/EAwardReasonType.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive::WardrobeGuideWay {
namespace {

bool IsRewardShown() {
    const auto ui = UI::Get();
    const auto window = ui ? ui->FindVisibleWindow<UICongratulationsWindow>() : nullptr;
    // The window type alone does not tell the guide's reward from another award, so its reason
    // decides.
    return window && window->GetReasonType() == EAwardReasonType::WARDROBE_GUIDE;
}

} // namespace

bool IsShown() {
    return IsRewardShown() || Sight::Window("UIWardrobeGuideWindow");
}

Ref<Node> ButtonToGoOn() {
    const char* path = IsRewardShown() ? "UICongratulationsWindow/btnClaim" : "UIWardrobeGuideWindow/btnNext";
    return Sight::NodesAt(path).Find(Sight::IsReachable);
}

} // namespace Zandrel::Drive::WardrobeGuideWay
