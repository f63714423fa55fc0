/*
 * Shows the card announcements as a deck with one page point for each card. Init reads the list,
 * BuildCards makes cards and points in the same order, and MoveTo picks the start; an index thus
 * means the same entry in slapFaceList, slapFaceItemList and points. OnTopChanged keeps curIndex,
 * the points and the stored position in step with the front card, and OnClickJoin relies on
 * curIndex. Closing calls hideCallBack, while a join only hides the window until OnBack.
 */
#include "game/activities/popups/UISlapFaceWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/activities/popups/SlapFaceJoin.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/platform/TATools.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {

REGISTER_COMPONENT(UISlapFaceWindow)
REGISTER_COMPONENT(UISlapFaceItem)

namespace {
constexpr auto PointOff = "face_slap_img_window_pagination02";
constexpr auto PointOn = "face_slap_img_window_pagination01";
} // namespace

void UISlapFaceWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    jumpLogic = JumpLogic::GetInstance();
    btnTick->onClick.Add(this, &UISlapFaceWindow::OnClickTick);
    TATools::SendPopupWindow(PopupId);
}

void UISlapFaceWindow::Init(Action<> hideCallBack) {
    curIndex = 0;
    slapFaceList = SlapFaceLogic::GetInstance()->GetSlapFaceListByType(SlapFaceLogic::CardType);
    Show();
    BuildCards();
    // Removed before adding, so that a second Init on the same window does not leave two
    // subscriptions.
    cardCollection->onTopChanged.RemoveAllOf(this);
    cardCollection->onTopChanged.Add(this, &UISlapFaceWindow::OnTopChanged);
    this->hideCallBack = std::move(hideCallBack);
}

void UISlapFaceWindow::BuildCards() {
    cardCollection->Clear();
    for (const auto& point : points) point->OwnNode().Destroy();
    points.clear();
    slapFaceItemList.clear();
    for (int i = 0; i < int(slapFaceList.size()); ++i) {
        const auto card = cardCollection->Spawn(i);
        const auto item = card->Get<UISlapFaceItem>();
        item->Init(slapFaceList[i]);
        item->joinBtn->onClick.RemoveAllOf(this);
        item->joinBtn->onClick.Add(this, &UISlapFaceWindow::OnClickJoin);
        slapFaceItemList.push_back(item);
        const auto point = prefPoint->OwnNode().Clone(PointFrame);
        point->SetActive(true);
        points.push_back(point->Get<Image>());
    }
    // A lone card has nothing to change to: it neither turns by itself nor drags, and its point is
    // hidden.
    const bool single = slapFaceList.size() == 1;
    cardCollection->AutoChangeTop = !single;
    cardCollection->disableDrag = single;
    PointFrame->SetActive(!single);
    MoveTo(StartIndex());
}

// Begins after the card last at the front: with 4 cards, a stored 1 gives 2, while 3 wraps to 0.
// The default of -1 and a position beyond a list that has since become shorter also give 0.
int UISlapFaceWindow::StartIndex() const {
    const int last = SlapFaceLogic::GetInstance()->GetSlapIndex();
    return last < 0 || last >= CardCount() - 1 ? 0 : last + 1;
}

void UISlapFaceWindow::MoveTo(int index) {
    if (index >= int(points.size())) index = 0;
    curIndex = index;
    cardCollection->MoveTo(index, MoveSeconds);
    // Called directly, since during the first Init the event has no subscription from this window
    // yet.
    OnTopChanged(cardCollection->GetTop(), index);
}

void UISlapFaceWindow::OnTopChanged(Ref<Node> top, int index) {
    for (int i = 0; i < int(points.size()); ++i)
        points[i]->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(i == index ? PointOn : PointOff, EAtlasType::Lobby));
    curIndex = index;
    RefreshTick();
    // An empty list gets here with index 0; the stored position is then left alone.
    if (!slapFaceList.HasIndex(index)) {
        Log::Error("错误的打脸图配置");
        return;
    }
    if (jumpLogic) jumpLogic->Show(slapFaceList[index].jump, PageName);
    SlapFaceLogic::GetInstance()->SetSlpaIndex(index);
}

void UISlapFaceWindow::RefreshTick() {
    checkImg->SetActive(!SlapFaceLogic::GetInstance()->CheckSlapTodayShow());
}

void UISlapFaceWindow::OnClickTick() {
    const auto logic = SlapFaceLogic::GetInstance();
    // The text "0" equals no date text, so storing it takes the tick off.
    logic->SetSlapFaceTodayShow(logic->CheckSlapTodayShow() ? SlapFaceLogic::TodayText() : "0");
    RefreshTick();
}

void UISlapFaceWindow::OnClickClose() {
    Hide();
    const Action<> done = hideCallBack;
    hideCallBack = {};
    done();
}

void UISlapFaceWindow::OnClickJoin() {
    if (!slapFaceList.HasIndex(curIndex)) return;
    SlapFaceJoin::Join(slapFaceList[curIndex], {this, &UISlapFaceWindow::OnJumped}, {this, &UISlapFaceWindow::OnBack});
}

void UISlapFaceWindow::OnJumped() {
    Hide();
}

// Coming back counts as done with the card: a single one closes the window and calls hideCallBack,
// and a deck moves on, from the last card to the first.
void UISlapFaceWindow::OnBack() {
    if (CardCount() <= 1) return OnClickClose();
    Show();
    MoveTo(curIndex + 1);
}

void UISlapFaceItem::OnCreated() {
    timeText->SetLiteralText("");
}

void UISlapFaceItem::Init(const SlapFaceData& data) {
    slapFaceData = data;
    joinBtn->SetActive(data.uiExit != 0);
    if (const std::string picture = SlapFaceLogic::GetMulLanImageName(data.bgImg); !picture.empty())
        ResLoader::LoadLobbyUIRawImage(picture, bgImg);
    timeText->SetLiteralText(SlapFaceLogic::PeriodText(data));
}

} // namespace Zandrel
