#pragma once

#include "game/net/records/social/AchievementRecords.h"
#include "game/widgets/carousels/UIThreeSelectPanel.h"

namespace Zandrel {

class UIAchievementIcon;

/// One achievement a card's player wears, or the empty slot; bright while it is the carousel's choice.
class UIProfileDetailAchievementItem : public UIThreeSelectItem {
public:
    void RefreshShow(const PlayerAchievement* playerAchievement);
    void OnSelect() override;
    void UnSelect() override;

private:
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Node> imgEmpty;
    FIELDS(UIProfileDetailAchievementItem, uiAchievementIcon, imgEmpty)
};

/// The achievements a card's player wears, on a carousel of one slot for none or one, two for two, three for more.
class UIProfileDetailAchievementEquipPanel : public Component {
public:
    void ShowPanel(const List<PlayerAchievement>& equipped);
    EThreeSelectType GetSelectType() const;
    void RefreshIcons();
    int ShownSlots() const;

private:
    void OnCreated() override;

    Ref<UIThreeSelectPanel> uiThreeSelectPanel;
    FIELDS(UIProfileDetailAchievementEquipPanel, uiThreeSelectPanel)

    /// The carousel's items, in its order.
    List<Ref<UIProfileDetailAchievementItem>> items;
    List<PlayerAchievement> equips;
};

} // namespace Zandrel
