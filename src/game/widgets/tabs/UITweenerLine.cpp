/*
 * Places a line at registered tab nodes. JumpTo glides it to a tab in a sequence, and while none
 * is running OnFrame copies the followed tab's position, so the line goes along when the tab
 * moves. `index` says which tab is followed; until the first jump it is empty, and defaultIndex
 * stands in.
 */
#include "game/widgets/tabs/UITweenerLine.h"

#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(UITweenerLine)

void UITweenerLine::Add(const Ref<Node>& tab, Vec2 size) {
    positions.push_back({tab, size});
}

Ref<Node> UITweenerLine::LineNode() const {
    return line ? Ref<Node>(line) : GetNode();
}

bool UITweenerLine::HasTab(int tab) const {
    return positions.HasIndex(tab) && positions[tab].trans;
}

void UITweenerLine::OnStarted() {
    if (!index) Init();
}

void UITweenerLine::Init() {
    if (!HasTab(defaultIndex)) return;
    const Pos& tab = positions[defaultIndex];
    LineNode()->SetPosition(tab.trans->Position());
    // The world position may bring a local depth with it; keeping x and y alone drops that.
    LineNode()->SetLocalPosition(LineNode()->LocalPosition().XY());
    if (tab.sizeDelta != Vec2()) LineNode()->SetSizeDelta(tab.sizeDelta);
}

void UITweenerLine::JumpTo(int tab, float duration) {
    // Stored before the check, so that a jump to a missing tab also ends the following in OnFrame.
    index = tab;
    if (!HasTab(tab)) return;
    const Pos& goal = positions[tab];
    sequence.Kill();
    // Glides along x alone; OnFrame makes up a difference in y once the sequence has ended.
    sequence = Sequence::Start(this).Append(Tweens::WorldMoveX(LineNode(), goal.trans->Position().x, duration));
    if (goal.sizeDelta != Vec2()) sequence.Join(Tweens::SizeDelta(LineNode(), goal.sizeDelta, duration));
}

void UITweenerLine::OnFrame() {
    const int followed = index.value_or(defaultIndex);
    if (sequence.IsActive() || !HasTab(followed)) return;
    // Writing a world position rounds, and would count as a change in every frame.
    constexpr float Negligible = 1e-4f;
    const Vec3 goal = positions[followed].trans->Position();
    if ((goal - LineNode()->Position()).Length() > Negligible) LineNode()->SetPosition(goal);
}

} // namespace Zandrel
