/*
 * Keeps a pulsing node in step with the diamond bank and turns a tap into opening the bank window.
 * OnActivated refreshes the glow after the base class has run, and both the glow and the noted tap
 * depend on whether the bank is full at that moment.
 */
#include "game/shop/UIDiamondBankFloatPanel.h"

#include "engine/motion/Tweens.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EGiftSourceType.h"

namespace Zandrel {
namespace {

constexpr float GlowScale = 1.15f, GlowSeconds = 0.8f;

} // namespace

REGISTER_COMPONENT(UIDiamondBankFloatPanel)

void UIDiamondBankFloatPanel::OnActivated() {
    UIFloatPanel::OnActivated();
    RefreshShow();
}

void UIDiamondBankFloatPanel::RefreshShow() {
    const auto bank = LogicMgr::Get()->m_DiamondBankLogic;
    const bool full = bank && bank->IsFull();
    // The old tween goes first, or it would overwrite the scale reset below.
    Tweens::Kill(anim);
    anim->SetLocalScale(1);
    anim->SetActive(full);
    if (full) Tweens::Scale(anim, GlowScale, GlowSeconds).Loops(Tween::Forever, ELoop::Yoyo);
}

// Which way in it was is noted once, by whether the bank was full.
void UIDiamondBankFloatPanel::OnClickItem() {
    const auto bank = LogicMgr::Get()->m_DiamondBankLogic;
    if (!bank) return;
    ISavedPrefs::SetBool(bank->IsFull() ? ISavedPrefs::DiamondBankFullHit : ISavedPrefs::DiamondBankNotFullHit, true,
                         true);
    bank->ShowBankWindow(EDiamondBankOpenType::Book, EGiftSourceType::Book_Diamond_Bank);
}

} // namespace Zandrel
