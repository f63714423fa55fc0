/*
 * Turns up to three items between a left, a right and a top slot, keeping the selected one on the
 * left. Taps and swipes from the touch widget pick a routine by direction and `selectType`: three
 * items circle along curves, two change places, and otherwise a frame just passes. `m_turn` holds
 * the routine that input started, and further input is dropped while it runs. The turns rely on
 * `curIndex` matching the slots, so `ShowPanel` or `ResetPos` has to come first.
 */
#include "game/widgets/carousels/UIThreeSelectPanel.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/Util.h"
#include "game/widgets/buttons/UITouch.h"

namespace Zandrel {

REGISTER_COMPONENT(UIThreeSelectItem)
REGISTER_COMPONENT(UIThreeSelectPanel)

namespace {

constexpr int Slots = 3;
/// Of the unselected items until the first turn.
constexpr float StartScale = 0.8f;
constexpr float LeastSwipe = 100;
/// Two items move for the first time, and change places in depth after the second.
constexpr float SwapSeconds = 0.33f, SwapEndSeconds = 0.7f;
constexpr float SwappedOutAlpha = 0.6f;

} // namespace

void UIThreeSelectItem::OnSelect() {}

void UIThreeSelectItem::UnSelect() {}

Ref<Group> UIThreeSelectItem::canvasGroup() const {
    return OwnNode().GetOrAdd<Group>();
}

void UIThreeSelectPanel::OnCreated() {
    mTouchEvenet->OnBeginDragCallBack = {this, &UIThreeSelectPanel::OnBeginDrag};
    mTouchEvenet->OnEndDragCallBack = {this, &UIThreeSelectPanel::OnEndDrag};
    mTouchEvenet->OnPointerClickCallBack = {this, &UIThreeSelectPanel::OnClick};
}

void UIThreeSelectPanel::ShowPanel(EThreeSelectType type) {
    selectType = type;
    ResetPos();
}

void UIThreeSelectPanel::ResetPos() {
    curIndex = 0;
    beginDrag = false;
    m_turn = {};
    // Item 0 goes left, item 1 right and item 2 to the top. `TurnThree` counts on this order: the
    // item after `curIndex` is on the right, and the one after that on the top.
    const Ref<Node> slots[Slots] = {leftPos, rightPos, topPos};
    for (int i = 0; i < Slots; ++i) {
        ItemNode(i)->SetPosition(slots[i]->Position());
        ItemNode(i)->SetLocalScale(i == 0 ? 1 : StartScale);
        i == 0 ? moveRects[i]->OnSelect() : moveRects[i]->UnSelect();
    }
}

int UIThreeSelectPanel::GetCorrectIndex(int index) {
    // Wraps an index at most one round below zero: -1 becomes (-1 + 3) % 3 = 2, and 3 becomes 0.
    return (index + Slots) % Slots;
}

Ref<Node> UIThreeSelectPanel::ItemNode(int index) const {
    return moveRects[index]->GetNode();
}

void UIThreeSelectPanel::OnClick(const PointerEvent& event) {
    // The release of a swipe comes as a click too, ahead of the drag's end.
    if (!event.dragging && !m_turn.IsRunning()) m_turn = StartRoutine(GoLeft());
}

void UIThreeSelectPanel::OnBeginDrag(const PointerEvent& event) {
    if (event.clickCount != 1 || beginDrag) return;
    beginDrag = true;
    beginPos = event.position;
}

void UIThreeSelectPanel::OnEndDrag(const PointerEvent& event) {
    // The exchange comes first so that the end of a drag clears the flag even when the swipe is
    // then ignored; otherwise `OnBeginDrag` would refuse the next drag.
    if (!std::exchange(beginDrag, false) || event.clickCount != 1 || m_turn.IsRunning()) return;
    const Vec2 swipe = event.position - beginPos;
    // A swipe of (120, 80) turns to the right, while (120, 130) is too steep and (100, 0) too
    // short, since the limit itself does not count.
    if (std::abs(swipe.y) > std::abs(swipe.x) || std::abs(swipe.x) <= LeastSwipe) return;
    m_turn = StartRoutine(swipe.x > 0 ? GoRight() : GoLeft());
}

Routine UIThreeSelectPanel::GoLeft() {
    if (selectType == EThreeSelectType::Three) return ThreeLeft();
    return selectType == EThreeSelectType::Two ? Two() : Rest();
}

Routine UIThreeSelectPanel::GoRight() {
    // Two items change places the same way in either direction.
    return selectType == EThreeSelectType::Three ? ThreeRight() : GoLeft();
}

Routine UIThreeSelectPanel::ThreeLeft() {
    return TurnThree(
        1,
        {{leftPos, leftTopMidPos, topPos}, {rightPos, leftRightMidPos, leftPos}, {topPos, topRightMidPos, rightPos}});
}

Routine UIThreeSelectPanel::ThreeRight() {
    return TurnThree(
        -1,
        {{leftPos, leftRightMidPos, rightPos}, {topPos, leftTopMidPos, leftPos}, {rightPos, topRightMidPos, topPos}});
}

// The tracks are taken by value because the routine outlives the call that made them. They must
// fit `direction`: with 1 the next item arrives from the right, with -1 the previous one from the
// top.
Routine UIThreeSelectPanel::TurnThree(int direction, Tracks tracks) {
    preIndex = std::exchange(curIndex, GetCorrectIndex(curIndex + direction));
    // Divided by one less than the steps, so that the last step reaches the final scales: with
    // 0.625 and 30 steps, 29 * (0.375 / 29) takes the arriving item to 1. The `max` keeps a single
    // step from dividing by zero.
    const float growthPerStep = (1 - scale) / std::max(1, count - 1);
    for (int step = 0; step < count; ++step) {
        const float share = float(step) / count, grown = step * growthPerStep;
        MoveAlong(preIndex, tracks.leaving, share);
        MoveAlong(curIndex, tracks.arriving, share);
        MoveAlong(GetCorrectIndex(curIndex + direction), tracks.other, share);
        ItemNode(preIndex)->SetLocalScale({1 - grown, 1 - grown, 1});
        ItemNode(curIndex)->SetLocalScale({scale + grown, scale + grown, 1});
        // A third of the way in, at step 10 of 30, depth and selection change once.
        if (step == count / Slots) {
            direction > 0 ? ItemNode(preIndex)->SetAsFirstSibling() : ItemNode(curIndex)->SetAsLastSibling();
            moveRects[preIndex]->UnSelect();
            moveRects[curIndex]->OnSelect();
        }
        co_await Seconds(time / count);
    }
}

void UIThreeSelectPanel::MoveAlong(int index, const Track& track, float share) const {
    const Vec3 point = Util::ParaCurve(track.from->AnchoredPosition(), track.middle->AnchoredPosition(),
                                       track.to->AnchoredPosition(), share);
    ItemNode(index)->SetAnchoredPosition(point.XY());
}

Routine UIThreeSelectPanel::Two() {
    preIndex = std::exchange(curIndex, curIndex == 0 ? 1 : 0);
    const auto send = [this](int index, const Ref<Node>& slot, float size, float alpha) {
        Tweens::Move(ItemNode(index), slot->LocalPosition(), SwapSeconds).Ease(EEase::InOutQuad);
        Tweens::Scale(ItemNode(index), size, SwapSeconds).Ease(EEase::InOutQuad);
        Tweens::Fade(moveRects[index]->canvasGroup(), alpha, SwapSeconds).Ease(EEase::InOutQuad);
    };
    send(preIndex, rightPos, scale, SwappedOutAlpha);
    send(curIndex, leftPos, 1, 1);
    // Outlasts the tweens, so the depth changes only after both items have come to rest.
    co_await Seconds(SwapEndSeconds);
    ItemNode(curIndex)->SetSiblingIndex(ItemNode(preIndex)->SiblingIndex());
}

Routine UIThreeSelectPanel::Rest() {
    co_await NextFrame();
}

} // namespace Zandrel
