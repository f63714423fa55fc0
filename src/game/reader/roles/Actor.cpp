/*
 * Drives one role on the stage through one of two pairs of components, layered or skeletal, chosen
 * at creation by the kind of book. What the player sees is a separate image with a projector fed
 * by the role camera, so position and alpha belong to the image, while facing and scale belong to
 * the role's own node or skeleton. A skeletal model may be attached later, so its set-up can be
 * asked for repeatedly and waits until there is a skeleton. Until the look is ready, a shadow
 * figure stands in for it.
 */
#include "game/reader/roles/Actor.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Projector.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/config/story/ConfigStoryCloth.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/roles/DefaultShadowAvatar.h"
#include "game/reader/roles/layered/StaticActorAnimationMgr.h"
#include "game/reader/roles/layered/StaticActorAvatar.h"
#include "game/reader/roles/layered/StaticUnitItem.h"
#include "game/reader/roles/skeletal/ActorAnimationMgr.h"
#include "game/reader/stage/ScreenShape.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

using EPart = ActorAvatar::EAvatar;

constexpr float OffscreenDistance = 5;
/// Up to this ratio a screen is a tablet's, which is so wide that roles must walk further.
constexpr float padRatio = 1.5f;
// The ratio at which `GetHidePos` arrives at `referencePadMoveX`.
constexpr float ReferencePadRatio = 4.f / 3;
constexpr float referencePadMoveX = 3.6f;
constexpr float designMoveX = 2.5f;
constexpr float SpecialBodyScale = 0.95f;
constexpr Vec3 ShadowPosition{0, -1, 0};

/// `EPart::nil` for what is no kind of part.
EPart PartOf(EAvatar type) {
    static const Dict<EAvatar, EPart> parts{
        {EAvatar::face, EPart::body},
        {EAvatar::outfit, EPart::cloth},
        {EAvatar::hair, EPart::hair},
        {EAvatar::necklace, EPart::acc_necklace},
        {EAvatar::earings, EPart::acc_earring},
        {EAvatar::braceletl, EPart::acc_braceletL},
        {EAvatar::braceletr, EPart::acc_braceletR},
        {EAvatar::handbag, EPart::acc_handbag},
        {EAvatar::hat, EPart::acc_hat},
        {EAvatar::glasses, EPart::acc_glasses},
        {EAvatar::specloth, EPart::acc_specloth},
        {EAvatar::headwear, EPart::acc_headwear},
        {EAvatar::backwear, EPart::acc_backwear},
        {EAvatar::mask, EPart::acc_mask},
        {EAvatar::tattoo, EPart::acc_tattoo},
    };
    return parts.Get(type, EPart::nil);
}

/// The accessories that an outfit decides on.
constexpr std::pair<EPart, int ConfigStoryCloth::*> OutfitAccessories[] = {
    {EPart::acc_necklace, &ConfigStoryCloth::acc_necklace},   {EPart::acc_earring, &ConfigStoryCloth::acc_earring},
    {EPart::acc_braceletL, &ConfigStoryCloth::acc_braceletL}, {EPart::acc_braceletR, &ConfigStoryCloth::acc_braceletR},
    {EPart::acc_handbag, &ConfigStoryCloth::acc_handbag},     {EPart::acc_hat, &ConfigStoryCloth::acc_hat},
    {EPart::acc_glasses, &ConfigStoryCloth::acc_glasses},
};

BookReaderMgr& Reader() {
    return *BookReaderMgr::Get();
}

/// Old-style art is drawn facing right, all other facing left.
int FacingRight() {
    // A sign for the horizontal scale: 1 leaves the art as drawn, -1 mirrors it.
    return Reader().IsOldStoryBook() && !UserData().IsNewRolePos() ? 1 : -1;
}

void Unload(Ref<Node>& effect) {
    // The reference is cleared before the node is destroyed, so a second call does nothing. The
    // pay effect depends on this, as both its own ending and a caller may unload it.
    if (effect) ResLoader::DestroyObject(std::exchange(effect, nullptr));
}

} // namespace

// Makes one pair and leaves the other null. The remaining methods choose their way by testing
// these members, so both pairs must not exist together.
void Actor::OnCreated() {
    if (Reader().IsStaticRoleBook()) {
        mStaticAnimationMgr = OwnNode().Add<StaticActorAnimationMgr>();
        mStaticAvatar = OwnNode().Add<StaticActorAvatar>();
        mStaticAnimationMgr->Init(mStaticAvatar);
    } else {
        mAnimationMgr = OwnNode().Add<ActorAnimationMgr>();
        mAvatar = OwnNode().Add<ActorAvatar>();
    }
    mImage = ResLoader::LoadFromAll<ActorImage>("System/Blueprint/ActorImage");
    mImage->meshRender.As<Projector>()->SetSource(Reader().roleMgr->cameraRole, GetNode());
    // Invisible until `Show`, `SetAlpha` or `TweenAlpha` raises it.
    mImage->SetAlpha(0);
}

