#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

/// The heart of a profile. On the player's own page it counts today's likes, and turns into a claim button while
/// their diamonds wait; its heart leads to the likers. On another player's card it is full once the viewer liked.
class LoveItem : public Component {
public:
    enum EState { Love = 0, Reward = 1 };

    /// The own page's state, from the player's data.
    void Refresh();
    void RefreshInfo();
    void SetState(int curState);
    /// The gauge, for `count` of `maxCount`.
    void SetValueByLikeCount(int count, int maxCount);
    int GetLastState() const { return m_state; }
    bool HasReward() const;

    void OnClikcGetReward();
    void OnClickLikeBtn();

private:
    void OnCreated() override;

    Ref<Node> loveObject, rewardObject;
    Ref<Button> btnLove, btnReward;
    Ref<Label> likeCountText, diamondText, maxDiamondText;
    Ref<Node> gaugeFill;
    FIELDS(LoveItem, loveObject, rewardObject, btnLove, btnReward, likeCountText, diamondText, maxDiamondText,
           gaugeFill)

    int m_state = Love;
};

} // namespace Zandrel
