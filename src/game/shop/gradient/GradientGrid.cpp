/*
 * Runs one cell of the gradient offer: its rewards, price button, lock, received stamp and the
 * link to the next cell. OnStarted records the lock and bought state, and each later OnRefresh
 * compares the logic with that record to decide whether the stamp or the unlocking has to be
 * played. The rewards themselves are drawn by ChestFrame or ItemFrame, of which one is active at a
 * time. A claim goes to the gradient logic by package id, while opening dialogs hide the link and
 * the idle effect until they close.
 */
#include "game/shop/gradient/GradientGrid.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/coupons/UICoponWindow.h"
#include "game/shop/gradient/GradientFrames.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

constexpr float FadeInSeconds = 0.2f;
constexpr float StampScale = 1.5f, StampSeconds = 0.4f;
constexpr float UnlockSeconds = 0.1f;
constexpr int ChestAndTwoProps = 3;
constexpr auto ClipTwoProps = "anim_UIGPW_baoxiang_jl_2", ClipChest = "anim_UIGPW_baoxiang_jl_3",
               ClipHide = "anim_UIGPW_gezi_hide";

// Returns a reference, so the gradient logic has to exist as long as cells are in use.
GradientLogic& Logic() {
    return *LogicMgr::Get()->m_GradientLogic;
}

} // namespace

REGISTER_COMPONENT(GradientGrid)

void GradientGrid::OnCreated() {
    Component::OnCreated();
    btnClaim->onClick.Add(this, &GradientGrid::OnClickClaim);
    // The cell starts invisible, so that the fade has something to bring in.
    const Ref<Group> group = root->GetOrAdd<Group>();
    group->SetAlpha(0);
    Tweens::Fade(group, 1, FadeInSeconds).Ease(EEase::InCubic);
    // Links and sparkles are drawn above the dialogs' layer: they step aside while one is up.
    UIAlertWindow::ShowPop.Add(this, &GradientGrid::HideLink);
    UIAlertWindow::HidePop.Add(this, &GradientGrid::ShowLink);
    UICoponWindow::ShowPop.Add(this, &GradientGrid::HideLink);
    UICoponWindow::HidePop.Add(this, &GradientGrid::ShowLink);
}

void GradientGrid::OnStarted() {
    Component::OnStarted();
    // Lock and bought state are recorded before the first OnRefresh. It then finds no difference,
    // and a package bought earlier shows its stamp without the animation. The id must be set by
    // now.
    lockButton = CheckLock();
    lockFrame->SetActive(lockButton);
    bought = Logic().IfBought(m_iId);
    imageReceived->SetActive(bought);
    OnRefresh(true);
}

bool GradientGrid::CheckLock() const {
    return !Logic().IsUnlocked(m_iId);
}

void GradientGrid::OnRefresh(bool init) {
    GradientLogic& logic = Logic();
    const auto row = logic.GetConfigGradient(m_iId);
    if (!row) return;
    const bool taken = logic.IfBought(m_iId);
    btnClaim->OwnNode().SetActive(!taken);
    // True only on the refresh after a purchase; storing the new state first keeps the stamp from
    // popping again next time.
    if (taken != bought) {
        bought = taken;
        StampPop();
    }
    alphaFrame->GetOrAdd<Group>()->SetAlpha(taken ? TakenAlpha : 1);
    const Shared<Sprite> bottom = ResLoader::LoadSprite(taken ? TakenBottom : OpenBottom);
    bg1->SetSprite(bottom);
    bg2->SetSprite(bottom);
    if (init) {
        const auto last = logic.GetLastShown();
        // The last shown package has no cell after it, so it gets no link.
        linkFrame->SetActive(!last || last->id != m_iId);
    }

    // Three props need the chest layout even without a chest, because ItemFrame has two slots. The
    // idle effect below still depends on a real chest.
    const bool chest = row->boxId != 0 || GradientPictures::Entries(row->GetRewards()).Count() >= ChestAndTwoProps;
    idleEff->SetActive(row->boxId != 0);
    if (chest)
        chestFrame->OnRefresh(m_iId);
    else
        itemFrame->OnRefresh(m_iId);
    chestFrame->OwnNode().SetActive(chest);
    itemFrame->OwnNode().SetActive(!chest);
    // The entrance clip belongs to the first refresh; later ones update the cell without replaying
    // it.
    if (init)
        if (const auto clips = alphaFrame->Get<Animator>()) clips->Play(chest ? ClipChest : ClipTwoProps);

    // A row without a pay item gets the free button and outline.
    const bool paid = row->payItem != 0;
    imgClaim->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(paid ? PaidButton : FreeButton, EAtlasType::NineGrid));
    txtPrice->SetLiteralText(logic.GetPrice(row).value_or(""));
    txtPrice->SetOutlineColor(Util::HexToColor(paid ? PaidOutline : FreeOutline));

    if (CheckLock() != lockButton) {
        // The record changes before the routine starts, so a claim is accepted at once and another
        // refresh during the wait does not start the routine again.
        lockButton = CheckLock();
        StartRoutine(Unlock());
    }
}

void GradientGrid::StampPop() {
    imageReceived->SetActive(true);
    // Drops from one and a half times its size to normal within 0.4 seconds, like a stamp coming
    // down.
    imageReceived->SetLocalScale(StampScale);
    Tweens::Scale(imageReceived, 1, StampSeconds);
}

Routine GradientGrid::Unlock() {
    lock1->SetActive(true);
    lock3->SetActive(false);
    co_await Seconds(UnlockSeconds);
    // lockButton is read after the wait, so the frame follows the state at that moment.
    lockFrame->SetActive(lockButton);
}

void GradientGrid::OnClickClaim() {
    // Tests the recorded lock, the one on screen. A package already taken has its button hidden by
    // OnRefresh.
    if (lockButton) return;
    Logic().BuyPackage(m_iId);
}

void GradientGrid::HideLink() {
    // The open contents list is closed too, and ShowLink does not bring it back.
    chestFrame->HideInfo();
    linkFrame->SetActive(false);
    idleEff->SetActive(false);
}

void GradientGrid::ShowLink() {
    const auto last = Logic().GetLastShown();
    // Worked out anew from the logic instead of restored, because the last shown package may have
    // changed while the dialog was up.
    linkFrame->SetActive(!last || last->id != m_iId);
    const auto row = Logic().GetConfigGradient(m_iId);
    idleEff->SetActive(row && row->boxId != 0);
}

void GradientGrid::PlayHide(float seconds) {
    if (const auto clips = root->Get<Animator>()) clips->Play(ClipHide);
    // Fades from the current alpha to 0 and leaves the cell in place; removing it is up to the
    // caller.
    Tweens::Fade(root->GetOrAdd<Group>(), 0, seconds).Ease(EEase::InQuart);
}

} // namespace Zandrel
