/*
 * Shows up to three packages as cells in a column with a countdown, and plays out each take as a
 * chain of routines. The logic calls OnBought with the award; Bought fades the column and shows
 * the base award, OpenBox shows the chest, RefreshOpenTween brings the cells back, and
 * LoadGridTween scrolls by one when the top package has changed. The routines share the list of
 * cells, and mask2 stays active from the start of the chain to its last step, which is how
 * IsTaking knows of a take.
 */
#include "game/shop/gradient/UIGradientPackageWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "game/config/offers/ConfigGradient.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/resources/ResLoader.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/gradient/GradientFrames.h"
#include "game/shop/gradient/GradientGrid.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/gradient/UIGradientReceiveWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr auto ClipStart = "anim_UIGPW_baoxiang_start", ClipEnd = "anim_UIGPW_baoxiang_end";
constexpr int HourDigits = 1;
constexpr float StampWait = 0.6f, CellFade = 0.55f, CellApart = 0.07f, AfterFade = 0.5f;
constexpr float AfterReward = 0.8f, BeforeShowing = 0.1f, BeforeScroll = 0.2f, ScrollSeconds = 0.8f;
constexpr float AfterScroll = 0.1f;
/// Currencies fly to their counters for up to a second, a tenth of a second for each ten.
constexpr int CountsPerSecond = 10;

// Needs the logic to exist: there is no null check here.
GradientLogic& Logic() {
    return *LogicMgr::Get()->m_GradientLogic;
}

/// How long the currencies of an award fly before the next step may start.
float FlyTime(const std::string& award) {
    // Entries of id 1 to 3 count, and the longest decides, not the sum: an amount of 6 flies for
    // 0.6 seconds, and 10 or more for the full second.
    float longest = 0;
    for (const List<int>& entry : GradientPictures::Entries(award))
        if (entry[0] >= 1 && entry[0] <= 3)
            longest = std::max(longest, std::min(std::max(float(entry[1]) / CountsPerSecond, 0.f), 1.f));
    return longest;
}

} // namespace

REGISTER_COMPONENT(UIGradientPackageWindow)

void UIGradientPackageWindow::OnCreated() {
    UIWindow::OnCreated();
    // This cell is the template that AddGrid clones, so it stays hidden itself.
    gradientGrid->GetNode()->SetActive(false);
    GradientLogic& logic = Logic();
    logic.GradientPackagePoint()->Set(false);
    // Marks this cycle as seen, which turns RefreshShowRedpoint off.
    ISavedPrefs::SetInt(GradientLogic::StartTimeKey, logic.StartDate(), true);
    // Brings back the effect that OnStartPayPackage hides when a take begins.
    UIAlertWindow::HidePop.Add(this, &UIGradientPackageWindow::ShowEff);
    Bind();
}

// The logic is made anew at each login: the window binds to the one of the moment whenever it shows.
void UIGradientPackageWindow::Bind() {
    GradientLogic& logic = Logic();
    logic.OnBought = {this, &UIGradientPackageWindow::OnBought};
    logic.OnGetInfo = {this, &UIGradientPackageWindow::OnGetInfo};
    // The two actions above are simply overwritten, but a signal gathers listeners, so the old one
    // goes first or each showing would add another call.
    logic.StartPayPackage.RemoveAllOf(this);
    logic.StartPayPackage.Add(this, &UIGradientPackageWindow::OnStartPayPackage);
}

void UIGradientPackageWindow::ShowWindow(EGiftSourceType giftSource) {
    // Set before Show, because the column build reports the source with the first paid package.
    m_giftSource = giftSource;
    Show();
}

void UIGradientPackageWindow::Show() {
    UIWindow::Show();
    Bind();
    showAnimation->Play(ClipStart);
    mask2->SetActive(false);
    mask->SetActive(true);
    // A take leaves the column at alpha 0 for a while; a window closed in that time must open
    // visible again.
    root->SetAlpha(1);
    StartRoutines();
    // Asked after Bind, so that the reply finds this window's OnGetInfo. The column built above
    // from the old figures is then built again.
    if (Logic().CheckRefresh()) Logic().SendGetGradientGiftInfoReq();
}

// Both routines are stopped first: Init waits between cells, and two builds at once would fill the
// same list.
void UIGradientPackageWindow::StartRoutines() {
    m_LeftTime = Logic().GetLeftTime();
    m_countdown.Stop();
    m_build.Stop();
    m_countdown = StartRoutine(Countdown());
    m_build = StartRoutine(Init());
}

