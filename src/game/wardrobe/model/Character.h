#pragma once

#include "game/wardrobe/model/WardrobeComponent.h"

namespace Zandrel {

/// Hears the outfit after each redraw: every item id, what the unbought ones cost, and those components.
class ICharacterObserver {
public:
    virtual ~ICharacterObserver() = default;
    virtual void OnItemChange(const List<int>& itemIds, int diamonds, int rCoins,
                              const List<WardrobeComponent*>& needBuy) = 0;
};

/// The avatar: at most one component per menu, which layers are covered and by whom, and which sprites show.
/// Components put on with `AddComponent` are worn by choice; `AddRealComponent` puts on the default underwear and
/// the skin, which are drawn and cover layers but are not worn by choice.
class Character : public Object {
public:
    /// Gives every component back to the pool; the observers stay.
    void Clear();
    ESexType GetSexType() const { return mSexType; }
    void SetSexType(ESexType sex) { mSexType = sex; }

    void AddComponent(const std::string& menuName, WardrobeComponent* component, std::string_view sourceName = {});
    void AddRealComponent(const std::string& menuName, WardrobeComponent* component);
    void AddComponents(const List<WardrobeComponent*>& components);
    /// Taking off a menu that is not there is logged, unless `cannotUndo`.
    void RemoveComponent(const std::string& menuName, bool cannotUndo = false);
    WardrobeComponent* GetComponent(std::string_view menuName) const;
    bool IsWearing(const WardrobeComponent* component) const;
    /// A snapshot: later changes build a new list.
    List<WardrobeComponent*> GetAllComponents();
    List<WardrobeComponent*> GetWearingComponents();
    /// Sends the prices, sets the effect level, and draws what is not drawn yet.
    void Display();

    bool ShouldHideLayer(int layer) const;
    bool IsLayerHiddenByOtherComponent(const WardrobeComponent* component, int layer) const;
    /// Nothing (not an empty list) when none conflicts.
    std::optional<List<WardrobeComponent*>> GetConflictingComponents(const WardrobeComponent& component) const;
    std::optional<List<WardrobeComponent*>> GetRemoveComponents(const WardrobeComponent& component) const;
    /// Whether the default bra must be worn once these are taken off and an item of `menuName` is put on.
    bool GetIsWearDefaultBra(const List<WardrobeComponent*>& takenOff, std::string_view menuName) const;
    bool GetIsWearDefaultPants(const List<WardrobeComponent*>& takenOff, std::string_view menuName) const;
    bool GetIsWearDefaultBra(const WardrobeComponent& takenOff, std::string_view menuName) const;
    bool GetIsWearDefaultPants(const WardrobeComponent& takenOff, std::string_view menuName) const;
    /// The conflict questions of the windows, which default underwear never answers yes.
    bool GetMenuIsConflict(std::string_view menuName) const;
    bool GetItemIsConflictMenu(const Item& item) const;
    bool GetItemIsConflictItem(const Item& item) const;
    std::optional<List<std::string>> GetConflictMenuNames() const;
    /// 0 to 4 by the number of items of five stars and more; handed to the effect.
    int CheckCharacterEffectLevel() const;
    void CalculatePrices() const;

    void AddObserver(ICharacterObserver* observer) { mObservers.push_back(observer); }
    void RemoveObserver(ICharacterObserver* observer) { mObservers.Remove(observer); }

    /// A default bra in menu "bra", or default pants in menu "pants".
    static bool IsDefaultPiece(const WardrobeComponent& component);

private:
    void Put(const std::string& menuName, WardrobeComponent* component, bool worn);
    void UpdateHiddenLayers(WardrobeComponent* component, bool wearing);
    void UpdateLayerCount(int layer, bool wearing);
    void UpdateLayerSources(int layer, WardrobeComponent* component, bool wearing);
    bool CheckMenuIsWear(const List<std::string>& menus, const std::string& takenOff, std::string_view menuName) const;
    /// Tells every observer the outfit's ids, its totals still to pay and what must still be bought.
    void ItemChange(const List<int>& ids, int diamonds, int rCoins,
                    const List<WardrobeComponent*>& needBuyComponentList) const;
    void HideMatchingLayers(const WardrobeComponent& component);
    void UpdateSpritesVisibility();
    void CheckHideSprites(const WardrobeComponent& component);
    void ShowSpritesInLayer(const WardrobeComponent& leaving);
    bool IsLayerHiddenBySpecificComponent(const WardrobeComponent* component, int layer) const;
    bool IsLayerHiddenBySelfHideLayer(const WardrobeComponent& component, int layer) const;
    bool CheckDefaultWearRequirement(const List<std::string>& menus, const List<std::string>& takenOff,
                                     std::string_view menuName) const;

    Dict<std::string, WardrobeComponent*> mComponents;
    Dict<std::string, WardrobeComponent*> mWearingComponents;
    ESexType mSexType = ESexType(0);
    Dict<int, int> mHideLayerCounts;
    Dict<int, List<WardrobeComponent*>> layerHideSources;
    List<ICharacterObserver*> mObservers;
    List<WardrobeComponent*> mAllComponentsCache;
    List<WardrobeComponent*> mWearingComponentsCache;
    bool mIsAllCacheValid = false;
    bool mIsWearingCacheValid = false;
};

} // namespace Zandrel
