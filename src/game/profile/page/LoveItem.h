#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// The heart of a profile. On the player's own page it counts today's likes, and turns into a claim button while
/// their diamonds wait; its heart leads to the likers. On another player's card it is full once the viewer liked.
/// The state last shown is kept for the player, so that a change since then plays its animation once.
class LoveItem : public Component {
public:
    enum EState { Love = 0, Reward = 1 };
    static constexpr auto USER_LOVE_STATE_KEY = "user_love_state_key";
    /// The gauge counts likes of this many.
    static constexpr int GaugeLikes = 10;

    /// The own page's state, from the player's data, animating a change of state since it was last shown.
    void Refresh();
    void RefreshInfo();
    void SetState(int curState);
    /// The gauge, for `count` of `maxCount`.
    void SetValueByLikeCount(int count, int maxCount);
    void SetValue(float value);
    float GetValue() const { return m_value; }
    int GetLastState() const;
    bool HasReward() const;
    bool IsDiamondAniming() const { return isDiamondAniming; }

    void OnClikcGetReward();
    void OnClickLikeBtn();

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void RefreshLikeData();
    Routine ShowDiamondAnim();
    Routine ShowLoveAnim();
    void StopRoutines();

    Ref<Node> loveObject, rewardObject;
    Ref<Button> btnLove, btnReward;
    Ref<Label> likeCountText, diamondText, maxDiamondText;
    Ref<Node> gaugeFill;
    FIELDS(LoveItem, loveObject, rewardObject, btnLove, btnReward, likeCountText, diamondText, maxDiamondText,
           gaugeFill)

    int m_state = Love;
    float m_value = 0;
    bool isDiamondAniming = false;
    Vec3 originalScale{1, 1, 1};
    RoutineHandle m_loveRoutine, m_rewardRoutine;
};

} // namespace Zandrel