void UIGradientPackageWindow::OnGetInfo() {
    // A hidden window needs no rebuild, as Show starts both routines anyway.
    if (!IsVisible()) return;
    StartRoutines();
}

bool UIGradientPackageWindow::IsTaking() const {
    return mask2->IsActiveSelf();
}

void UIGradientPackageWindow::OnClickClose() {
    Hide();
}

void UIGradientPackageWindow::HandleEscape() {
    if (!IsTaking()) OnClickClose();
}

// The time left is read again each second, so that time spent away from the game counts.
Routine UIGradientPackageWindow::Countdown() {
    while (true) {
        m_LeftTime = Logic().GetLeftTime();
        leftTime->SetLiteralText(UtilString::ConvertSeconds2(std::max(m_LeftTime, 0), HourDigits));
        // The label is held at 0, but the test uses the true figure, so 0 still shows for a second
        // before the countdown ends.
        if (m_LeftTime < 0) co_return;
        co_await Seconds(1);
    }
}

Ref<GradientGrid> UIGradientPackageWindow::AddGrid(int packageId) {
    const Ref<Node> node = gradientGrid->GetNode()->Clone(gridGroup);
    const Ref<GradientGrid> grid = node->Get<GradientGrid>();
    // The package is set while the clone is still inactive, so the cell knows its id when it
    // wakes.
    grid->SetPackage(packageId);
    node->SetActive(true);
    gradientGrids.push_back(grid);
    return grid;
}

Routine UIGradientPackageWindow::Init() {
    // The list is emptied before the old cells are destroyed, so nothing that walks it during the
    // build meets them.
    for (const Ref<GradientGrid>& grid : std::exchange(gradientGrids, {}))
        if (grid) ResLoader::DestroyObject(grid->GetNode());
    GradientLogic& logic = Logic();
    Shared<ConfigGradient> row = logic.GetTopGradient();
    List<Shared<ConfigGradient>> shown;
    // The chain ends early at a nextId of 0, so a short ladder shows fewer cells.
    for (int i = 0; row && i < 3; ++i) {
        shown.push_back(row);
        AddGrid(row->id);
        co_await Seconds(m_ShowDelay);
        row = row->nextId ? logic.GetConfigGradient(row->nextId) : nullptr;
    }
    // Reports the first paid package shown and no other. This comes after the last wait, so a
    // build stopped midway reports nothing.
    for (const Shared<ConfigGradient>& package : shown)
        if (package->payItem != 0) {
            TATools::SendShowGift(package->payItem, m_giftSource);
            break;
        }
    if (!shown.empty()) TATools::SendShowGradientPack(shown.front()->group);
}

void UIGradientPackageWindow::OnStartPayPackage() {
    eff->SetActive(false);
}

void UIGradientPackageWindow::ShowEff() {
    eff->SetActive(true);
}

void UIGradientPackageWindow::HideLinks() {
    for (const Ref<GradientGrid>& grid : gradientGrids)
        if (grid) grid->HideLink();
    eff->SetActive(false);
}

void UIGradientPackageWindow::ShowLinks() {
    for (const Ref<GradientGrid>& grid : gradientGrids)
        if (grid) grid->ShowLink();
    eff->SetActive(true);
}

void UIGradientPackageWindow::RefreshGrids() {
    for (const Ref<GradientGrid>& grid : gradientGrids)
        if (grid && grid->GetNode()->IsActive()) grid->OnRefresh(false);
}

// The take

void UIGradientPackageWindow::OnBought(const GradientAward& award) {
    // A build still running would add cells to the list while Bought walks it.
    m_build.Stop();
    StartRoutine(Bought(award));
}

// The award is taken by value because the routine outlives the caller's reference.
Routine UIGradientPackageWindow::Bought(GradientAward award) {
    mask2->SetActive(true);
    // The logic has already moved its place on, so this refresh shows the package as taken.
    RefreshGrids();
    co_await Seconds(StampWait);

    showAnimation->Play(ClipEnd);
    // Fades from the bottom up. With three cells the fades start at 0, 0.07 and 0.14 seconds, and
    // the longer wait after the top one ends at 0.64.
    for (int i = gradientGrids.Count() - 1; i >= 0; --i) {
        if (gradientGrids[i]) gradientGrids[i]->PlayHide(CellFade);
        co_await Seconds(i == 0 ? AfterFade : CellApart);
    }
    root->SetAlpha(0);
    // Position and alpha are put back while the root hides the column, so the cells are whole when
    // it returns.
    for (const Ref<GradientGrid>& grid : gradientGrids) {
        if (!grid || !grid->GetNode()->IsActive()) continue;
        grid->root->SetAnchoredPosition({0, 0});
        grid->root->GetOrAdd<Group>()->SetAlpha(1);
        grid->alphaFrame->GetOrAdd<Group>()->SetAlpha(1);
    }
    const int propTime = Logic().propTime;
    const std::string box = award.boxAward == "0" ? "" : award.boxAward;
    if (!GradientPictures::Entries(award.baseAward).empty()) {
        HideLinks();
        mask->SetActive(false);
        const std::string base = award.baseAward;
        // The chest step waits for this callback, then for the currencies to land: a base award of
        // 6 of a currency gives 0.6 + 0.8 = 1.4 seconds.
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(
            base, propTime, {this, [this, base, box] {
                                 mask->SetActive(true);
                                 CheckBoxTween(box, FlyTime(base) + AfterReward);
                             }});
        co_return;
    }
    // With neither award the column comes back as after one.
    CheckBoxTween(box, 0);
}

