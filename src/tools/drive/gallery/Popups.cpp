/*
 * Stages pop-ups and floating panels for the gallery: announcements, a limited task and the offers
 * floating over a story. The announcement entries share one seeded set, handed to the logic before
 * a window initialises from it. The float entries first open a book and then look up the float
 * window, so they depend on that order. Times are taken relative to the server's clock, so the
 * seeded data stays current whenever an entry runs.
 */
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/activities/limittask/UILimitTaskWindow.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/activities/popups/UISlapFaceBigWindow.h"
#include "game/activities/popups/UISlapFaceWindow.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/shop/UIDiamondBankFloatPanel.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

constexpr int Week = 7 * UtilTime::DAY_SECOND;

// Builds an announcement that is open from a week before now to a week after it, so now falls in
// the middle of a 14-day span. The id doubles as the show order: id 3 comes with order 3. The text
// may be left out, which leaves it empty.
SlapFaceData Announcement(int id, int type, std::string picture, int uiExit, std::string text = "") {
    const int now = UtilTime::GetServerTime();
    return {.slapFaceId = id,
            .startTime = now - Week,
            .endTime = now + Week,
            .slapFaceType = type,
            .jump = "ui,TypeValentine",
            .showOrder = id,
            .bgImg = std::move(picture),
            .descLan = std::move(text),
            .uiExit = uiExit};
}

// Seeds two announcements of type 2 and two of type 1, one of each pair with uiExit 1 and the
// other with 0. Only the fourth carries a text.
void Announce() {
    SlapFaceLogic::GetInstance()->SetSlapFaceData(
        "gallery", {Announcement(1, 2, "lantern_en", 1), Announcement(2, 2, "spring_en", 0),
                    Announcement(3, 1, "vows_en", 1), Announcement(4, 1, "notice_manor", 0, "^text_notice_manor")});
}

void ShowDeck(Driver&) {
    Announce();
    UI::Get()->GetWindow<UISlapFaceWindow>()->Init({});
}

void ShowBig(Driver&) {
    Announce();
    UI::Get()->GetWindow<UISlapFaceBigWindow>()->Init({});
}

void ShowBigNotice(Driver& driver) {
    ShowBig(driver);
    // The close click goes to the window ShowBig has just initialised, so it has to come second.
    UI::Get()->FindWindow<UISlapFaceBigWindow>()->OnClickClose();
}

/// A task of the table's first row, begun an hour ago, with two chapters read.
void ShowLimitTask(Driver&) {
    constexpr int HourAgo = UtilTime::HOUR_SECOND;
    const auto task = MakeShared<LimitTask>(
        LimitTask{.id = 1, .isTriger = 1, .startTime = UtilTime::GetServerTime() - HourAgo, .finishPr = 2});
    UI::Get()->GetWindow<UILimitTaskWindow>()->ShowWindow(task, {});
}

/// A second-day reader whose sign-in reward waits, in the middle of a claimed gift's trail.
void ShowReaderFloats(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    auto& user = UserData();
    user.m_iLoginDays = 2;
    user.m_iRegVersion = 0;
    user.m_iLastSignInTime = 0;
    const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>();
    // The refresh follows the changes to the user, so that the panels are worked out from them,
    // and precedes the effect, whose end point is asked of the window.
    floats->RefreshShow();
    floats->ShowStartedGiftEffect({0, -300, 0}, floats->OfferPosition());
}

/// A reader whose diamond bank floats over the story.
void ShowReaderBankFloat(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>();
    // The window shows one offer at a time: the bank alone, as when none of higher rank is on.
    for (const auto& panel : floats->GetNode()->GetAllInChildren<UIFloatPanel>(true)) panel->HidePanel();
    // Shown after the loop, which would otherwise hide it again; without a bank panel nothing is
    // shown.
    if (const auto bank = floats->GetNode()->GetInChildren<UIDiamondBankFloatPanel>(true)) bank->ShowPanel();
}

const bool s_registeredPopups = GalleryEntry::Register({
    {"UIBookActivityFloatWindow", ShowReaderFloats, 0.25f},
    {"UIBookActivityFloatWindow-bank", ShowReaderBankFloat, 0.25f},
    {"UILimitTaskWindow", ShowLimitTask},
    {"UISlapFaceWindow", ShowDeck},
    {"UISlapFaceBigWindow", ShowBig},
    {"UISlapFaceBigWindow-notice", ShowBigNotice},
});

} // namespace
} // namespace Zandrel::Drive
