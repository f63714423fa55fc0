#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIAchievementIcon;

/// One worn achievement on the own page, or an empty place.
class AchievementGrid : public Component {
public:
    static constexpr int Empty = -1;
    static constexpr auto LoadingSprite = "achievement_loading";

    void Refresh(int id);
    bool IsEmpty() const { return m_id == Empty; }

private:
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Node> imgEmpty;
    Ref<Label> txtName, txtLevel;
    FIELDS(AchievementGrid, uiAchievementIcon, imgEmpty, txtName, txtLevel)

    int m_id = Empty;
};

/// The achievements the player wears, on the own page; redrawn whenever the service confirms a change of them.
class UIAchievementListPanel : public Component {
public:
    void Refresh();
    void RefreshEquips();
    void OnClickMore();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

    Ref<Button> btnAchievementMore;
    List<Ref<AchievementGrid>> achievementGrid;
    FIELDS(UIAchievementListPanel, btnAchievementMore, achievementGrid)

    bool m_bRefreshed = false;
};

} // namespace Zandrel
