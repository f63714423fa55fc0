#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Graphic;
class Label;
class Material;
class Particles;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class FlyHeadIcon;
struct LikeUserInfo;

/// The heart of a profile. On the player's own page it counts today's likes, and turns into a claim button while
/// their diamonds wait; its heart leads to the likers. On another player's card it is full once the viewer liked.
/// The state last shown is kept for the player, so that a change since then plays its animation once.
///
/// The gauge is a number between `EmptyProgress` and `FullProgress`, the offset at which the heart's fill is cut.
class LoveItem : public Component {
public:
    enum EState { Love = 0, Reward = 1 };
    static constexpr auto USER_LOVE_STATE_KEY = "user_love_state_key";
    /// The gauge counts likes of this many.
    static constexpr int GaugeLikes = 10;
    static constexpr float EmptyProgress = 0.485f, FullProgress = 0.22f;

    /// The gauge for `diamonCount` of `GaugeLikes`.
    static float GetLoveProgress(int diamonCount);
    /// The gauge for today's likes.
    static float GetCurLoveProgress();
    /// `value`, clamped between `from` and `to`, carried linearly from `from`..`to` onto `targetFrom`..`targetTo`.
    static float Reflect(float value, float from, float to, float targetFrom, float targetTo);

    /// The own page's state, from the player's data, animating a change of state since it was last shown.
    void Refresh();
    void RefreshInfo();
    void SetState(int curState);
    /// The gauge, for `count` of `maxCount`.
    void SetValueByLikeCount(int count, int maxCount);
    void SetValue(float value);
    float GetValue() const { return m_value; }
    /// How much of the heart the gauge fills, 0 to 1.
    float GetFillShare() const;
    /// On another player's card: that player's latest likers float around the heart, where the widget has them.
    void PlayFlyIcon(const List<LikeUserInfo>& likeUserInfo);
    /// The heart fills and bursts for a like given, then `loveOtherCallBack` runs. While it plays, a second one
    /// is ignored and its callback never runs.
    void SetLoveOthersAnim(Action<> loveOtherCallBack);
    /// Stops a like's animation, for one that the service refused.
    void StopLoveOthersAnim();
    bool IsLikingOthers() const { return isLikingOthers; }
    /// The heart's glitter fades out in `time` seconds.
    void DoFade(float time);
    /// The heart's glitter, at once or over `seconds`.
    void SetParticlesAlpha(float alpha, float seconds = 0);
    /// The small diamond of the heart's face.
    void SetLoveDiamondShown(bool shown);
    int GetLastState() const;
    bool HasReward() const;
    bool IsDiamondAniming() const { return isDiamondAniming; }

    void OnClikcGetReward();
    void OnClickLikeBtn();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void RefreshLikeData();
    /// Today's likes, the most they pay, and the diamonds they still have to pay.
    void ShowLikeCounts();
    Routine ShowDiamondAnim();
    Routine ShowLoveAnim();
    Routine LoveOthers();
    void StopRoutines();
    void SetFlyIconShown(bool shown);
    /// Moves the gauge from one number to another, writing each step.
    void MoveGauge(float from, float to, float seconds);
    void SetHighlight(bool on);
    void PlaySkeleton(std::string_view animation);

    Ref<Node> loveParticleObject, rewardObject;
    Ref<Button> btnLove, btnReward;
    Ref<Label> likeCountText, diamondText, maxDiamondText;
    Ref<Node> gaugeFill;
    /// The small diamond of each face.
    Ref<Node> loveDiamondObject, rewardDiamondObject;
    /// The heart, which lights up as diamonds arrive and as a like is given.
    Ref<Graphic> loveImg;
    Ref<SkeletonGraphic> skeletonAnim;
    /// The glitter inside the heart.
    List<Ref<Particles>> particleSystems;
    OptionalRef<FlyHeadIcon> flyIcon;
    OptionalRef<Particles> likeOthersParticle;
    /// Whether this widget shows the likers' heads.
    bool playFlyIcon = false;
    /// Whether its heart opens the likes window by itself; a card decides what its heart does.
    bool opensLikers = true;
    FIELDS(LoveItem, loveParticleObject, rewardObject, btnLove, btnReward, likeCountText, diamondText, maxDiamondText,
           gaugeFill, loveDiamondObject, rewardDiamondObject, loveImg, skeletonAnim, particleSystems, flyIcon,
           likeOthersParticle, playFlyIcon, opensLikers)

    int m_state = Love;
    float m_value = EmptyProgress;
    bool isDiamondAniming = false;
    bool isLikingOthers = false;
    Vec3 originalScale{1, 1, 1};
    Shared<Material> loveMaterial;
    Action<> loveOtherCallBack;
    RoutineHandle m_loveRoutine, m_rewardRoutine, m_likeRoutine;
};

} // namespace Zandrel
