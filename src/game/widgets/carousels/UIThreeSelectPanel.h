#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
} // namespace Engine

namespace Zandrel {

class UITouch;

/// How many of the three items are used.
enum class EThreeSelectType { One = 1, Two, Three };
ENUM_NAMES(EThreeSelectType, One, Two, Three)

/// The base of what a `UIThreeSelectPanel` turns.
class UIThreeSelectItem : public Component {
public:
    virtual void OnSelect();
    virtual void UnSelect();
    Ref<Group> canvasGroup() const;
};

/// Up to three items on three slots; the one on the left slot is selected. A tap or a swipe turns them by one slot.
class UIThreeSelectPanel : public Component {
public:
    void ShowPanel(EThreeSelectType type);
    /// Puts item 0 on the left slot. A turn that is running goes on, but no longer keeps input out.
    void ResetPos();
    static int GetCorrectIndex(int index);

    Routine GoLeft();
    Routine GoRight();
    void OnClick(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    /// The three items.
    List<Ref<UIThreeSelectItem>> moveRects;
    /// The selected one, and the one that was before the last turn.
    int curIndex = 0;
    int preIndex = 0;

private:
    /// From a slot, bent towards a point, to another slot.
    struct Track {
        Ref<Node> from, middle, to;
    };
    /// Of the item that stops being selected, the one that becomes so, and the third.
    struct Tracks {
        Track leaving, arriving, other;
    };

    void OnCreated() override;
    Routine ThreeLeft();
    Routine ThreeRight();
    Routine TurnThree(int direction, Tracks tracks);
    Routine Two();
    Routine Rest();
    Ref<Node> ItemNode(int index) const;
    void MoveAlong(int index, const Track& track, float share) const;

    Ref<Node> leftPos, topPos, rightPos;
    Ref<Node> leftTopMidPos, topRightMidPos, leftRightMidPos;
    Ref<UITouch> mTouchEvenet;
    /// Of an item that is not selected.
    float scale = 0.625f;
    /// The seconds and the steps of a turn of three.
    float time = 0.3f;
    int count = 30;
    FIELDS(UIThreeSelectPanel, leftPos, topPos, rightPos, leftTopMidPos, topRightMidPos, leftRightMidPos, mTouchEvenet,
           moveRects, scale, time, count)

    EThreeSelectType selectType{};
    RoutineHandle m_turn;
    bool beginDrag = false;
    Vec2 beginPos;
};

} // namespace Zandrel
