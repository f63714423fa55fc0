#pragma once

#include <memory>

#include "game/wardrobe/model/Item.h"
#include "game/wardrobe/model/WardrobeItemImageData.h"

namespace Engine {
class SpriteMask;
class SpriteRenderer;
} // namespace Engine

namespace Zandrel {

class Character;

/// One shown image of a worn item.
class WardrobeSprite : public Object {
public:
    /// Takes its image off the stage for good.
    ~WardrobeSprite() override;
    void SetConfig(const WardrobeSpriteData& data, std::string_view menuName, std::string_view bundleName);
    int GetLayer() const { return mConfig.mLayer; }
    const WardrobeSpriteData& GetConfig() const { return mConfig; }
    const std::string& GetMenuName() const { return mMenuName; }
    /// The item's folder, where the image is loaded from.
    const std::string& GetBundleName() const { return mBundleName; }
    /// Drawn on the background's layer, behind everything, at sorting order 1.
    bool IsBackground() const { return mConfig.mSpecialType == int(EWardrobeSpriteType::PoseBg); }
    /// Its sorting order: 1 for a pose background, else its layer.
    int GetSortingOrder() const { return IsBackground() ? 1 : mConfig.mLayer; }
    void Show();
    void Hide();
    /// Puts the image on the stage under that parent, on that render layer, at that depth; without a parent it is
    /// only data.
    void Display(const Ref<Node>& parent, std::string_view layerName, float depth = 0);
    /// Takes the image off the stage, to be used again.
    void Release();
    bool IsShown() const { return mShown; }
    int64_t GetCommandId() const { return mCommandId; }
    void SetCommandId(int64_t id) { mCommandId = id; }

private:
    WardrobeSpriteData mConfig;
    std::string mMenuName;
    std::string mBundleName;
    int64_t mCommandId = 0;
    bool mShown = false;
    Ref<Node> mNode;
    /// Draws a plain image; a mask image shows or hides, by its shape, the images in its range instead.
    Ref<SpriteRenderer> spRenderer;
    Ref<SpriteMask> spMask;
};

/// A worn item on the avatar (or its background): the item, its images and the sprites shown of them. The change
/// commands keep it alive by references; it goes back to the pool only when none is left and it is not worn.
class WardrobeComponent : public Object {
public:
    void SetData(std::shared_ptr<const WardrobeItemImageData> data, Item* item);
    void SetData(Item* item) { SetData(nullptr, item); }

    const WardrobeItemImageData* GetData() const { return mWardrobeItemImageData.get(); }
    Item* GetItem() const { return mItem.Get(); }
    int GetId() const;
    const std::string& GetMenuName() const;
    const List<std::string>& GetConflictMenuNames() const;
    const std::set<int>& GetHideLayer() const;
    bool IsConflictWith(std::string_view menuName) const;
    bool IsRemoveWith(std::string_view menuName) const;
    /// Not owned, for sale, and not got another way.
    bool DoNeedBuy() const;
    /// Empty without an item.
    List<int> GetPrice() const;

    const List<WardrobeSprite*>& GetSpriteList() const { return mSpriteList; }
    int64_t GetCommandId() const { return mCommandId; }
    void SetCommandId(int64_t id) { mCommandId = id; }
    const std::string& GetLayerName() const { return mLayerName; }
    void SetLayerName(std::string name) { mLayerName = std::move(name); }
    /// A face's expression number.
    int GetExtraInfo() const { return extraInfo; }
    void SetExtraInfo(int info) { extraInfo = info; }
    bool IsDisplayed() const { return mIsDisplayed; }
    void SetDisplayed(bool displayed) { mIsDisplayed = displayed; }
    bool IsClear() const { return mIsClear; }

    int GetReferenceCount() const { return mReferenceCount; }
    const List<std::string>& GetReferrers() const { return mReferrers; }
    void IncrementReference(const std::string& referrer);
    /// Does nothing at 0.
    void DecrementReference(const std::string& referrer);
    bool CanBeDestroyed() const { return mReferenceCount == 0; }
    void ResetReferrers();

    /// Gives the sprites back; the item and images stay for the next `Display`.
    void DestroyChild();
    /// Gives sprites and component back to the pool.
    void DestroyObj();
    /// Forgets item, images and references; it stays cleared until filled again.
    void ResetForPool();
    /// Builds and shows the sprites that the avatar's state calls for, once until `SetDisplayed(false)`.
    void Display(const Character& character);

private:
    bool ShouldSkipImage(int index) const;
    bool SpBodyCheckSkip(const Character& character, int index) const;
    WardrobeSprite* GetOrCreateSprite(int index);
    bool ShouldHideSprite(const Character& character, const WardrobeSprite& sprite) const;
    /// Fills the sprite from its image and puts it on the stage.
    void ConfigureSprite(WardrobeSprite& sprite, const WardrobeSpriteData& entry);
    bool ShouldSelfHideLayer(const Character& character, int layer) const;

    Ref<Item> mItem;
    std::shared_ptr<const WardrobeItemImageData> mWardrobeItemImageData;
    List<WardrobeSprite*> mSpriteList;
    int64_t mCommandId = 0;
    std::string mLayerName;
    int extraInfo = 0;
    int mReferenceCount = 0;
    List<std::string> mReferrers;
    bool mIsDisplayed = false;
    bool mIsClear = false;
};

/// Keeps the components and sprites that are given back, for the next to take.
class WardrobePool {
public:
    ~WardrobePool();
    static WardrobePool& Get();

    WardrobeComponent* TakeComponent();
    void GiveBack(WardrobeComponent* component);
    WardrobeSprite* TakeSprite();
    void GiveBack(WardrobeSprite* sprite);
    /// Forgets the free ones; those in use stay until given back.
    void Clear();
    int ComponentsInUse() const { return int(m_components.size() - m_freeComponents.size()); }

private:
    List<std::unique_ptr<WardrobeComponent>> m_components;
    List<WardrobeComponent*> m_freeComponents;
    List<std::unique_ptr<WardrobeSprite>> m_sprites;
    List<WardrobeSprite*> m_freeSprites;
};

} // namespace Zandrel
