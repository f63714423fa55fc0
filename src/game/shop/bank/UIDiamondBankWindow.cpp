/*
 * Shows the state of the player's diamond bank and carries its purchase from the tap to the
 * payout. ShowWindow stores the open type and redraws through RefreshShow, which takes the
 * pictures, effects and fill level from DiamondBankLogic and the saved charge. A tap leads to
 * StartPay, directly or through the alert window, and the result comes back to HandleBuyCallBack.
 * On success the button stays locked while the coins fall; then ParticalFinishCallBack hides the
 * window, refreshes the bank and opens the reward window.
 */
#include "game/shop/bank/UIDiamondBankWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigDiamondBank.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/LogicMgr.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/bank/UIDiamondBankAlertWindow.h"
#include "game/shop/bank/UIDiamondBankRewardWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr float RussianFontSize = 33, FontSize = 36;
/// How long the coins of a purchase fall before the payout shows.
constexpr float BuyEffectSeconds = 1.2f;
constexpr float ShimmerSeconds = 2;

DiamondBankLogic& Logic() {
    return *LogicMgr::Get()->m_DiamondBankLogic;
}

} // namespace

REGISTER_COMPONENT(UIDiamondBankWindow)

void UIDiamondBankWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIDiamondBankWindow::OnClickBuyButton);
}

void UIDiamondBankWindow::ShowWindow(EDiamondBankOpenType openType, EGiftSourceType giftSourceType) {
    Show();
    // The type has to be stored before the redraw, because SetRedPoint reads it to choose which
    // red point to clear.
    m_openType = openType;
    RefreshShow();
    if (const auto row = Logic().GetBankPayInfo()) {
        TATools::SendShowGift(row->payId, giftSourceType);
        TATools::NewGiftShowWindow(EActivityType::DiamondBank, row->payId);
    }
}

void UIDiamondBankWindow::RefreshShow() {
    DiamondBankLogic& logic = Logic();
    const bool full = logic.IsFull(), empty = logic.IsEmpty();
    imgFullLoad->SetActive(full);
    txtCurrentDiamond->SetLiteralText(
        Concat(UserData().m_DataDiamondBank ? UserData().m_DataDiamondBank->m_iCharge : 0));
    txtPrice->SetLiteralText(logic.GetDiamondBankPrice());
    imgInner->SetActive(!empty);
    imgPiggyBank->SetAlpha(empty ? 0.55f : 1);
    // The grey sprite is only the look of an empty bank; the tap itself is refused in
    // OnClickBuyButton.
    imgBuy->SetSprite(
        UIAtlasMgr::Get()->GetSpriteByName(std::string(empty ? BTN_BUY_GREY : BTN_BUY_BUY), EAtlasType::NineGrid));
    effectNormal->SetActive(!empty && !full);
    effectFull->SetActive(!empty && full);
    imgFullLoad->SetActive(!empty && full);
    PlayPigAnims(!empty && full);
    SetRedPoint();
    SetProcess();
    SetFontSize();
}

void UIDiamondBankWindow::PlayPigAnims(bool play) {
    for (const auto& [anim, clip] : {std::pair{animPig, "pig_full"}, std::pair{animShadow, "shadow_full"}}) {
        if (play) {
            // A redraw while the bank is still full leaves a running clip alone instead of
            // starting it anew.
            if (!anim->IsPlaying(clip)) anim->Play(clip);
            continue;
        }
        anim->Stop();
        // Time 0 of the clip is the rest pose; it replaces whatever pose the stop caught in
        // mid-hop.
        anim->Pose(clip, 0);
    }
}

void UIDiamondBankWindow::SetRedPoint() {
    if (m_openType == EDiamondBankOpenType::Book)
        Logic().SetBookPoint(false);
    else
        Logic().SetActivityPoint(false);
}

float UIDiamondBankWindow::FillRatio() const {
    const auto bank = Logic().GetCurrentDiamondBank();
    const int capacity = Config::Get()->diamond_bank->GetMaxDiamondByBank(bank);
    // No bank or no capacity counts as empty, which also keeps the division below from a zero
    // divisor.
    if (!bank || capacity <= 0) return 0;
    const int charge = UserData().m_DataDiamondBank ? UserData().m_DataDiamondBank->m_iCharge : 0;
    return std::min(1.f, float(charge) / float(capacity));
}

