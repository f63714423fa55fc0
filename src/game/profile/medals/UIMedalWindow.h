#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

class UIEquipMedalItem;
class UIMedalItem;
class UIMedalItemGroup;
struct ConfigProp;

/// Every medal of the game, owned ones first, and the slots of those the player wears. Taps choose and take off;
/// the choice is sent when the window closes, and only when it holds other medals than those worn.
class UIMedalWindow : public UIPopupWindow {
public:
    static constexpr int MaxMedals = 5, DefaultSlots = 5;
    /// How often a timed medal is looked at again while the window is open.
    static constexpr float ExpiryCheckSeconds = 1;

    void ShowWindow(bool needAnim, Action<> hideCallback = {});
    void Refresh(const List<int>& medals, bool needAnim);
    List<Shared<ConfigProp>> SortMedal() const;
    void EquipMedal(const Shared<ConfigProp>& prop);
    void UnEquipMedal(const Shared<ConfigProp>& prop);
    /// Takes out chosen medals that have run out and redraws.
    void RefreshAfterUpdate();
    void Hide() override;
    void HandleEscape() override;
    void HideAll();
    /// When the row of this index fades in: 0, 0.1 and 0.16 s, then 0.03 s more for each further row.
    float GetMedalGroupAnimTime(int group) const;
    /// The same for any collection, from the delay of the row before.
    static float GroupDelay(int group, float previousDelay);

    const List<int>& GetEquipMedals() const { return equipMedals; }
    const List<Ref<UIMedalItem>>& GetMedalItems() const { return medalItems; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<UIMedalItem> GetMedalItem(int index);
    Ref<UIEquipMedalItem> GetEquipItem(int index);
    Ref<UIMedalItemGroup> GetMedalItemGroup(int index, bool needAnim);
    /// Gives the list the height of that many medals, up to the template's, so that a few leave no empty panel.
    void FitList(int count);

    Ref<Node> equipParent, medalParent, medalScroll;
    Ref<UIEquipMedalItem> equipItem;
    Ref<UIMedalItem> medalItem;
    Ref<UIMedalItemGroup> itemGroup;
    FIELDS(UIMedalWindow, equipParent, medalParent, medalScroll, equipItem, medalItem, itemGroup)

    List<Ref<UIEquipMedalItem>> equipMedalItems;
    List<Ref<UIMedalItem>> medalItems;
    List<Ref<UIMedalItemGroup>> medalItemGroups;
    float m_listMaxHeight = 0;
    float delayTime = 0;
    float m_updateTime = 0;
    List<int> equipMedals;
    Action<> m_hideCallback;
};

} // namespace Zandrel
