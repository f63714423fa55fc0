#pragma once

#include "game/kernel/Prelude.h"
#include "game/profile/medals/UIBadgeInfoWindow.h"

namespace Engine {
class Button;
class Group;
class Image;
class Material;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct ConfigProp;

/// Draws a medal owned in colour and one not owned in grey, faint either way when `faint`. The grey is the badge's
/// own copy of the grey material, made at the first call: its "_Grey" is 1 for colour and 0 for grey.
void PaintMedal(UIPropIcon& icon, bool owned, bool faint, Shared<Material>& medalGrayMat);
/// The material that greys a badge by its "_Grey"; badges draw with copies of it.
const Shared<Material>& BadgeGrayMaterial();

/// One medal of the collection: in colour when owned, faint when chosen, grey when not owned. A tap on an owned
/// medal hands it to the window.
class UIMedalItem : public Component {
public:
    using SelectAction = Action<const Shared<ConfigProp>&>;

    void Refresh(const Shared<ConfigProp>& prop, SelectAction action);
    void SetSelect(bool chosen);
    void OnClick();

    const Shared<ConfigProp>& GetConfigProp() const { return configProp; }
    /// Owned when last drawn.
    bool curHas = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Node> select, selectFrame;
    Ref<UIPropIcon> propIcon;
    Ref<Button> btnMedal;
    FIELDS(UIMedalItem, select, selectFrame, propIcon, btnMedal)

    Shared<ConfigProp> configProp;
    SelectAction selectAction;
    BadgePress m_press;
    Shared<Material> medalGrayMat;
};

/// One of the slots of the medals worn; an empty one shows a plus. A tap takes its medal off.
class UIEquipMedalItem : public Component {
public:
    void Refesh(const Shared<ConfigProp>& prop, UIMedalItem::SelectAction action);
    void OnClick();

    const Shared<ConfigProp>& GetConfigProp() const { return configProp; }

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Node> plusGo;
    Ref<UIPropIcon> medalProp;
    Ref<Button> btnSlot;
    FIELDS(UIEquipMedalItem, plusGo, medalProp, btnSlot)

    Shared<ConfigProp> configProp;
    UIMedalItem::SelectAction selectAction;
    BadgePress m_press;
};

/// A long press on a badge, shown unless its information is open already.
template <class Info>
void ShowBadgeInfo(const Shared<ConfigProp>& prop);

/// A row of up to five badges that fades in after its delay.
class UIBadgeRowGroup : public Component {
public:
    static constexpr int PerRow = 5;

    void DelayAnim(float delay);

protected:
    /// Moves an item's node onto the row.
    void Place(Node& item);

private:
    Routine PlayEntrance(float delay);

    Ref<Node> transParent;
    Ref<Group> canvasGroup;
    FIELDS(UIBadgeRowGroup, transParent, canvasGroup)

    RoutineHandle m_entrance;
};

/// A row of the player's own medals.
class UIMedalItemGroup : public UIBadgeRowGroup {
public:
    void ClearItems() { itemList.clear(); }
    void AddMedalItem(const Ref<UIMedalItem>& item);
    int Count() const { return itemList.Count(); }

private:
    List<Ref<UIMedalItem>> itemList;
};

} // namespace Zandrel
