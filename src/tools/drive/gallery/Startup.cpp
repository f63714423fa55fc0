#include "game/platform/account/UILoginWindow.h"
#include "game/platform/guide/UINewChoiceWindow.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ExplainNotifications(Driver&) {
    UI::Get()->GetWindow<UIDevicePermissionsAccessWindow>()->ShowWindow(EPermissionsType::Notifications, {});
}

void OfferThreeBooks(Driver&) {
    List<int> ids;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (ids.Count() < UINewChoiceWindow::BannerCount && !ids.Contains(book->m_iBigBookId))
            ids.push_back(book->m_iBigBookId);
    UI::Get()->GetWindow<UINewChoiceWindow>()->ShowWindow(ids, {});
}

const bool s_registered = GalleryEntry::Register({
    {"UILoginWindow", nullptr, 2},
    {"UIDevicePermissionsAccessWindow", ExplainNotifications},
    {"UINewChoiceWindow", OfferThreeBooks, 3},
});

} // namespace
} // namespace Zandrel::Drive