// The surface rises with the bank and ripples sideways while it holds anything.
void UIDiamondBankWindow::SetProcess() {
    // Each redraw ends the earlier ripple first, or two endless tweens would move the same mask.
    tween.Kill();
    // A bank holding 250 of 500 gives 0.5 * 652 + 108 = 434; the range runs from 108 when empty to
    // 760 when full.
    mask->SetAnchoredPosition({0, FillRatio() * MAX_OFFSETY + MASK_ORIGIN_POS});
    if (Logic().IsEmpty()) return;
    tween = Tweens::SlideX(mask, -MASK_WIDTH / 2, ShimmerSeconds).Ease(EEase::Linear).Loops(Tween::Forever);
}

void UIDiamondBankWindow::SetFontSize() {
    const float size = CurrentLanguage() == ELanguageType::RU ? RussianFontSize : FontSize;
    txtFreeTips->SetFontSize(size);
    txtPayTips->SetFontSize(size);
}

void UIDiamondBankWindow::OnClickBuyButton() {
    DiamondBankLogic& logic = Logic();
    const auto row = logic.GetBankPayInfo();
    // Without a bank, a charge or a price row the tap does nothing and is not reported either.
    if (!logic.GetCurrentDiamondBank() || logic.IsEmpty() || !row) return;
    if (logic.IsFull())
        StartPay();
    else
        UI::Get()->GetWindow<UIDiamondBankAlertWindow>()->ShowWindow("^text_tips_title", "^text_diamond_not_full",
                                                                     {this, &UIDiamondBankWindow::StartPay}, {});
    // The tap is reported even if the player then cancels the question about a bank that is not
    // full.
    TATools::NewGiftClickBuyBtn(EActivityType::DiamondBank, row->payId);
}

void UIDiamondBankWindow::StartPay() {
    // The bank is looked up again, since the player may have answered the alert some time after
    // the tap.
    const auto bank = Logic().GetCurrentDiamondBank();
    if (!bank) return;
    LogicMgr::Get()->m_ShopLogic->StartPay(bank->payId, {this, &UIDiamondBankWindow::HandleBuyCallBack});
}

void UIDiamondBankWindow::HandleBuyCallBack(int success) {
    // Any result but 1 leaves the window open and the button live, so the player can try again.
    if (success != 1) return;
    DisableButton();
    effectBuy->SetActive(true);
    // The window stays up for the 1.2 seconds of the effect, and the rest of the purchase waits
    // for that callback.
    Wait(GetParticalTime(), {this, &UIDiamondBankWindow::ParticalFinishCallBack});
    if (const auto bank = Logic().GetCurrentDiamondBank(); bank && !Logic().IsEmpty())
        TATools::NewGiftBuySucess(EActivityType::DiamondBank, bank->payId);
}

void UIDiamondBankWindow::ParticalFinishCallBack() {
    // The lock and the coins of HandleBuyCallBack are undone here, so the next opening starts with
    // a live button.
    EnableButton();
    effectBuy->SetActive(false);
    Hide();
    DiamondBankLogic& logic = Logic();
    // The refresh comes before the award and its time are read for the reward window.
    logic.RefreshBank();
    UI::Get()->GetWindow<UIDiamondBankRewardWindow>()->ShowWindow(logic.awardStr, logic.m_iPropTime);
}

float UIDiamondBankWindow::GetParticalTime() const {
    return BuyEffectSeconds;
}

void UIDiamondBankWindow::DisableButton() {
    btnBuy->SetInteractable(false);
}

void UIDiamondBankWindow::EnableButton() {
    btnBuy->SetInteractable(true);
}

void UIDiamondBankWindow::OnClickCloseButton() {
    Hide();
}

void UIDiamondBankWindow::Hide() {
    UIPopupWindow::Hide();
    Logic().RefreshBookFloatWindow();
    // The ripple loops forever and would run on behind a hidden window; the next ShowWindow starts
    // it again through SetProcess.
    tween.Kill();
}

void UIDiamondBankWindow::OnHideEffectObject() {
    UIPopupWindow::OnHideEffectObject();
    for (const Ref<Node>& node : {effect, deskPanel}) node->SetActive(false);
    btnBuy->OwnNode().SetActive(false);
}

void UIDiamondBankWindow::OnShowEffectObject() {
    UIPopupWindow::OnShowEffectObject();
    for (const Ref<Node>& node : {effect, deskPanel}) node->SetActive(true);
    btnBuy->OwnNode().SetActive(true);
}

} // namespace Zandrel
