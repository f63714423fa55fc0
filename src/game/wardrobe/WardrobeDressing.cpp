// How the manager dresses its one avatar: from a list, from the defaults, or item by item.

#include "engine/gfx/RenderTexture.h"
#include "game/resources/ResLoader.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/commands/CommandInvoker.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/model/EntityMgr.h"

namespace Zandrel {
namespace {

constexpr const char* CharacterLayer = "WardrobeCharacter";
constexpr const char* BackgroundLayer = "WardrobeBackground";

} // namespace

// An image source that is set replaces the resources entirely, even for a name it has no answer
// for. Otherwise the text asset is named after the item inside a folder of the same name, so `hat`
// is looked up as `hat/hat`. A missing or empty text gives null silently; only one that cannot be
// parsed is logged.
std::shared_ptr<const WardrobeItemImageData> WardrobeMgr::LoadImageData(const Item& item) {
    const std::string& name = item.GetResName();
    std::string text;
    if (s_imageSource) {
        text = s_imageSource(name).value_or("");
    } else if (const Shared<TextAsset> asset = ResLoader::LoadText(name + "/" + name)) {
        text = asset->text;
    }
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<const WardrobeItemImageData>(text);
    } catch (const Error& error) {
        Log::Error("The images of the wardrobe item {} cannot be read: {}", item.GetId(), error.what());
        return nullptr;
    }
}

// Sorts the caller's list in place, so a call with the saved outfit reorders the saved outfit
// itself. The face goes on first, and only the one with the lowest id: with 20 as a face, {30, 12,
// 20} is worn in the order 20, 12, 30. Ids the catalogue does not know are skipped.
void WardrobeMgr::WearItemList(List<int>& ids) {
    if (ids.empty()) {
        WearDefault();
    } else {
        ids.Sort();
        const auto isFace = [](const Item* item) { return item->GetMenuName() == WardrobeUtil::mFaceMenuName; };
        for (int id : ids)
            if (Item* item = GetItemById(id); item && isFace(item)) {
                InitItem(*item);
                break;
            }
        for (int id : ids)
            if (Item* item = GetItemById(id); item && !isFace(item)) InitItem(*item);
    }
    if (mCharacter) mCharacter->CheckCharacterEffectLevel();
    mCommandMgr->ClearStartCommand();
}

void WardrobeMgr::WearCurItem() {
    WearItemList(GetCurItemList());
}

// Nothing is cleared here, so the defaults go on over whatever the avatar wears. An item still
// marked as new loses the mark and is recorded as clicked.
void WardrobeMgr::WearDefault() {
    for (Item* item : GetDefaultItems(GetCharacterSexType())) {
        if (item->IsNew) {
            item->IsNew = false;
            RecordClickedState(item->GetId());
        }
        InitExecuteItem(*item);
    }
    mCommandMgr->ClearStartCommand();
}

// The female menu list decides for both sexes whether a menu has a default at all; `sex` only
// picks which item it is. An item of any other menu gives null, and InitItem and GetCurComponents
// then leave it out.
Item* WardrobeMgr::DefaultOf(const Item& deprecated, ESexType sex) const {
    if (!WardrobeUtil::GetDefaultMenuNames(ESexType::female).Contains(deprecated.GetMenuName())) return nullptr;
    return GetItemById(WardrobeUtil::Param(WardrobeUtil::DefaultItemKey(deprecated.GetMenuName(), sex)));
}

void WardrobeMgr::InitItem(Item& item) {
    Item* worn = item.GetDeprecated() ? DefaultOf(item, GetCharacterSexType()) : &item;
    if (worn) InitExecuteItem(*worn);
}

// Skin is only marked as selected and makes no command. Everything else goes through the command
// manager with `cannotUndo` set, because dressing the avatar is not a change for the player to
// undo.
void WardrobeMgr::InitExecuteItem(Item& item) {
    if (item.GetMenuName() == WardrobeUtil::mSkinMenuName) return item.SetSelected(true);
    ExecuteChangeItem(item, true);
}

// Dresses the avatar once: while mIsSelf is set, further calls return at once. Clear, Release and
// DressOther reset the flag, and the next call then dresses it again.
void WardrobeMgr::InitImage() {
    if (mIsSelf) return;
    if (mWardrobeCamera) mWardrobeCamera->OwnNode().SetActive(true);
    mIsSelf = true;
    WearCurItem();
}

void WardrobeMgr::ShowSelfCharacter(bool forceClear) {
    if (forceClear || !mIsSelf) mCharacter->Clear();
    if (!mInit) DisplayImage();
    mIsSelf = true;
    // The sex must be set before the list is fetched, because GetCurItemList looks the outfit up
    // by the avatar's sex.
    mCharacter->SetSexType(SexOfName(mSaveWardrobeName));
    WearItemList(GetCurItemList());
}

// The avatar is emptied when it last showed the player. Between two other players nothing is taken
// off first unless `forceClear` is set. An empty list gives the defaults of the sex named here,
// since WearItemList falls back to them.
void WardrobeMgr::DressOther(const List<int>& ids, std::string_view sexName, bool forceClear) {
    if (forceClear || mIsSelf) mCharacter->Clear();
    mIsSelf = false;
    mCharacter->SetSexType(SexOfName(sexName));
    // A copy, because WearItemList sorts the list it is given and the caller's is const.
    List<int> list = ids;
    WearItemList(list);
}

List<Item*> WardrobeMgr::GetDefaultItems(ESexType sex) const {
    List<Item*> items;
    for (const std::string& menu : WardrobeUtil::GetDefaultMenuNames(sex))
        if (Item* item = GetDefaultItemByMenuName(menu, sex); item && !item->GetDeprecated()) items.push_back(item);
    return items;
}

