#pragma once

#include "game/profile/medals/UIBadgeInfoWindow.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Material;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct ConfigProp;

/// One title of the collection: in colour when owned, faint when chosen, grey when not owned.
class TitleItem : public Component {
public:
    using SelectAction = Action<const Shared<ConfigProp>&>;

    void Refresh(const Shared<ConfigProp>& prop, SelectAction action);
    void RefreshEquip(int chosenId);
    /// A tap on a title the player holds chooses it.
    void OnClickEquip();

    const Shared<ConfigProp>& GetConfigProp() const { return configProp; }
    /// Owned when last drawn.
    bool curHas = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Node> selectImg;
    Ref<UIPropIcon> propIcon;
    Ref<Button> btnTitle;
    FIELDS(TitleItem, selectImg, propIcon, btnTitle)

    Shared<ConfigProp> configProp;
    SelectAction selectAction;
    BadgePress m_press;
    Shared<Material> medalGrayMat;
};

/// Every title of the game, owned ones first, and the one the player wears, or none. The choice is sent when the
/// window closes, and only when it differs from the title worn.
class UITitleWindow : public UIPopupWindow {
public:
    static constexpr float ExpiryCheckSeconds = 1;

    void ShowWindow(Action<> hideCallback = {});
    void RefreshTitle();
    List<Shared<ConfigProp>> SortTitle() const;
    void SelectTitle(const Shared<ConfigProp>& prop);
    void UnEquipTitle();
    void Hide() override;
    void HandleEscape() override;

    int GetCurEquipId() const { return curEquipId; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<TitleItem> GetTitleItem(int index);
    /// Gives the list the height of that many titles, up to the template's, so that a few leave no empty panel.
    void FitList(int count);

    Ref<Node> emptyEquipTitle, equipTitleImage, titleContent, titleScroll;
    Ref<UIPropIcon> propIcon;
    Ref<TitleItem> titleItem;
    Ref<Button> btnNoTitle;
    FIELDS(UITitleWindow, emptyEquipTitle, equipTitleImage, titleContent, titleScroll, propIcon, titleItem, btnNoTitle)

    List<Ref<TitleItem>> titleItems;
    int curEquipId = 0;
    float m_listMaxHeight = 0;
    float m_updateTime = 0;
    Action<> m_hideCallback;
};

} // namespace Zandrel
