#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIAchievementIcon;
struct DataUserAchievement;

/// One of the three places of the achievements worn, or an empty one.
class EquipedGrid : public Component {
public:
    void Refresh(int id);

private:
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Node> imgEmpty;
    Ref<Label> txtTitle, txtLevel;
    FIELDS(EquipedGrid, uiAchievementIcon, imgEmpty, txtTitle, txtLevel)
};

/// One achievement to wear: dimmed until a stage is claimed, marked while worn. A tap puts it on or takes it off.
class UIUnlockAchievementGrid : public Component {
public:
    void RefresShow(const Shared<DataUserAchievement>& record);
    void OnClickButton();
    void RefreshEquips();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Label> txtTitle;
    Ref<Node> imgEquiped, imgWholeMask, imgBottomMask;
    Ref<Button> btnItem;
    FIELDS(UIUnlockAchievementGrid, uiAchievementIcon, txtTitle, imgEquiped, imgWholeMask, imgBottomMask, btnItem)

    Shared<DataUserAchievement> m_record;
};

/// The achievements worn on the profile and all that could be: up to three, put on and taken off through the service,
/// every view following as it confirms.
class UIAchievementEquipedWindow : public UIPopupWindow {
public:
    static constexpr float LockedAlpha = 0.6f;

    void Show() override;
    void OnRefresh();
    void RefreshEquips();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    List<Ref<EquipedGrid>> equipedGrids;
    Ref<Node> achievementFrame, emptyFrame, content;
    Ref<UIUnlockAchievementGrid> itemTemplate;
    FIELDS(UIAchievementEquipedWindow, equipedGrids, achievementFrame, emptyFrame, content, itemTemplate)

    List<Ref<UIUnlockAchievementGrid>> m_items;
};

} // namespace Zandrel
