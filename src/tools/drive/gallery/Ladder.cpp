#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/gradient/UIGradientReceiveWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Two packages of the first ladder taken, a day into its three.
void ShowLadder(Driver&) {
    const auto logic = LogicMgr::Get()->m_GradientLogic;
    logic->Init(GradientLogic::MixFactor + 2, 0, UtilTime::GetServerTime() - 86400, 7);
    logic->ShowWindow(EGiftSourceType::Banner);
}

/// The chest of the fourth package.
void ShowChest(Driver&) {
    LogicMgr::Get()->m_GradientLogic->m_iPayBoxId = 4;
    UI::Get()->GetWindow<UIGradientReceiveWindow>()->ShowWindow("3,40|2,2", 0);
}

const bool s_registered = GalleryEntry::Register({
    {"UIGradientPackageWindow", ShowLadder, 2},
    {"UIGradientReceiveWindow", ShowChest, 3},
});

} // namespace
} // namespace Zandrel::Drive
