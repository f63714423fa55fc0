/*
 * Brings up the windows a new player meets, from the start screen to the guide, so that each can
 * be pictured. The table at the end pairs window names with functions that fill in player data or
 * book ids and then show the window. The start and the guide are driven further, by waiting or by
 * tapping.
 */
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/platform/guide/UINewChoiceWindow.h"
#include "game/platform/guide/UINewUserGuildDiamondWindow.h"
#include "game/platform/guide/UINewUserGuildWindow.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "tools/drive/Sight.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ExplainNotifications(Driver&) {
    UI::Get()->GetWindow<UIDevicePermissionsAccessWindow>()->ShowWindow(EPermissionsType::Notifications, {});
}

void OfferThreeBooks(Driver&) {
    List<int> ids;
    // Takes each big book once: books with big ids 7, 7 and 9 give 7 and 9. Fewer books than
    // BannerCount give a shorter list.
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (ids.Count() < UINewChoiceWindow::BannerCount && !ids.Contains(book->m_iBigBookId))
            ids.push_back(book->m_iBigBookId);
    UI::Get()->GetWindow<UINewChoiceWindow>()->ShowWindow(ids, {});
}

void OfferGuideDiamonds(Driver&) {
    auto& guide = UserData().m_userGuild;
    // A record that already exists keeps its other fields; only gd is overwritten, before the
    // window opens.
    if (!guide) guide = MakeShared<UserGuild>();
    guide->gd = 30;
    UI::Get()->GetWindow<UINewUserGuildDiamondWindow>()->ShowWindow();
}

/// The start again, once the cover of the book that the lobby remembers has come in.
void StartAgain(Driver& driver) {
    LoginLogic::Get()->Reload();
    driver.Do("wait UIStartWindow");
    driver.Do("expect \"35%\"");
}

/// The boot that the picture interrupted runs to its end.
void FinishTheStart(Driver& driver) {
    driver.Do("lobby");
}

/// Taps through the guide until the step of that id shows.
template <int step>
void GuideAt(Driver& driver) {
    const auto guide = UI::Get()->ShowWindow<UINewUserGuildWindow>();
    const auto reached = [&] { return guide->CurrentStep() && guide->CurrentStep()->id == step; };
    // At most 60 rounds of one second each. If the guide already stands at the step, nothing is
    // tapped.
    for (int i = 0; i < 60 && !reached(); ++i) {
        driver.RunSeconds(1);
        // The step may have come during that second, and a tap now would lead past it.
        if (reached()) return;
        // One tap a round, on the first of these paths with a reachable node.
        for (const char* path :
             {"UINewUserGuildWindow/continueBtn", "UINewUserGuildWindow/m_option", "UINewUserGuildWindow/chatContinue"})
            if (const Ref<Node> node = Sight::NodesAt(path).Find(Sight::IsReachable)) {
                driver.TapAt(Sight::PointOf(*node));
                break;
            }
    }
}

const bool s_registeredStartup = GalleryEntry::Register({
    {"UIStartWindow", StartAgain, 0.8f, FinishTheStart},
    {"UILoginWindow", nullptr, 2},
    {"UIDevicePermissionsAccessWindow", ExplainNotifications},
    {"UINewChoiceWindow", OfferThreeBooks, 3},
    {"UINewUserGuildDiamondWindow", OfferGuideDiamonds, 2},
    {"UINewUserGuildWindow", GuideAt<1>, 4},
    {"UINewUserGuildWindow-question", GuideAt<3>, 2},
    {"UINewUserGuildWindow-analysis", GuideAt<6>, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
