/*
 * Drives a strip of toggles, each with a page that slides in when its toggle is turned on. Pages
 * are made when first needed and then kept. A click places the coming page beside the current one
 * and moves both; the current index changes only when the slide has ended, and clicks are ignored
 * until then.
 */
#include "game/widgets/tabs/UITabTagControl.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

void UITabTagControl::OnStarted() {
    RegisterButtons();
    Init();
}

void UITabTagControl::Init() {
    // Without this, asking for page 0 of an empty strip would read past the list.
    if (btnTabs.empty()) return;
    PageOf(0)->SetActive(true);
    for (const BtnTab& tab : btnTabs)
        if (tab.tabGrid) tab.tabGrid->SetActive(false);
}

bool UITabTagControl::Add(const Ref<Toggle>& button, const Ref<Node>& grid) {
    if (!button) return false;
    btnTabs.push_back({button, grid});
    // Registers all toggles again, which is harmless as each handler replaces the one before.
    RegisterButtons();
    return true;
}

void UITabTagControl::RegisterButtons() {
    // The handler holds the tab's index, so tabs may be added at the end, but reordering them
    // calls for registering again.
    for (int i = 0; i < btnTabs.Count(); ++i)
        btnTabs[i].tabButton->onValueChanged.Set(this, [this, i](bool on) { OnClickBtn(on, i); });
}

int UITabTagControl::FindIndex(const Ref<Node>& grid) const {
    return btnTabs.FindIndex([&](const BtnTab& tab) { return tab.tabGrid == grid; });
}

int UITabTagControl::FindIndex(const Ref<Toggle>& button) const {
    return btnTabs.FindIndex([&](const BtnTab& tab) { return tab.tabButton == button; });
}

Ref<Node> UITabTagControl::FindGrid(const Ref<Toggle>& button) const {
    const int index = FindIndex(button);
    return index < 0 ? nullptr : btnTabs[index].tabGrid;
}

Ref<Toggle> UITabTagControl::FindButton(const Ref<Node>& grid) const {
    const int index = FindIndex(grid);
    return index < 0 ? nullptr : btnTabs[index].tabButton;
}

void UITabTagControl::JumpToIndex(int index) {
    for (int i = 0; i < btnTabs.Count(); ++i) btnTabs[i].tabButton->SetOn(i == index);
}

Ref<Node> UITabTagControl::PageOf(int index) {
    if (!btnTabs[index].instantiate) btnTabs[index].instantiate = CreateInstantiate(index);
    return btnTabs[index].instantiate;
}

void UITabTagControl::OnClickBtn(bool on, int index) {
    // Switching tabs also reports the toggle that goes off, which needs no slide of its own.
    if (!on || index == m_iIndexNow || m_bMoving) return;
    const Ref<Node> leaving = PageOf(m_iIndexNow), coming = PageOf(index);
    // From tab 0 to tab 2 with a width of 1080, the coming page starts 1080 to the right and moves
    // to 0 while the leaving one goes to -1080. Going back mirrors this.
    const float side = index < m_iIndexNow ? -width : width;
    coming->SetLocalPosition(leaving->LocalPosition() + Vec3(side, 0, 0));
    // The subclass fills the page before it is shown.
    RefreshTargetGrid(index);
    coming->SetActive(true);

    m_bMoving = true;
    Sequence::Start(this)
        .Append(Tweens::MoveX(leaving, -side, time))
        .Join(Tweens::MoveX(coming, 0, time))
        .OnComplete({this, [this, index] { OnTweenComplete(index); }});
}

// A subclass that overrides this must still call it, or m_bMoving stays set and every later click
// is ignored.
void UITabTagControl::OnTweenComplete(int index) {
    m_bMoving = false;
    // The exchange stores the new index and yields the old one, so the page hidden is the one that
    // left.
    PageOf(std::exchange(m_iIndexNow, index))->SetActive(false);
}

} // namespace Zandrel
