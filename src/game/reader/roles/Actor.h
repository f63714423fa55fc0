#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/reader/roles/skeletal/ActorAvatar.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class ActorAnimationMgr;
class ActorImage;
class RoleDataBase;
class StaticActorAnimationMgr;
class StaticActorAvatar;

enum class EActorType { Spine, Static };

/// One role of the story: a character, skeletal or layered, that stands off stage under `normalObj`, and the image that
/// shows it on stage. While the character's files are missing a placeholder stands in. `BookRoleMgr` makes actors.
class Actor : public Component {
public:
    /// What the name of a role's copy for the fitting room and the phone ends in.
    static constexpr std::string_view ClosetSuffix = "_closet";

    Ref<ActorImage> GetImage() const { return mImage; }
    Ref<StaticActorAvatar> GetStaticAvatar() const { return mStaticAvatar; }
    /// Empty in a layered book, and until the role's template has arrived.
    Ref<SkeletonRenderer> mSpine() const;
    bool IsRoleReady() const;
    bool isMainPlayer() const;
    bool IsCopy() const;
    /// Only layered roles can answer these with true.
    bool IsMan() const;
    bool IsSpecialBody() const;
    int GetBodyIndex() const;

    // Facing and expression

    /// `n` is 1 for the art as it is drawn, or -1.
    void SetFacing(int n, bool isSelectAvatar = false);
    void TurnRight(bool isSelectAvatar = false);
    void TurnLeft();
    float GetAdaptationScale(bool isSelectAvatar) const;
    /// With `playStaticFace` a layered face blends into the new one.
    void PlayAnimation(EFaceExpress type, bool replay = false, bool playStaticFace = false);
    /// Lets the same expression play again.
    void ResetAnimation();

    // Clothes. None of this is recorded in the story's state.

    /// An outfit brings its own accessories and takes the others off.
    void ChangeAvatar(EAvatar type, int index);
    void CloseAvatar(EAvatar type);
    /// One part of the character. A hat may hide the hair, which comes back when it is taken off.
    void ChangeAvatar(ActorAvatar::EAvatar type, int index);
    void CloseAvatar(ActorAvatar::EAvatar type);
    /// Of a skeletal character; else 0.
    int GetCurAvatarIndex(EAvatar type) const;

    // On stage

    /// With `setPos`, hiding also moves the image off stage.
    void SetVisible(bool visible, bool setPos = true);
    Vec3 GetPos() const;
    void SetPos(Vec3 position);
    Vec3 GetOffscreenPos() const;
    /// Where it walks in from and out to.
    Vec3 GetHidePos() const;
    void Show(float duration);
    void Hide(float duration);
    void SetAlpha(float alpha);
    float GetAlpha() const;
    void TweenAlpha(float duration, float alpha, Action<> callback = {});

    /// The shimmer on an outfit that costs diamonds, and the burst once it is bought.
    void LoadDiamondAvatarEffect();
    void UnloadDiamondAvatarEffect();
    Ref<Node> GetDiamondAvatarEffect() const { return mDiamondAvatarEffect; }
    void LoadPayClothEffect();
    void UnLoadPayClothEffect();

    // Files that come late

    /// Shows the character if all of it is there, and else the placeholder.
    void RefreshShadow();
    void ShowDefaultActor();
    /// False while a layer that is worn has no picture.
    bool GetUnitItemState() const;
    /// Once the atlases, or the template, have arrived. Neither changes who is on stage.
    void ShowStaticActor();
    void ReloadRole();

    std::string roleName;
    std::string nickName;
    std::string lastName;
    std::string countryName;
    EScenePos scenePos = EScenePos::left;
    EActorType actorType = EActorType::Spine;
    Ref<Node> normalObj;
    Ref<Node> defaultShadow;
    bool useShadow = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void SetUpSpine();
    void ApplyFacing();
    void ChangeOutfit(int index);
    Shared<RoleDataBase> StaticData() const;
    Vec3 PosAside(float distance) const;

    Ref<ActorAnimationMgr> mAnimationMgr;
    Ref<ActorAvatar> mAvatar;
    Ref<StaticActorAnimationMgr> mStaticAnimationMgr;
    Ref<StaticActorAvatar> mStaticAvatar;
    int mFacing = 1;
    /// Whether it was turned for a choice of clothes, which shows it larger.
    bool m_choosing = false;
    /// The skeleton that has been set up.
    Ref<SkeletonRenderer> m_readySpine;
    Ref<ActorImage> mImage;
    Ref<Node> mDiamondAvatarEffect;
    Ref<Node> mPayClothEffect;
};

} // namespace Zandrel
