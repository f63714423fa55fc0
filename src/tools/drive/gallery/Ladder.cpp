#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/gradient/UIGradientReceiveWindow.h"
#include "game/shop/passes/UINewDayPassGainWindow.h"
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

/// Three stories of the library to choose a free day from.
void ShowDayPassChoice(Driver&) {
    List<OfficialBookRes> offered;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn() && offered.Count() < 3) offered.push_back({.BookSource = 1, .BookId = id});
    UI::Get()->GetWindow<UINewDayPassGainWindow>()->ShowWindow(offered, {});
}

const bool s_registeredLadder = GalleryEntry::Register({
    {"UIGradientPackageWindow", ShowLadder, 2},
    {"UIGradientReceiveWindow", ShowChest, 3},
    {"UINewDayPassGainWindow", ShowDayPassChoice, 3},
});

} // namespace
} // namespace Zandrel::Drive
