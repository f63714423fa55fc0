/*
 * Holds an outfit as one component per menu and works out which sprites show and what the outfit
 * costs. A second map keeps the worn components, a subset of the first. Adding and removing first
 * update the count and the sources of the layers a component covers, then set sprites from them,
 * so that order matters. Conflict and underwear queries read the same maps without changing them.
 * Display totals the prices, tells the observers, sets the effect level and then displays the
 * components.
 */
#include "game/wardrobe/model/Character.h"

#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
namespace {

// The limit is exclusive: a component counts towards the effect from 5 stars up.
constexpr int EffectStars = 4;

bool Covers(const WardrobeComponent& component, int layer) {
    return component.GetHideLayer().contains(layer);
}

} // namespace

void Character::Clear() {
    for (WardrobeComponent* component : mComponents.Values()) component->DestroyObj();
    mComponents.clear();
    mWearingComponents.clear();
    mHideLayerCounts.clear();
    layerHideSources.clear();
    // The cached lists still hold pointers to the destroyed components, so they must be marked
    // stale here.
    mIsAllCacheValid = mIsWearingCacheValid = false;
}

// An occupied menu is refused and nothing changes, so the component there has to be removed first.
void Character::AddComponent(const std::string& menuName, WardrobeComponent* component, std::string_view) {
    if (mComponents.Contains(menuName)) return Log::Error("#ERR#已存在相同组件名 name ={}", menuName);
    Put(menuName, component, true);
}

// The component goes into the full map but not the worn one. IsWearing is false for it and it does
// not set off the self-hide tables of others, yet the layers it covers are hidden like those of
// any other.
void Character::AddRealComponent(const std::string& menuName, WardrobeComponent* component) {
    if (mComponents.Contains(menuName))
        return Log::Error("#ERR#<color=#ff0000>Real已存在相同组件名</color> name ={}", menuName);
    Put(menuName, component, false);
}

void Character::Put(const std::string& menuName, WardrobeComponent* component, bool worn) {
    mComponents.Set(menuName, component);
    mIsAllCacheValid = false;
    if (worn) {
        mWearingComponents.Set(menuName, component);
        mIsWearingCacheValid = false;
    }
    // The counts and sources must include the new component before UpdateSpritesVisibility reads
    // them, or the layers it covers would stay visible.
    UpdateHiddenLayers(component, true);
    HideMatchingLayers(*component);
    UpdateSpritesVisibility();
}

// Unlike AddComponent, this replaces what a menu holds without a check. The menus must be free
// beforehand, because the layer counts of a replaced component are not taken back here.
void Character::AddComponents(const List<WardrobeComponent*>& components) {
    for (WardrobeComponent* component : components) {
        mComponents.Set(component->GetMenuName(), component);
        mWearingComponents.Set(component->GetMenuName(), component);
        UpdateHiddenLayers(component, true);
        CheckHideSprites(*component);
        HideMatchingLayers(*component);
    }
    mIsAllCacheValid = mIsWearingCacheValid = false;
}

// Sets the sprites of the other components after one is added. A sprite is hidden when its layer
// is covered, unless its own component covers that layer too: a component never hides its own
// sprites by covering them.
void Character::CheckHideSprites(const WardrobeComponent& added) {
    for (const auto& [menu, other] : mComponents) {
        if (other == &added) continue;
        for (WardrobeSprite* sprite : other->GetSpriteList()) {
            const int layer = sprite->GetLayer();
            if ((!Covers(added, layer) && !ShouldHideLayer(layer)) || Covers(*other, layer))
                sprite->Show();
            else
                sprite->Hide();
        }
    }
}

void Character::RemoveComponent(const std::string& menuName, bool cannotUndo) {
    WardrobeComponent* component = GetComponent(menuName);
    if (!component) {
        // A missing component is reported only when the caller can undo; otherwise the call
        // quietly does nothing.
        if (!cannotUndo) Log::Error("#ERR#尝试移除不存在的组件: {}", menuName);
        return;
    }
    // Counts drop first, so the sprite steps below see the layers as they are without this
    // component. It is taken out of the maps but not destroyed, unlike in Clear.
    UpdateHiddenLayers(component, false);
    ShowSpritesInLayer(*component);
    mComponents.Remove(menuName);
    mWearingComponents.Remove(menuName);
    UpdateSpritesVisibility();
    mIsAllCacheValid = mIsWearingCacheValid = false;
}

