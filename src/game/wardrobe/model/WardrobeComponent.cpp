/*
 * Draws one wardrobe item as a set of sprites and recycles both through a pool. A component gets
 * its image data and item by `SetData`; `Display` then picks the images that fit the current
 * expression and skin, takes a sprite for each, places it under the camera's parents and hides it
 * where another outfit part demands. `DestroyChild` undoes the drawing only, while `DestroyObj`
 * also returns the component itself. The pool owns every component and sprite, and everyone else
 * holds plain pointers that end with the give-back.
 */
#include "game/wardrobe/model/WardrobeComponent.h"

#include "engine/gfx/SpriteRenderer.h"
#include "game/resources/ResLoader.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/model/Character.h"

namespace Zandrel {
namespace {

/// The number at that place of a name's "_"-separated parts, if there is one.
std::optional<int> NumberAt(std::string_view name, int index) {
    const List<std::string_view> parts = Strings::SplitViews(name, '_');
    if (!parts.HasIndex(index)) return std::nullopt;
    // For "a_b_12", place 2 gives 12 and place 1 gives nothing. Callers take nothing to mean that
    // the image does not depend on that number, and draw it.
    return Numbers::ParseInt(parts[index]);
}

constexpr const char* CharacterLayer = "WardrobeCharacter";
constexpr const char* BackgroundLayer = "WardrobeBackground";
/// Images of one sorting order are painted farthest first: a pose's background image stands this much nearer than the
/// background item's, which shares its order.
constexpr float OverBackground = -0.01f;

// The getters below return references, so their empty answers need objects that outlive the call.
const List<std::string> s_noNames;
const std::set<int> s_noLayers;

} // namespace

// Only stores the values; the picture and place on screen change at the next `Display`.
void WardrobeSprite::SetConfig(const WardrobeSpriteData& data, std::string_view menuName, std::string_view bundleName) {
    mConfig = data;
    mMenuName = menuName;
    mBundleName = bundleName;
}

WardrobeSprite::~WardrobeSprite() {
    if (mNode) mNode->Destroy();
}

void WardrobeSprite::Show() {
    // Remembered even without a node, because `Display` applies it once the node exists.
    mShown = true;
    if (mNode) mNode->SetActive(true);
}

void WardrobeSprite::Hide() {
    mShown = false;
    if (mNode) mNode->SetActive(false);
}

void WardrobeSprite::Display(const Ref<Node>& parent, std::string_view layerName, float depth) {
    if (!parent) return;
    if (!mNode) {
        mNode = Node::Create("WardrobeSprite", parent);
        spRenderer = mNode->Add<SpriteRenderer>();
        // A mask is a renderer of its own kind, so it has a node of its own at the same place.
        spMask = Node::Create("Mask", mNode)->Add<SpriteMask>();
    } else {
        // A sprite from the pool still has its node, which may hang under another component's
        // parent.
        mNode->SetParent(parent);
    }
    mNode->SetName(mConfig.mResName);
    // Reaches the mask's child node too, which must be on the same layer as the picture's.
    mNode->SetLayerRecursively(Layers::Named(layerName));
    mNode->SetLocalPosition({mConfig.mOffX, mConfig.mOffY, depth});
    mNode->SetLocalScale({mConfig.mScaleX, mConfig.mScaleY, 1});
    // Keeps the cast within 0 to 2: a table value of 5 becomes 2, and -1 becomes 0.
    spRenderer->SetMaskInteraction(EMaskInteraction(std::clamp(mConfig.mMaskable, 0, 2)));
    const Shared<Sprite> picture = ResLoader::LoadSprite(mBundleName + "/" + mConfig.mResName);
    const bool mask = mConfig.mSpecialType == int(EWardrobeSpriteType::Mask);
    // Just one of the two renderers is on and holds the picture. The other is emptied as well,
    // since a reused sprite may have been of the other kind before.
    spRenderer->SetEnabled(!mask);
    spMask->SetEnabled(mask);
    spRenderer->SetSprite(mask ? nullptr : picture);
    spMask->SetSprite(mask ? picture : nullptr);
    if (mask) {
        spMask->SetSortingOrder(mConfig.mLayer);
        // A mask acts on a range of sorting orders, from `mBack` to `mFront`, where a picture has
        // only its own order.
        spMask->SetRange(mConfig.mBack, mConfig.mFront);
    } else {
        spRenderer->SetSortingOrder(GetSortingOrder());
    }
    mNode->SetActive(mShown);
}

// A sprite waiting in the pool holds no picture, so that a picture nothing wears can go.
void WardrobeSprite::Release() {
    // The next user's `Display` therefore leaves the node inactive until `Show` is called, so no
    // image flashes up before it is known whether it must hide.
    mShown = false;
    if (!mNode) return;
    mNode->SetActive(false);
    if (spRenderer) spRenderer->SetSprite(nullptr);
    if (spMask) spMask->SetSprite(nullptr);
}

void WardrobeComponent::SetData(std::shared_ptr<const WardrobeItemImageData> data, Item* item) {
    mWardrobeItemImageData = std::move(data);
    mItem = item;
    // Makes the component live again after a stay in the pool; without this `DestroyObj` would
    // return at once and never give it back.
    mIsClear = false;
}

int WardrobeComponent::GetId() const {
    return mItem ? mItem->GetId() : 0;
}

const std::string& WardrobeComponent::GetMenuName() const {
    // Unlike the neighbouring getters this one needs an item, so it must not be called before
    // `SetData` or after the return to the pool.
    return mItem->GetMenuName();
}

const List<std::string>& WardrobeComponent::GetConflictMenuNames() const {
    return mItem ? mItem->GetConflictMenuNames() : s_noNames;
}

const std::set<int>& WardrobeComponent::GetHideLayer() const {
    return mItem ? mItem->GetHideLayer() : s_noLayers;
}

bool WardrobeComponent::IsConflictWith(std::string_view menuName) const {
    return mItem && mItem->IsConflictWith(menuName);
}

bool WardrobeComponent::IsRemoveWith(std::string_view menuName) const {
    return mItem && mItem->IsRemoveWith(menuName);
}

bool WardrobeComponent::DoNeedBuy() const {
    // An item that is got in another way is never for sale, so it is not counted as something to
    // buy even when it lacks an owner.
    return mItem && !mItem->IsAcquired() && mItem->IsForSale();
}

List<int> WardrobeComponent::GetPrice() const {
    return mItem ? mItem->GetPrice() : List<int>();
}

void WardrobeComponent::IncrementReference(const std::string& referrer) {
    ++mReferenceCount;
    mReferrers.push_back(referrer);
}

void WardrobeComponent::DecrementReference(const std::string& referrer) {
    // The count never goes below 0, so a surplus call changes nothing.
    if (mReferenceCount <= 0) return;
    --mReferenceCount;
    mReferrers.Remove(referrer);
}

void WardrobeComponent::ResetReferrers() {
    // Starts over with one reference, held in the name of the item's own resource, so the item
    // should be set first.
    mReferenceCount = 1;
    mReferrers = {mItem ? mItem->GetResName() : std::string()};
}

void WardrobeComponent::ResetForPool() {
    mItem = nullptr;
    mWardrobeItemImageData.reset();
    mCommandId = 0;
    mReferenceCount = 0;
    mReferrers.clear();
}

// Item and image data stay, so a following `Display` draws the component afresh. This is the way
// to make it follow a changed expression or skin, which are looked at only while drawing.
void WardrobeComponent::DestroyChild() {
    for (WardrobeSprite* sprite : mSpriteList) WardrobePool::Get().GiveBack(sprite);
    mSpriteList.clear();
    mIsDisplayed = false;
}

void WardrobeComponent::DestroyObj() {
    // A second call does nothing, as the component may already be waiting in the pool.
    if (mIsClear) return;
    mIsClear = true;
    extraInfo = 0;
    // Has to come before the give-back: `ResetForPool` does not touch the sprites, which would
    // otherwise pass to the component's next user.
    DestroyChild();
    WardrobePool::Get().GiveBack(this);
}

void WardrobeComponent::Display(const Character& character) {
    // Returning here without data leaves the flag unset, so a call after `SetData` can still draw.
    if (!mWardrobeItemImageData || mIsDisplayed) return;
    int position = 0;
    const List<WardrobeSpriteData>& images = mWardrobeItemImageData->images;
    for (int i = 0; i < images.Count(); ++i) {
        // A skipped image uses up no sprite: if the second of three is skipped, the first and
        // third get sprites 0 and 1.
        if (ShouldSkipImage(i) || SpBodyCheckSkip(character, i)) continue;
        WardrobeSprite* sprite = GetOrCreateSprite(position++);
        ConfigureSprite(*sprite, images[i]);
        ShouldHideSprite(character, *sprite) ? sprite->Hide() : sprite->Show();
    }
    mIsDisplayed = true;
}

// Every image stands where its component does: a background item's on the background, a worn item's on the
// avatar. A pose's background image, such as the shadow a pose casts, is drawn in the avatar's own space, under its
// feet and moving with it, but on the background's layer, behind the avatar and over the background it falls on.
void WardrobeComponent::ConfigureSprite(WardrobeSprite& sprite, const WardrobeSpriteData& entry) {
    sprite.SetConfig(entry, GetMenuName(), mItem->GetResName());
    sprite.SetCommandId(mCommandId);
    const bool onBackground = mLayerName == BackgroundLayer;
    const auto manager = WardrobeMgr::Get();
    const auto camera = manager ? manager->GetCamera() : Ref<WardrobeCamera>();
    // Without a camera there is no parent to hang the image from, so the sprite keeps its data but
    // is not placed.
    if (!camera) return;
    // Three cases: a background item uses the background's parent and layer at depth 0; a worn
    // item's ordinary image uses the avatar's parent and layer at depth 0; a worn item's
    // background image uses the avatar's parent with the background's layer at -0.01.
    sprite.Display(onBackground ? camera->BackgroundParent() : camera->CharacterParent(),
                   onBackground || sprite.IsBackground() ? BackgroundLayer : CharacterLayer,
                   sprite.IsBackground() && !onBackground ? OverBackground : 0.f);
}

bool WardrobeComponent::ShouldSkipImage(int index) const {
    if (GetMenuName() != WardrobeUtil::mFaceMenuName) return false;
    const std::optional<int> expression =
        NumberAt(mWardrobeItemImageData->images[index].mResName, WardrobeUtil::mFaceResourcesExpressionIndex);
    // For a face, `extraInfo` is the expression to show. With 3, images numbered 3 or without a
    // number are drawn, and one numbered 4 is left out.
    return expression && *expression != extraInfo;
}

bool WardrobeComponent::SpBodyCheckSkip(const Character& character, int index) const {
    const WardrobeSpriteData& image = mWardrobeItemImageData->images[index];
    if (image.mSpecialType != int(EWardrobeSpriteType::PoseBody)) return false;
    const WardrobeComponent* face = character.GetComponent(WardrobeUtil::mFaceMenuName);
    // Without a face the skin counts as 0. The face therefore has to be on the avatar before a
    // pose's body is drawn, or the body of skin 0 is chosen.
    const int skin = face && face->GetData() ? WardrobeUtil::GetSkinId(*face->GetData()) : 0;
    const std::optional<int> bodySkin = NumberAt(image.mResName, WardrobeUtil::mBodyResourcesSkinIndex);
    return bodySkin && *bodySkin != skin;
}

WardrobeSprite* WardrobeComponent::GetOrCreateSprite(int index) {
    // Works because `Display` asks for places 0, 1, 2 in turn, so a new sprite appended at the end
    // lands exactly at the index asked for.
    if (index < mSpriteList.Count()) return mSpriteList[index];
    WardrobeSprite* sprite = WardrobePool::Get().TakeSprite();
    mSpriteList.push_back(sprite);
    return sprite;
}

bool WardrobeComponent::ShouldHideSprite(const Character& character, const WardrobeSprite& sprite) const {
    const int layer = sprite.GetLayer();
    // A covered layer hides the image only when another component covers it, so an item does not
    // vanish through its own list of hidden layers.
    if (character.ShouldHideLayer(layer) && character.IsLayerHiddenByOtherComponent(this, layer)) return true;
    return ShouldSelfHideLayer(character, layer);
}

bool WardrobeComponent::ShouldSelfHideLayer(const Character& character, int layer) const {
    const Dict<int, List<int>>& table = mItem->GetSelfHideLayer();
    // Only parts worn by choice count, so default underwear and the skin trigger nothing here. The
    // cast is needed because `GetWearingComponents` is not const.
    for (WardrobeComponent* worn : const_cast<Character&>(character).GetWearingComponents()) {
        // With "101,5,6" in this item's row, its images on layers 5 and 6 hide while item 101 is
        // worn.
        const List<int>* layers = table.Find(worn->GetId());
        if (layers && layers->Contains(layer)) return true;
    }
    return false;
}

WardrobePool::~WardrobePool() = default;

WardrobePool& WardrobePool::Get() {
    static WardrobePool pool;
    return pool;
}

// The component comes without item or data, so `SetData` has to follow.
WardrobeComponent* WardrobePool::TakeComponent() {
    if (m_freeComponents.empty()) {
        m_components.push_back(std::make_unique<WardrobeComponent>());
        return m_components.back().get();
    }
    WardrobeComponent* component = m_freeComponents.back();
    m_freeComponents.pop_back();
    return component;
}

void WardrobePool::GiveBack(WardrobeComponent* component) {
    // A component listed twice would later be handed to two users at once.
    if (m_freeComponents.Contains(component)) return;
    component->ResetForPool();
    m_freeComponents.push_back(component);
}

WardrobeSprite* WardrobePool::TakeSprite() {
    if (m_freeSprites.empty()) {
        m_sprites.push_back(std::make_unique<WardrobeSprite>());
        return m_sprites.back().get();
    }
    WardrobeSprite* sprite = m_freeSprites.back();
    m_freeSprites.pop_back();
    return sprite;
}

// Expects each sprite once per use, which `DestroyChild` ensures by emptying its list right after.
void WardrobePool::GiveBack(WardrobeSprite* sprite) {
    sprite->Release();
    m_freeSprites.push_back(sprite);
}

void WardrobePool::Clear() {
    // The free lists decide what is destroyed, so they are emptied last. Components and sprites
    // still in use survive and can be given back later.
    m_components.RemoveIf([&](const auto& owned) { return m_freeComponents.Contains(owned.get()); });
    m_sprites.RemoveIf([&](const auto& owned) { return m_freeSprites.Contains(owned.get()); });
    m_freeComponents.clear();
    m_freeSprites.clear();
}

} // namespace Zandrel