Item* WardrobeMgr::GetDefaultItemByMenuName(std::string_view menuName, ESexType) const {
    const std::string key = WardrobeUtil::DefaultItemKey(menuName, GetCharacterSexType());
    const int id = WardrobeUtil::Param(key);
    if (id == 0) {
        Log::Error("#ERR# 杂项配置表未找到默认换装物品, keyName={}", key);
        return nullptr;
    }
    return GetItemById(id);
}

// Can be called before the avatar exists and then takes the female default. The two messages tell
// the causes apart: no id configured for the key, or an id whose item is unknown or withdrawn.
WardrobeComponent* WardrobeMgr::GetDefaultComponent(std::string_view menuName, int64_t commandId) {
    const ESexType sex = mCharacter ? GetCharacterSexType() : ESexType::female;
    const std::string key = WardrobeUtil::DefaultItemKey(menuName, sex);
    const int id = WardrobeUtil::Param(key);
    if (id == 0) {
        Log::Error("#ERR# 杂项配置表未找到默认换装物品, keyName={}", key);
        return nullptr;
    }
    Item* item = GetItemById(id);
    if (!item || item->GetDeprecated()) {
        Log::Error("#ERR# 物品配置表未找到默认换装物品, itemId={}", id);
        return nullptr;
    }
    return CreateComponentAndSetData(*item, commandId);
}

WardrobeComponent* WardrobeMgr::GetDefaultBraComponent(int64_t commandId) {
    return GetDefaultComponent(WardrobeUtil::mBraMenuName, commandId);
}

WardrobeComponent* WardrobeMgr::GetDefaultPantsComponent(int64_t commandId) {
    return GetDefaultComponent(WardrobeUtil::mPantsMenuName, commandId);
}

List<WardrobeComponent*> WardrobeMgr::GetDefaultComponents(int64_t commandId) {
    const ESexType sex = mCharacter ? GetCharacterSexType() : ESexType::female;
    List<WardrobeComponent*> components;
    for (const std::string& menu : WardrobeUtil::GetDefaultMenuNames(sex))
        if (WardrobeComponent* component = GetDefaultComponent(menu, commandId)) components.push_back(component);
    return components;
}

// Makes components for the saved outfit without dressing the avatar in them. The avatar must
// exist, as its sex selects the outfit. With nothing saved, the default components carry the
// command id -1 instead of `commandId`.
List<WardrobeComponent*> WardrobeMgr::GetCurComponents(int64_t commandId) {
    const List<int> saved = GetCurItemList();
    if (saved.empty()) return GetDefaultComponents(-1);
    List<WardrobeComponent*> components;
    for (int id : saved) {
        Item* item = GetItemById(id);
        if (!item) continue;
        Item* worn = item->GetDeprecated() ? DefaultOf(*item, GetCharacterSexType()) : item;
        if (worn) components.push_back(CreateComponentAndSetData(*worn, commandId));
    }
    return components;
}

Shared<RenderTexture> WardrobeMgr::GetRoleTexture(bool forceClear, bool showEffect, const Rect& part) {
    if (!mInit) DisplayImage();
    // Must come before ShowSelfCharacter, which sets the sex without touching the camera.
    // ChangeGender returns early when the sex already matches, so in the other order the camera
    // would keep the scale of the former sex.
    ChangeGender(SexOfName(mSaveWardrobeName));
    SetCharacterEffectActive(showEffect);
    ShowSelfCharacter(forceClear);
    return mWardrobeCamera->GetRoleTexture(part);
}

Shared<RenderTexture> WardrobeMgr::GetRoleTextureByItemList(const List<int>& ids, std::string_view sexName,
                                                            bool showEffect, bool forceClear, const Rect& part) {
    if (!mInit) DisplayImage();
    SetCharacterEffectActive(showEffect);
    DressOther(ids, sexName, forceClear);
    return mWardrobeCamera->GetRoleTexture(part);
}

Shared<RenderTexture> WardrobeMgr::GetRoleDefaultTexture(bool forceClear, const Rect& part) {
    if (!mInit) DisplayImage();
    if (forceClear) mCharacter->Clear();
    WearDefault();
    return mWardrobeCamera->GetRoleTexture(part);
}

Shared<RenderTexture> WardrobeMgr::GetBackgroundTexture(const Rect& part) {
    if (!mInit) DisplayImage();
    return mWardrobeCamera->GetBackgroundTexture(part);
}

Rect WardrobeMgr::GetRoleUv() const {
    return mWardrobeCamera ? mWardrobeCamera->RoleUv() : WholeView;
}

Rect WardrobeMgr::GetBackgroundUv() const {
    return mWardrobeCamera ? mWardrobeCamera->BackgroundUv() : WholeView;
}

Ref<Node> WardrobeMgr::GetBackgroundParent() const {
    return mWardrobeCamera ? mWardrobeCamera->BackgroundParent() : Ref<Node>();
}

WardrobeComponent* WardrobeMgr::CreateComponent(Item& item, int64_t commandId) {
    WardrobeComponent* component = WardrobePool::Get().TakeComponent();
    const bool background = item.GetMenuName() == WardrobeUtil::mBackgroundMenuName;
    component->SetCommandId(commandId);
    component->SetLayerName(background ? BackgroundLayer : CharacterLayer);
    component->SetData(&item);
    return component;
}

// The component gets the item alone first, then the image data together with the item. That data
// is null when LoadImageData finds nothing usable, and the component is returned all the same.
WardrobeComponent* WardrobeMgr::CreateComponentAndSetData(Item& item, int64_t commandId) {
    WardrobeComponent* component = CreateComponent(item, commandId);
    component->SetData(LoadImageData(item), &item);
    return component;
}

} // namespace Zandrel
