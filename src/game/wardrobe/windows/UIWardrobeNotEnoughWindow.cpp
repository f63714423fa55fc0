/*
 * Pops up when a wardrobe purchase lacks currency, and picks its buttons from the currency and the
 * passes held. Open finds the window through the UI manager and hands the numbers to ShowWindow,
 * which stores them before Show draws from them. The full cost is kept beside the missing amount,
 * so that a return from the shop can work out a new shortfall from the current diamond count.
 */
#include "game/wardrobe/windows/UIWardrobeNotEnoughWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;

} // namespace

REGISTER_COMPONENT(UIWardrobeNotEnoughWindow)

void UIWardrobeNotEnoughWindow::Open(WardrobeNotEnough currency, int consumeNum, int needNum, int passes,
                                     Action<> useClothPassAction) {
    const Ref<UI> ui = UI::Get();
    if (const auto window = ui ? ui->GetWindow<UIWardrobeNotEnoughWindow>() : nullptr)
        window->ShowWindow(int(currency), consumeNum, needNum, passes, std::move(useClothPassAction));
}

void UIWardrobeNotEnoughWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnUseTicket->onClick.Add(this, &UIWardrobeNotEnoughWindow::OnClickUseTicketBtn);
    btnGoShop->onClick.Add(this, &UIWardrobeNotEnoughWindow::OnClickGoShopBtn);
    btnCancel->onClick.Add(this, &UIWardrobeNotEnoughWindow::OnClickCancelBtn);
}

void UIWardrobeNotEnoughWindow::ShowWindow(int propType, int consumeNum, int needNum, int passes,
                                           Action<> useClothPassAction) {
    mPropType = propType;
    mConsumeNum = consumeNum;
    mPropNum = needNum;
    mNeedTicketCount = passes;
    mUseClothPassAction = std::move(useClothPassAction);
    Show();
}

void UIWardrobeNotEnoughWindow::Show() {
    UIPopupWindow::Show();
    imgPropIcon->RefreshShow(mPropType, {}, IconSize);
    textDiamondAmount->SetText(Concat(mPropNum));
    DecideButtons();
}

// Passes are offered only when they can pay, which a pass worth nothing never does.
void UIWardrobeNotEnoughWindow::DecideButtons() {
    const bool diamonds = mPropType == int(WardrobeNotEnough::Diamonds);
    // With 3 passes needed, holding 3 shows the ticket button and holding 2 hides it. An empty
    // callback hides it too, since a click would have nothing to run.
    const bool passesPay = diamonds && mNeedTicketCount > 0 && mUseClothPassAction &&
                           PropData().GetPropCount(EPropId::ClothPass) >= mNeedTicketCount;
    btnUseTicket->GetNode()->SetActive(passesPay);
    btnGoShop->GetNode()->SetActive(diamonds);
    if (!passesPay) return;
    txtTicketName->SetText(Text(Concat("^text_prop_name", int(EPropId::ClothPass))));
    txtClothTicket->SetText(Concat(mNeedTicketCount));
    imgClothTicket->RefreshShow(int(EPropId::ClothPass), {}, IconSize);
}

void UIWardrobeNotEnoughWindow::OnClickUseTicketBtn() {
    Hide();
    // The callback is moved out before it runs, so it pays at most once, and a callback that opens
    // this window again can store a new one. Hiding first keeps such a reopened window on screen.
    if (Action<> pay = std::exchange(mUseClothPassAction, {})) pay();
}

void UIWardrobeNotEnoughWindow::OnClickGoShopBtn() {
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
        shop->ShowWindow({}, EVipSourceType::wardrobe, {}, true, {this, &UIWardrobeNotEnoughWindow::OnBackFromShop});
}

void UIWardrobeNotEnoughWindow::OnBackFromShop() {
    const int diamonds = UserData().GetDiamond();
    // For a cost of 100, coming back with 40 diamonds keeps the window open and shows 60; with 100
    // or more it closes, and nothing is bought here.
    if (mPropType != int(WardrobeNotEnough::Diamonds) || diamonds >= mConsumeNum) return Hide();
    mPropNum = mConsumeNum - diamonds;
    textDiamondAmount->SetText(Concat(mPropNum));
    // The pass count is read afresh, as it may have changed in the meantime.
    DecideButtons();
}

void UIWardrobeNotEnoughWindow::OnClickCancelBtn() {
    Hide();
}

} // namespace Zandrel
