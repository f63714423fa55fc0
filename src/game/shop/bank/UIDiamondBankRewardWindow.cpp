#include "game/shop/bank/UIDiamondBankRewardWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/util/UtilString.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIDiamondBankRewardWindow)

void UIDiamondBankRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIDiamondBankRewardWindow::OnClickConfirmButton);
}

// Without an award the window still shows, and its closing flies nothing.
void UIDiamondBankRewardWindow::ShowWindow(const std::string& awardStr, int propTime) {
    Show();
    m_sAwardStr.clear();
    effect->SetActive(false);
    if (awardStr.empty()) return;
    // The diamonds come first; tickets paid out with them follow after a "|".
    const List<int> diamonds = UtilString::SplitToInt(Strings::Split(awardStr, '|').front(), ',');
    if (diamonds.HasIndex(1)) txtCount->SetLiteralText(Concat(diamonds[1]));
    m_sAwardStr = awardStr;
    m_iPropTime = propTime;
    effect->SetActive(true);
}

void UIDiamondBankRewardWindow::OnClickConfirmButton() {
    Hide();
}

void UIDiamondBankRewardWindow::Hide() {
    UIPopupWindow::Hide();
    effect->SetActive(false);
    const std::string award = std::exchange(m_sAwardStr, {});
    if (!award.empty()) UtilUI::Get()->RewardFlyAnimation(txtCount->OwnNode().Position(), award, m_iPropTime);
}

} // namespace Zandrel
