#pragma once

#include "game/net/records/social/AchievementRecords.h"

namespace Zandrel {

class UIAchievementIcon;

/// One achievement a card's player wears, or the empty slot.
class UIProfileDetailAchievementItem : public Component {
public:
    void RefreshShow(const PlayerAchievement* playerAchievement);
    void OnSelect();
    void UnSelect();

private:
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Node> imgEmpty;
    FIELDS(UIProfileDetailAchievementItem, uiAchievementIcon, imgEmpty)
};

/// The achievements a card's player wears: one slot for none or one, two for two, three for more.
class UIProfileDetailAchievementEquipPanel : public Component {
public:
    enum class EThreeSelectType { One = 1, Two = 2, Three = 3 };

    void ShowPanel(const List<PlayerAchievement>& equipped);
    EThreeSelectType GetSelectType() const;
    void RefreshIcons();
    int ShownSlots() const;

private:
    List<Ref<UIProfileDetailAchievementItem>> items;
    FIELDS(UIProfileDetailAchievementEquipPanel, items)

    List<PlayerAchievement> equips;
};

} // namespace Zandrel