// Calls with true and false must pair up for a component, and its hide layers must be the same
// both times, or a layer stays hidden or shows too early.
void Character::UpdateHiddenLayers(WardrobeComponent* component, bool wearing) {
    for (int layer : component->GetHideLayer()) {
        UpdateLayerCount(layer, wearing);
        UpdateLayerSources(layer, component, wearing);
    }
}

// How many worn components cover the layer; a layer nobody covers has no count.
void Character::UpdateLayerCount(int layer, bool wearing) {
    if (wearing) {
        ++mHideLayerCounts.GetOrAdd(layer);
        return;
    }
    // With two covers on a layer the count goes 2, 1, 0: the layer stays hidden at 1, and the
    // entry goes at 0. Removing from a layer without a count does nothing, so no count turns
    // negative.
    if (int* count = mHideLayerCounts.Find(layer); count && --*count <= 0) mHideLayerCounts.Remove(layer);
}

// Which components cover the layer, each once.
void Character::UpdateLayerSources(int layer, WardrobeComponent* component, bool wearing) {
    if (wearing) {
        List<WardrobeComponent*>& sources = layerHideSources.GetOrAdd(layer);
        if (!sources.Contains(component)) sources.push_back(component);
        return;
    }
    if (List<WardrobeComponent*>* sources = layerHideSources.Find(layer)) {
        sources->Remove(component);
        if (sources->empty()) layerHideSources.Remove(layer);
    }
}

// An item's self-hide table maps the id of another item to layers of its own. If a worn item maps
// id 204 to layer 7, adding component 204 hides the worn item's sprites on layer 7.
void Character::HideMatchingLayers(const WardrobeComponent& added) {
    for (const auto& [menu, worn] : mWearingComponents) {
        const List<int>* layers = worn->GetItem()->GetSelfHideLayer().Find(added.GetId());
        if (!layers) continue;
        for (WardrobeSprite* sprite : worn->GetSpriteList())
            if (layers->Contains(sprite->GetLayer())) sprite->Hide();
    }
}

void Character::ShowSpritesInLayer(const WardrobeComponent& leaving) {
    for (const auto& [menu, component] : mComponents)
        for (WardrobeSprite* sprite : component->GetSpriteList()) {
            const int layer = sprite->GetLayer();
            // Relies on the count having already dropped: a layer that another component still
            // covers is left alone.
            if (!Covers(leaving, layer) || ShouldHideLayer(layer)) continue;
            component->SetDisplayed(false);
            sprite->Show();
        }
}

void Character::UpdateSpritesVisibility() {
    for (const auto& [menu, component] : mComponents)
        for (WardrobeSprite* sprite : component->GetSpriteList()) {
            const int layer = sprite->GetLayer();
            // A component's own cover wins over both reasons to hide. If A covers layer 12, B's
            // sprite there is hidden, while A's own sprite on 12 shows because A is among the
            // layer's sources.
            const bool shown = (!ShouldHideLayer(layer) && !IsLayerHiddenBySelfHideLayer(*component, layer)) ||
                               IsLayerHiddenBySpecificComponent(component, layer);
            shown ? sprite->Show() : sprite->Hide();
        }
}

// True when the component is itself one of those covering the layer, which the caller takes as a
// reason to show its sprite, not to hide it.
bool Character::IsLayerHiddenBySpecificComponent(const WardrobeComponent* component, int layer) const {
    const List<WardrobeComponent*>* sources = layerHideSources.Find(layer);
    return sources && sources->Contains(component);
}

// Looks in the component's own table for the ids of worn components, the reverse lookup of
// HideMatchingLayers.
bool Character::IsLayerHiddenBySelfHideLayer(const WardrobeComponent& component, int layer) const {
    const Dict<int, List<int>>& table = component.GetItem()->GetSelfHideLayer();
    for (const auto& [menu, worn] : mWearingComponents) {
        const List<int>* layers = table.Find(worn->GetId());
        if (layers && layers->Contains(layer)) return true;
    }
    return false;
}

WardrobeComponent* Character::GetComponent(std::string_view menuName) const {
    return mComponents.Get(menuName);
}

bool Character::IsWearing(const WardrobeComponent* component) const {
    // Compares the pointer, so another component worn under the same menu gives false.
    return mWearingComponents.Get(component->GetMenuName()) == component;
}