void UIGradientPackageWindow::CheckBoxTween(const std::string& boxAward, float delay) {
    StartRoutine(OpenBox(boxAward, delay));
}

// The string is a copy, since it is read after a wait, when the caller's may be gone.
Routine UIGradientPackageWindow::OpenBox(std::string boxAward, float delay) {
    co_await Seconds(delay);
    const auto top = Logic().GetTopGradient();
    // On a ladder 1 to 6 with cells 1, 2, 3, taking 1 makes 2 the top, so the column moves. With
    // cells 4, 5, 6, taking 4 leaves 4 on top and it stays.
    const bool move =
        !gradientGrids.empty() && gradientGrids.front() && top && gradientGrids.front()->PackageId() != top->id;
    if (GradientPictures::Entries(boxAward).empty()) {
        StartRoutine(RefreshOpenTween(move, 0));
        co_return;
    }
    co_await EndOfFrame();
    const auto receive = UI::Get()->GetWindow<UIGradientReceiveWindow>();
    receive->ShowWindow(boxAward, Logic().propTime);
    // Set after ShowWindow, which clears the callback.
    receive->callback = {
        this, [this, boxAward, move] { StartRoutine(RefreshOpenTween(move, FlyTime(boxAward) + AfterReward)); }};
}

Routine UIGradientPackageWindow::RefreshOpenTween(bool move, float delay) {
    co_await Seconds(delay);
    root->SetAlpha(1);
    showAnimation->Play(ClipStart);
    ShowLinks();
    // Must come before the cells are switched off below, because RefreshGrids skips inactive ones.
    RefreshGrids();
    for (const Ref<GradientGrid>& grid : gradientGrids)
        if (grid) grid->GetNode()->SetActive(false);
    co_await Seconds(BeforeShowing);
    for (const Ref<GradientGrid>& grid : gradientGrids) {
        if (!grid) continue;
        grid->GetNode()->SetActive(true);
        co_await Seconds(m_ShowDelay);
    }
    if (move) {
        // The scroll takes over the take, and mask2 with it, so it is not released here.
        StartRoutine(LoadGridTween(BeforeScroll));
        co_return;
    }
    mask2->SetActive(false);
}

Routine UIGradientPackageWindow::LoadGridTween(float delay) {
    root->SetAlpha(1);
    co_await Seconds(delay);
    const auto third = gradientGrids.empty() ? nullptr : Logic().GetConfigGradient(gradientGrids.back()->PackageId());
    // The fourth cell joins below before the scroll: 1, 2, 3 becomes 1, 2, 3, 4 and ends as 2, 3,
    // 4.
    if (third && third->nextId) AddGrid(third->nextId);
    const Vec3 home = gridGroup->LocalPosition();
    Tweens::MoveY(gridGroup, home.y + CellPitch, ScrollSeconds);
    if (!gradientGrids.empty() && gradientGrids.front())
        Tweens::Fade(gradientGrids.front()->root->GetOrAdd<Group>(), 0, ScrollSeconds);
    co_await Seconds(ScrollSeconds);
    if (!gradientGrids.empty()) {
        // The first cell goes at once and the group returns home in the same step, so that the
        // cells left keep their places on screen.
        if (gradientGrids.front()) ResLoader::DestroyObjectImmediatly(gradientGrids.front()->GetNode());
        gradientGrids.erase(gradientGrids.begin());
    }
    gridGroup->SetLocalPosition(home);
    for (const Ref<GradientGrid>& grid : gradientGrids)
        if (grid) grid->OnRefresh(true);
    co_await Seconds(AfterScroll);
    mask2->SetActive(false);
}

} // namespace Zandrel
