#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
class Image;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;

/// The celebration of a level-up reward that the service has paid: the level it climbs from, the new level and the
/// next, a bar that fills to the progress towards the next, and a box that opens into the reward window. The reward
/// reaches the wallet as the window closes, claimed or not.
class UIPlayerLevelUpWindow : public UIWindow {
public:
    /// Below this height to width, the gift sits lower.
    static constexpr float TallScreenRatio = 1.6f;
    static constexpr float ShortScreenGiftDrop = 120;

    /// `reward` as the service sent it; empty for a level without one.
    void ShowWindow(const std::string& reward);
    /// Adds the counts of entries of the same prop and extra field, in the order each first appears.
    static std::string MergeItems(std::string_view data);
    void Hide() override;

    void OnClickClose();
    void OnClickClaim();

protected:
    void OnCreated() override;

private:
    Routine BarAnim();
    void CreditReward();

    Ref<Animator> windowAnim;
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtOldLevel, txtLevel, txtNewLevel, txtNextLevel, txtExpTip;
    Ref<Node> oldLevelGroup, curLevelGroup, nextLevelGroup, imgGift, claimGroup, noRewardGroup, progressGlow, giftTrans;
    Ref<Image> imgProgress, imgBg;
    Ref<SkeletonGraphic> boxAnim;
    Ref<Button> btnClose, btnClaim, btnNoReward;
    FIELDS(UIPlayerLevelUpWindow, windowAnim, uiHeadPanel, txtOldLevel, txtLevel, txtNewLevel, txtNextLevel, txtExpTip,
           oldLevelGroup, curLevelGroup, nextLevelGroup, imgGift, claimGroup, noRewardGroup, progressGlow, giftTrans,
           imgProgress, imgBg, boxAnim, btnClose, btnClaim, btnNoReward)

    std::string reward;
    float m_barTarget = 0;
    bool m_opening = false;
};

} // namespace Zandrel