void Actor::OnStarted() {
    SetUpSpine();
}

void Actor::OnDestroyed() {
    // The image was not loaded under this node, so it has to be destroyed separately.
    if (mImage) ResLoader::DestroyObject(mImage->GetNode());
}

void Actor::SetUpSpine() {
    const auto spine = mSpine();
    // `m_readySpine` keeps a skeleton from being set up twice, yet lets a newly attached one
    // through.
    if (!spine || spine == m_readySpine) return;
    m_readySpine = spine;
    mAvatar->Init(spine);
    mAnimationMgr->Init(spine);
    ApplyFacing();
    // Passes no time; it comes last because look, animation and scale must be set before it.
    spine->Advance(0);
}

Ref<SkeletonRenderer> Actor::mSpine() const {
    // Only the first child of `normalObj` is considered, so the model has to stand there. A
    // layered role has no `mAvatar` and so gives nothing, which makes `SetUpSpine` do nothing for
    // it.
    if (!mAvatar || !normalObj || normalObj->ChildCount() == 0) return {};
    const auto spine = normalObj->Child(0)->Get<SkeletonRenderer>();
    return spine && spine->HasSkeleton() ? spine : nullptr;
}

bool Actor::IsRoleReady() const {
    // A layered role counts as ready from its creation, even while its pictures load;
    // `GetUnitItemState` answers for those.
    return mStaticAvatar || mSpine();
}

bool Actor::isMainPlayer() const {
    return Reader().IsMainPlayer(roleName);
}

bool Actor::IsCopy() const {
    return roleName.ends_with(ClosetSuffix);
}

Shared<RoleDataBase> Actor::StaticData() const {
    return mStaticAvatar ? Reader().staticRoleData->GetRoleData(roleName) : nullptr;
}

// False also means unknown: a skeletal role has no static data, so it is never taken for a man
// here.
bool Actor::IsMan() const {
    const auto data = StaticData();
    return data && data->IsMale();
}

bool Actor::IsSpecialBody() const {
    const auto data = StaticData();
    return data && data->mIsSpecialBody;
}

int Actor::GetBodyIndex() const {
    return mStaticAvatar ? mStaticAvatar->bodyIndex : 0;
}

void Actor::SetFacing(int n, bool isSelectAvatar) {
    // Both values are kept because a skeleton attached later is scaled from them in `SetUpSpine`.
    mFacing = n;
    m_choosing = isSelectAvatar;
    ApplyFacing();
}

void Actor::ApplyFacing() {
    float scale = GetAdaptationScale(m_choosing);
    // Only the horizontal scale carries the sign, so the role is mirrored and not turned upside
    // down.
    if (const auto spine = mSpine()) spine->GetSkeleton().SetScale({scale * float(mFacing), scale});
    if (!mStaticAvatar) return;

    if (const auto data = StaticData()) scale *= data->mScale;
    // Multiplies with the role's own scale: 1 with an `mScale` of 1.1 becomes 1.1, and 1.045 for a
    // special body. A layered role is scaled by its node, having no skeleton.
    if (IsSpecialBody() && UserData().mRoleParamVaro == 0 && ScreenShape::Tallness() > 0) scale *= SpecialBodyScale;
    OwnNode().SetLocalScale({scale * float(mFacing), scale, scale});
}

void Actor::TurnRight(bool isSelectAvatar) {
    SetFacing(FacingRight(), isSelectAvatar);
}

void Actor::TurnLeft() {
    SetFacing(-FacingRight());
}

float Actor::GetAdaptationScale(bool isSelectAvatar) const {
    // How large a role is drawn, in pixels, at the design ratio and at the reference ratio.
    struct Sizes {
        float design, reference;
    };
    constexpr Sizes Talking{1, 1.12f}, ChoosingMan{1, 1.09f}, Choosing{1.12f, 1.17f};
    // The cameras see as much of the stage's height on any screen, which enlarges everything on a tall one.
    constexpr float ReferenceZoom = 1.25f;

    if (const auto row = ScreenShape::Adaptation())
        return row->roleScale / (ScreenShape::Ratio() / ScreenShape::DesignRatio);
    const Sizes sizes = !isSelectAvatar ? Talking : IsMan() ? ChoosingMan : Choosing;
    // Dividing by the zoom cancels the enlargement by the cameras. For a talking role the scale
    // goes from 1 at tallness 0 to 1.12 / 1.25 = 0.896 at tallness 1, with 0.948 halfway.
    return Lerp(sizes.design, sizes.reference / ReferenceZoom, ScreenShape::Tallness());
}

