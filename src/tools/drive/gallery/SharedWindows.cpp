#include "game/config/Texts.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/dialogs/UICommonTipWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/UILobbyCoverWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

const List<std::string> Rules = {
    "A ticket opens one chapter. Tickets come back by themselves while you are away.",
    "Diamonds unlock special choices and outfits, which stay yours when you read a story again.",
    "Your place is saved after every line.",
};

/// The boards' rules, as the boards' help button shows them, in the player's language.
void ShowRules(Driver&) {
    UI::Get()->ShowWindow<UICommonTipWindow>()->Show(Text("^text_invite_tipa__title"), Text("^text_rankings_rules"));
}

void ShowNumberedAlert(Driver&) {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindowWithMultipleTips("^text_tips_title", Rules);
}

/// With nothing to wait for it would hide in its first frame.
void HoldLoadingOverlay(Driver&) {
    const Ref<UIWindow> overlay = UI::Get()->ShowWindow("UIWaitforLoadingWindow");
    overlay->SetEnabled(false);
    overlay->GetNode()->FindDescendant("content")->SetActive(true);
}

/// Any reply to a request of the lobby's that kept the screen waiting takes it down.
void HoldWaiting(Driver& driver) {
    HoldWaitingOverlay(driver, "UIWaittingWindow", [] { Dialogs::ShowWaiting(); });
}

/// It blocks every tap, and no reply is coming that would take it down.
void EndWaiting(Driver&) {
    Dialogs::HideWaiting();
}

void ShowReward(Driver&) {
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow("1,20|2,2|3,150|102,1,24", 0);
}

template <bool isBook>
void ShowLobbyCover(Driver&) {
    const auto cover = LoadTransitonManager::Get()->ShowWindow<UILobbyCoverWindow>();
    cover->RefreshUI(isBook);
    cover->TargetProgressUpdate(0.75f);
}

const bool s_registeredSharedWindows = GalleryEntry::Register({
    {"UIAlertWindow", [](Driver&) { Dialogs::Alert("^text_net_connect_timeout"); }},
    {"UIAlertWindow-list", ShowNumberedAlert},
    {"UIConfirmWindow", [](Driver&) { Dialogs::Confirm("^text_warning", "^text_del_cancel_content", {}); }},
    {"UICommonTipWindow", ShowRules},
    {"UITipsWindow", [](Driver&) { Dialogs::Toast(Rules.back()); }},
    {"UIWaittingWindow", HoldWaiting, 0, EndWaiting},
    {"UIWaitforLoadingWindow", HoldLoadingOverlay},
    {"UICongratulationsWindow", ShowReward, 3},
    {"UILobbyCoverWindow", ShowLobbyCover<true>},
    {"UILobbyCoverWindow-wardrobe", ShowLobbyCover<false>},
});

} // namespace
} // namespace Zandrel::Drive