// The list is rebuilt on the first call after a change and handed out by value, so a caller can
// add or remove components while walking it.
List<WardrobeComponent*> Character::GetAllComponents() {
    if (!mIsAllCacheValid) {
        mAllComponentsCache = mComponents.Values();
        mIsAllCacheValid = true;
    }
    return mAllComponentsCache;
}

List<WardrobeComponent*> Character::GetWearingComponents() {
    if (!mIsWearingCacheValid) {
        mWearingComponentsCache = mWearingComponents.Values();
        mIsWearingCacheValid = true;
    }
    return mWearingComponentsCache;
}

void Character::Display() {
    CalculatePrices();
    CheckCharacterEffectLevel();
    for (WardrobeComponent* component : mComponents.Values()) component->Display(*this);
}

bool Character::ShouldHideLayer(int layer) const {
    return mHideLayerCounts.Get(layer) > 0;
}

// The component's own cover does not count, so a layer that it alone covers gives false.
bool Character::IsLayerHiddenByOtherComponent(const WardrobeComponent* component, int layer) const {
    const List<WardrobeComponent*>* sources = layerHideSources.Find(layer);
    return sources && sources->Any([&](const WardrobeComponent* source) { return source != component; });
}

// A conflict named by either side counts, and default underwear is included. The result is
// nullopt, not an empty list, when nothing conflicts.
std::optional<List<WardrobeComponent*>> Character::GetConflictingComponents(const WardrobeComponent& added) const {
    std::optional<List<WardrobeComponent*>> result;
    for (const auto& [menu, component] : mComponents)
        if (added.IsConflictWith(component->GetMenuName()) || component->IsConflictWith(added.GetMenuName())) {
            if (!result) result.emplace();
            result->push_back(component);
        }
    return result;
}

// One-sided, unlike conflicts: only the list of the added component decides what goes.
std::optional<List<WardrobeComponent*>> Character::GetRemoveComponents(const WardrobeComponent& added) const {
    std::optional<List<WardrobeComponent*>> result;
    for (const auto& [menu, component] : mComponents)
        if (added.IsRemoveWith(component->GetMenuName())) {
            if (!result) result.emplace();
            result->push_back(component);
        }
    return result;
}

bool Character::IsDefaultPiece(const WardrobeComponent& component) {
    const std::string& menu = component.GetMenuName();
    if (menu == WardrobeUtil::mBraMenuName) return WardrobeUtil::IsDefaultBra(component.GetId());
    if (menu == WardrobeUtil::mPantsMenuName) return WardrobeUtil::IsDefaultPants(component.GetId());
    return false;
}

// True when no menu of the group will be filled. A menu holding a default piece counts as free,
// and so does one being taken off. For menus a and b with a real piece in a, taking off a while
// menuName is c gives true; with menuName b it gives false, because b is then filled.
bool Character::CheckDefaultWearRequirement(const List<std::string>& menus, const List<std::string>& takenOff,
                                            std::string_view menuName) const {
    for (const std::string& menu : menus) {
        const WardrobeComponent* held = GetComponent(menu);
        const bool occupied = held && !IsDefaultPiece(*held);
        if (occupied && !takenOff.Contains(menu)) return false;
        if (menuName == menu) return false;
    }
    return true;
}

namespace {
List<std::string> MenusOf(const List<WardrobeComponent*>& components) {
    List<std::string> menus;
    for (const WardrobeComponent* component : components) menus.push_back(component->GetMenuName());
    return menus;
}
} // namespace

// The default is needed when the top group ends up empty; menuName is a menu to treat as filled.
bool Character::GetIsWearDefaultBra(const List<WardrobeComponent*>& takenOff, std::string_view menuName) const {
    return CheckDefaultWearRequirement(WardrobeUtil::mTopComponentMenuNames, MenusOf(takenOff), menuName);
}

bool Character::GetIsWearDefaultPants(const List<WardrobeComponent*>& takenOff, std::string_view menuName) const {
    return CheckDefaultWearRequirement(WardrobeUtil::mBottomComponentMenuNames, MenusOf(takenOff), menuName);
}

bool Character::GetIsWearDefaultBra(const WardrobeComponent& takenOff, std::string_view menuName) const {
    return CheckMenuIsWear(WardrobeUtil::mTopComponentMenuNames, takenOff.GetMenuName(), menuName);
}