// `playStaticFace` matters only to a layered role; the skeletal one is not told of it.
void Actor::PlayAnimation(EFaceExpress type, bool replay, bool playStaticFace) {
    if (mStaticAnimationMgr)
        mStaticAnimationMgr->PlayAnimation(type, replay, playStaticFace);
    else
        mAnimationMgr->PlayAnimation(type, replay);
}

void Actor::ResetAnimation() {
    if (mStaticAnimationMgr)
        mStaticAnimationMgr->ResetAnimationState();
    else
        mAnimationMgr->ResetAnimationState();
}

void Actor::ChangeAvatar(EAvatar type, int index) {
    // An outfit takes its own way because it also settles the accessories. A type that is no part
    // changes nothing, but the shadow is still refreshed.
    if (type == EAvatar::outfit)
        ChangeOutfit(index);
    else if (PartOf(type) != EPart::nil)
        ChangeAvatar(PartOf(type), index);
    RefreshShadow();
}

void Actor::ChangeOutfit(int index) {
    // Stays empty for a layered role, whose outfits then take off the accessories in the table
    // above, except in an old-style book.
    const auto suit =
        mStaticAvatar ? nullptr : Reader().configClothList.FindCloth(Reader().configResList, roleName, index);
    ChangeAvatar(EPart::cloth, index);
    // Without a row, an old-style book keeps the accessories as they are.
    if (!suit && Reader().IsOldStoryBook()) return;
    for (const auto& [part, column] : OutfitAccessories) {
        // A column of 1 or more is the accessory to wear, and anything less takes it off: hat 2
        // and glasses 0 put on hat 2 and remove the glasses. Both branches go through this class's
        // own methods, so the hair follows the hat.
        if (suit && *suit.*column >= 1)
            ChangeAvatar(part, *suit.*column);
        else
            CloseAvatar(part);
    }
}

void Actor::CloseAvatar(EAvatar type) {
    if (PartOf(type) != EPart::nil) CloseAvatar(PartOf(type));
    RefreshShadow();
}

void Actor::ChangeAvatar(EPart type, int index) {
    if (mStaticAvatar)
        mStaticAvatar->ChangeAvatar(type, index);
    else
        mAvatar->ChangeAvatar(type, index);

    if (type != EPart::acc_hat || Reader().IsOldStoryBook()) return;
    const auto hat = Reader().configAvatarList.FindAvatar(roleName, EAvatar::hat, index);
    // The hat's row decides whether hair shows beneath it. This cannot loop, since closing the
    // hair does nothing further.
    if (hat && hat->hideHair > 0) CloseAvatar(EPart::hair);
}

void Actor::CloseAvatar(EPart type) {
    if (mStaticAvatar)
        mStaticAvatar->CloseAvatar(type);
    else
        mAvatar->CloseAvatar(type);

    if (type != EPart::acc_hat || Reader().IsOldStoryBook()) return;
    // Taking off the hat brings back the hair that the story's state records, or the first one if
    // that is 0. It happens even if the hat had not hidden any.
    const int hair = Reader().GetRoleAvatar(roleName, EAvatar::hair);
    ChangeAvatar(EPart::hair, hair != 0 ? hair : 1);
}

int Actor::GetCurAvatarIndex(EAvatar type) const {
    // A layered role reports 0 for every type, as do masks and tattoos in a skeletal book.
    if (!mAvatar || type == EAvatar::mask || type == EAvatar::tattoo) return 0;
    return mAvatar->GetCurAvatarIndex(PartOf(type));
}

void Actor::SetVisible(bool visible, bool setPos) {
    SetActive(visible);
    mImage->SetActive(visible);
    // Counted from where the role stands now, so hiding it again in this way moves it further out.
    if (!visible && setPos) SetPos(GetOffscreenPos());
}

Vec3 Actor::GetPos() const {
    return mImage->OwnNode().Position();
}

void Actor::SetPos(Vec3 position) {
    mImage->OwnNode().SetPosition(position);
}

Vec3 Actor::PosAside(float distance) const {
    // The main player leaves towards negative x, all others towards positive x.
    return GetPos() + Vec3(isMainPlayer() ? -distance : distance, 0, 0);
}

Vec3 Actor::GetOffscreenPos() const {
    return PosAside(OffscreenDistance);
}

