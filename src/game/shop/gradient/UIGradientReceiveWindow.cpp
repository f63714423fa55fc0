/*
 * Plays the opening of a chest and credits what was in it when the window closes. ShowWindow
 * stores the award, Show builds a hidden cell for each entry and picks the chest's pictures, and
 * Reveal opens the chest and brings the cells in one by one. Hide is where the award is paid out
 * and the caller's callback runs, so closing before the reveal has ended loses nothing.
 */
#include "game/shop/gradient/UIGradientReceiveWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/ResLoader.h"
#include "game/shop/gradient/GradientFrames.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr float OpenAfter = 0.83f, CellApart = 0.25f, IdleAfter = 1.2f;

/// "…01" closes, "…02" is open.
std::string OpenName(std::string closed) {
    // Only the last "01" changes: "a01_01" gives "a01_02". A name without it comes back as it was.
    if (const size_t at = closed.rfind("01"); at != std::string::npos) closed.replace(at, 2, "02");
    return closed;
}

} // namespace

REGISTER_COMPONENT(UIGradientReceiveWindow)

void UIGradientReceiveWindow::OnCreated() {
    UIWindow::OnCreated();
    itemTemplate->GetNode()->SetActive(false);
}

void UIGradientReceiveWindow::ShowWindow(const std::string& boxAward, int propTime) {
    // A chest still open is credited first, with its own callback.
    if (!m_sAward.empty()) Hide();
    m_sAward = boxAward;
    m_IPropTime = propTime;
    // Callers set their callback after this call; one set before would be lost here.
    callback = {};
    Show();
}

void UIGradientReceiveWindow::Show() {
    UIWindow::Show();
    for (const Ref<Node>& effect : {idle, gaoji, putong}) effect->SetActive(false);
    for (const Ref<GradientItemGrid>& cell : std::exchange(m_cells, {}))
        if (cell) ResLoader::DestroyObjectImmediatly(cell->GetNode());
    for (const List<int>& entry : GradientPictures::Entries(m_sAward)) {
        const Ref<Node> node = itemTemplate->GetNode()->Clone(contentGrid);
        const Ref<GradientItemGrid> cell = node->Get<GradientItemGrid>();
        cell->SetInfo(entry, CellSize);
        // Transparent until BoxShowTween brings the cell in.
        cell->canvas->SetAlpha(0);
        node->SetActive(true);
        m_cells.push_back(cell);
    }
    // The picture follows the package last passed to BuyPackage, not the award string.
    const auto row = Config::Get()->gradient->GetConfigGradient(LogicMgr::Get()->m_GradientLogic->m_iPayBoxId);
    const auto box = row ? Config::Get()->gradient_box->Find(row->boxId) : nullptr;
    if (box) {
        // If the closed picture is missing, both fall back together, so the two states match.
        if (const auto closed = GradientPictures::Find(box->icon)) {
            imgClosed->SetSprite(closed);
            imgOpen->SetSprite(GradientPictures::Find(OpenName(box->icon)));
        } else {
            imgClosed->SetSprite(ResLoader::LoadSprite(GradientPictures::FallbackClosed));
            imgOpen->SetSprite(ResLoader::LoadSprite(GradientPictures::FallbackOpen));
        }
    }
    imgClosed->OwnNode().SetActive(true);
    imgOpen->OwnNode().SetActive(false);
    StartRoutine(Reveal());
}

Routine UIGradientReceiveWindow::Reveal() {
    idle->SetActive(true);
    co_await Seconds(OpenAfter);
    gaoji->SetActive(true);
    imgClosed->OwnNode().SetActive(false);
    imgOpen->OwnNode().SetActive(true);
    // Four cells start at 0.83, 1.08, 1.33 and 1.58 seconds, and the idle motion follows at 3.03.
    for (const Ref<GradientItemGrid>& cell : m_cells) {
        if (cell) cell->BoxShowTween();
        co_await Seconds(CellApart);
    }
    co_await Seconds(IdleAfter);
    for (const Ref<GradientItemGrid>& cell : m_cells)
        if (cell) cell->IdleTween();
}

void UIGradientReceiveWindow::OnClickClose() {
    Hide();
}

// The service granted the chest with the package: every way out credits it, once.
void UIGradientReceiveWindow::Hide() {
    // Emptied before anything else runs, so a second Hide finds nothing to credit.
    const std::string award = std::exchange(m_sAward, {});
    if (!award.empty()) UtilUI::Get()->RewardFlyAnimation(contentGrid->Position(), award, m_IPropTime);
    UIWindow::Hide();
    // Taken out before the call, so it runs once and may itself open this window again with a new
    // callback.
    std::exchange(callback, {})();
}

} // namespace Zandrel
