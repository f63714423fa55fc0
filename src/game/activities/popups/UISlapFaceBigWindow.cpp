/*
 * Pages through the large announcements inside one window. Init takes the list once and Refresh
 * fills the window from the entry at curSlapIndex; OnClickClose moves the index on, and calls
 * hideCallBack only when no entry is left. A join hides the window without that call, so whoever
 * waits on it keeps waiting until OnBack shows the entry again and the player closes it.
 */
#include "game/activities/popups/UISlapFaceBigWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/activities/popups/SlapFaceJoin.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/platform/TATools.h"
#include "game/resources/ResLoader.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {

REGISTER_COMPONENT(UISlapFaceBigWindow)

namespace {
constexpr float ShowAgainSeconds = 0.5f;
}

void UISlapFaceBigWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    jumpLogic = JumpLogic::GetInstance();
    btnJoin->onClick.Add(this, &UISlapFaceBigWindow::OnClickJoin);
    TATools::SendPopupWindow(PopupId);
}

void UISlapFaceBigWindow::Init(Action<> hideCallBack) {
    timeText1->SetLiteralText("");
    curSlapIndex = 0;
    slapFaceList = SlapFaceLogic::GetInstance()->GetSlapFaceListByType(SlapFaceLogic::BigType);
    this->hideCallBack = std::move(hideCallBack);
    Show();
    Refresh();
}

void UISlapFaceBigWindow::Refresh() {
    if (!slapFaceList.HasIndex(curSlapIndex)) return;
    curSlapFaceData = slapFaceList[curSlapIndex];
    // A nonzero uiExit selects the picture layout with its join button and period; 0 selects the
    // notice layout with banner and text.
    const bool picture = curSlapFaceData.uiExit != 0;
    contentImage->SetActive(picture);
    contentNotice->SetActive(!picture);
    btnJoin->SetActive(picture);
    if (picture) {
        if (const std::string picture = SlapFaceLogic::GetMulLanImageName(curSlapFaceData.bgImg); !picture.empty())
            ResLoader::LoadLobbyUIRawImage(picture, imgBg);
        timeText1->SetLiteralText(SlapFaceLogic::PeriodText(curSlapFaceData));
    } else {
        if (SlapFaceLogic::IsPlainName(curSlapFaceData.bgImg))
            noticeBanner->RefreshShow("banner", curSlapFaceData.bgImg);
        noticeText->SetText(curSlapFaceData.descLan);
    }
    if (jumpLogic) jumpLogic->Show(curSlapFaceData.jump, PageName);
}

void UISlapFaceBigWindow::OnClickClose() {
    // With 3 entries, closing at index 0 or 1 turns to the next one, and closing at index 2 ends
    // the window.
    if (curSlapIndex + 1 < int(slapFaceList.size())) {
        ++curSlapIndex;
        return Refresh();
    }
    // Taken out of the member before the call, so that a second close cannot call it again.
    const Action<> done = hideCallBack;
    hideCallBack = {};
    done();
    Hide();
}

void UISlapFaceBigWindow::OnClickJoin() {
    SlapFaceJoin::Join(curSlapFaceData, {this, &UISlapFaceBigWindow::OnJumped}, {this, &UISlapFaceBigWindow::OnBack});
}

void UISlapFaceBigWindow::OnJumped() {
    Hide();
}

void UISlapFaceBigWindow::OnBack() {
    Show();
    Refresh();
}

void UISlapFaceBigWindow::HideAndShow() {
    OnClickClose();
    Delay::After(ShowAgainSeconds, {this, [this] { Show(); }});
}

} // namespace Zandrel
