#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class UIBigCoverPanel;
class UIBookIcon;

/// A story's card in the new player's choice of a free day pass: its big cover, framed, glowing while chosen.
class UINewDayPassGainItem : public Component {
public:
    static constexpr auto ANIM_SHOW = "ruchang", ANIM_IDLE = "idle";
    static constexpr float ShowSeconds = 4.1f;

    void OnSelect(bool selected);
    void ShowEff();
    void HideEff();
    bool IsSelected() const { return m_selected; }

    Ref<SkeletonGraphic> effBgLight, effHeart;
    Ref<UIBigCoverPanel> bigCoverPanel;
    Ref<Node> imgFrame, imgFrameSelect;
    FIELDS(UINewDayPassGainItem, effBgLight, effHeart, bigCoverPanel, imgFrame, imgFrameSelect)

private:
    void OnCreated() override;
    Routine PlayEffects();

    bool m_selected = false;
    RoutineHandle m_effects;
};

/// A story's small cover that can be picked from a row; a tap reports its place.
class DayPassCover : public Component {
public:
    void InitCover(const std::string& bookGlobalName, int index);
    void IsSelected(bool selected);
    void OnClickCover();

    Ref<UIBookIcon> bookIcon;
    Ref<Node> selectObj;
    Ref<Button> rect;
    FIELDS(DayPassCover, bookIcon, selectObj, rect)

    Action<int> onClick;

private:
    void OnCreated() override;

    int m_coverIndex = 0;
};

} // namespace Zandrel