Vec3 Actor::GetHidePos() const {
    const float ratio = ScreenShape::Ratio();
    if (ratio > padRatio) return PosAside(designMoveX);
    // Counted from the design ratio and not from `padRatio`: 0 at the design ratio and 1 at 4:3,
    // where the role moves by 3.6.
    const float wideness = (ScreenShape::DesignRatio - ratio) / (ScreenShape::DesignRatio - ReferencePadRatio);
    return PosAside(Lerp(designMoveX, referencePadMoveX, wideness));
}

void Actor::Show(float duration) {
    // Starts the fade from nothing even if the role is partly visible; `Hide` has no such reset.
    SetAlpha(0);
    TweenAlpha(duration, 1);
}

void Actor::Hide(float duration) {
    TweenAlpha(duration, 0);
}

void Actor::SetAlpha(float alpha) {
    mImage->SetAlpha(alpha);
}

float Actor::GetAlpha() const {
    return mImage->GetAlpha();
}

void Actor::TweenAlpha(float duration, float alpha, Action<> callback) {
    mImage->TweenAlpha(duration, alpha, std::move(callback));
}

void Actor::LoadDiamondAvatarEffect() {
    // Hangs on the image and not on the role's node, so it moves with what is seen. A second call
    // keeps the effect that is there.
    if (!mDiamondAvatarEffect)
        mDiamondAvatarEffect = ResLoader::LoadFromAll("System/Blueprint/eft_tongyong_fuzhuang", mImage->GetNode());
}

void Actor::UnloadDiamondAvatarEffect() {
    Unload(mDiamondAvatarEffect);
}

void Actor::LoadPayClothEffect() {
    if (mPayClothEffect) return;
    mPayClothEffect = ResLoader::LoadFromAll("System/Blueprint/eff_pay_cloth", mImage->GetNode());
    // The effect removes itself when the animation completes. If `Play` gives nothing, it stays
    // until `UnLoadPayClothEffect` is called.
    if (const auto playing = mPayClothEffect->Get<SkeletonRenderer>()->Play("huang_fufei_down"))
        playing->OnComplete.Add(this, &Actor::UnLoadPayClothEffect);
}

void Actor::UnLoadPayClothEffect() {
    Unload(mPayClothEffect);
}

void Actor::RefreshShadow() {
    // A layered role needs its data and all its active pieces loaded, a skeletal one its skeleton;
    // until then the shadow shows.
    useShadow = mStaticAvatar ? !mStaticAvatar->roleData || !GetUnitItemState() : !mSpine();
    ShowDefaultActor();
}

void Actor::ShowDefaultActor() {
    if (normalObj) normalObj->SetActive(!useShadow);
    // The shadow is loaded when first needed and afterwards only switched on and off.
    if (useShadow && !defaultShadow) {
        defaultShadow = ResLoader::LoadFromAll("System/Blueprint/Shadow", GetNode());
        defaultShadow->SetName("Shadow");
        // Takes the layer of the model it stands in for, so `normalObj` must exist by now.
        defaultShadow->SetLayerRecursively(normalObj->Layer());
        defaultShadow->SetLocalPosition(ShadowPosition);
        defaultShadow->Get<DefaultShadowAvatar>()->InitActorScale(this);
    }
    if (defaultShadow) defaultShadow->SetActive(useShadow);
}

bool Actor::GetUnitItemState() const {
    // True when no active piece is still waiting for its picture. Inactive pieces do not count,
    // and a role without pieces passes as well.
    return !normalObj || !normalObj->Children().Any([](const Ref<Node>& child) {
        const auto unit = child->Get<StaticUnitItem>();
        return unit && child->IsActiveSelf() && !unit->loadSuccess;
    });
}

void Actor::ShowStaticActor() {
    if (!mStaticAvatar) return;
    if (IsCopy()) {
        // The story's state knows nothing of what is only being tried on.
        mStaticAvatar->PutOnAgain();
    } else {
        // Walks a copy, so a change to the stored list cannot disturb the loop. The order matters:
        // an outfit also settles seven accessories, so those listed after it are put on over its
        // choice.
        for (const auto& worn : List(Reader().storyData->GetRole(roleName)->avatarList))
            if (worn->index > 0) ChangeAvatar(worn->avatarType, worn->index);
    }
    // The face has gone back to its plain picture.
    ResetAnimation();
    // Set outright, because the changes above may have switched the shadow on again through
    // `RefreshShadow`.
    useShadow = false;
    ShowDefaultActor();
}

void Actor::ReloadRole() {
    // Attaching comes first, since both calls below look for the skeleton. If it is still not
    // there, the shadow stays and `SetUpSpine` returns at once, so this can be called again later.
    if (!IsRoleReady()) Reader().roleMgr->AttachSpine(this);
    RefreshShadow();
    SetUpSpine();
}

} // namespace Zandrel