bool Character::GetIsWearDefaultPants(const WardrobeComponent& takenOff, std::string_view menuName) const {
    return CheckMenuIsWear(WardrobeUtil::mBottomComponentMenuNames, takenOff.GetMenuName(), menuName);
}

// The walk of `CheckDefaultWearRequirement` with one menu being taken off.
bool Character::CheckMenuIsWear(const List<std::string>& menus, const std::string& takenOff,
                                std::string_view menuName) const {
    return CheckDefaultWearRequirement(menus, {takenOff}, menuName);
}

// A bare menu name has no conflict list of its own, so only the components held are asked. Default
// pieces are passed over here and in the two item checks below, so default underwear never counts
// as a conflict.
bool Character::GetMenuIsConflict(std::string_view menuName) const {
    for (const auto& [menu, component] : mComponents)
        if (!IsDefaultPiece(*component) && component->IsConflictWith(menuName)) return true;
    return false;
}

bool Character::GetItemIsConflictMenu(const Item& item) const {
    for (const auto& [menu, component] : mComponents)
        if (!IsDefaultPiece(*component) &&
            (item.IsConflictWith(component->GetMenuName()) || component->IsConflictWith(item.GetMenuName())))
            return true;
    return false;
}

// Compares item ids rather than menus, and a mention on either side is enough.
bool Character::GetItemIsConflictItem(const Item& item) const {
    for (const auto& [menu, component] : mComponents)
        if (!IsDefaultPiece(*component) && (item.GetConflictItemIds().Contains(component->GetId()) ||
                                            component->GetItem()->GetConflictItemIds().Contains(item.GetId())))
            return true;
    return false;
}

// A menu named by two components appears twice, and nullopt means that no component names one.
std::optional<List<std::string>> Character::GetConflictMenuNames() const {
    std::optional<List<std::string>> names;
    for (const auto& [menu, component] : mComponents) {
        if (IsDefaultPiece(*component) || component->GetConflictMenuNames().empty()) continue;
        if (!names) names.emplace();
        names->Append(component->GetConflictMenuNames());
    }
    return names;
}

int Character::CheckCharacterEffectLevel() const {
    int count = 0;
    for (const auto& [menu, component] : mComponents)
        if (component->GetItem() && component->GetItem()->GetStar() > EffectStars) ++count;
    // The level by number of high-star components: 1 or 2 give 1, 3 or 4 give 2, 5 or 6 give 3,
    // and 7 or more give 4.
    const int level = count > 6 ? 4 : count > 4 ? 3 : count > 2 ? 2 : count > 0 ? 1 : 0;
    if (WardrobeMgr* manager = WardrobeMgr::Get().Get()) manager->ChangeEffectLevel(level);
    return level;
}

void Character::CalculatePrices() const {
    int diamonds = 0;
    int rCoins = 0;
    List<int> ids;
    List<WardrobeComponent*> needBuy;
    for (const auto& [menu, component] : mComponents) {
        // An empty or cleared entry is logged and left out of both the ids and the price.
        if (!component || component->IsClear()) {
            Log::Error("#ERR# 当前组件为空");
            continue;
        }
        if (component->DoNeedBuy()) {
            // The price is a pair of currency and amount, so at least two entries are needed.
            // Prices {1, 30}, {3, 200} and {1, 20} give 50 diamonds and 200 rCoins. Another
            // currency adds to neither sum, but its component is still reported as one to buy.
            const List<int> price = component->GetPrice();
            if (price[0] == 1) diamonds += price[1];
            if (price[0] == 3) rCoins += price[1];
            needBuy.push_back(component);
        }
        // Owned components are listed as well, so observers get the ids of the whole outfit and
        // not just of what must be bought.
        ids.push_back(component->GetId());
    }
    ItemChange(ids, diamonds, rCoins, needBuy);
}

void Character::ItemChange(const List<int>& ids, int diamonds, int rCoins,
                           const List<WardrobeComponent*>& needBuyComponentList) const {
    // Walks a copy, so an observer can unregister itself while being told.
    for (ICharacterObserver* observer : List(mObservers))
        observer->OnItemChange(ids, diamonds, rCoins, needBuyComponentList);
}

} // namespace Zandrel
