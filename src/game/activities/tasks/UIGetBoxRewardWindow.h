#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Group;
} // namespace Engine

namespace Zandrel {

class UICongratulationsItem;

/// A treasure box that the service has already granted: it opens, lists the reward, and credits it to the player's
/// data once, by the claim button (with the fly-in when asked) or by any other way out. Hiding runs the callback.
class UIGetBoxRewardWindow : public UIPopupWindow {
public:
    /// An empty reward closes at once, and still runs the callback.
    void ShowWindow(const std::string& rewardStr, int propTime, Action<> callback, bool fly);
    void Hide() override;

private:
    void OnCreated() override;
    void SetRewards();
    Routine OpenBox();
    void OnClickCliam();
    void OnClickCancel();
    /// Credits what is still owed, once; the fly-in only on a claim.
    void AddReward(bool fly);

    Ref<Node> rewardGroup;
    /// The template of a row of rewards under `rewardGroup`.
    Ref<Node> rewardRow;
    Ref<Button> btnClaim;
    Ref<Button> btnCancel;
    Ref<Group> claimCanvas;
    Ref<UICongratulationsItem> rewardGrid;
    Ref<Node> ani1;
    Ref<Node> guang;
    float tweenTime = 1;
    FIELDS(UIGetBoxRewardWindow, rewardGroup, rewardRow, btnClaim, btnCancel, claimCanvas, rewardGrid, ani1, guang,
           tweenTime)

    List<Ref<UICongratulationsItem>> m_rewards;
    List<Ref<Node>> m_rows;
    std::string rewards;
    Action<> closeCallBack;
    bool isFly = false;
    int m_iPropTime = 0;
    /// What the box holds and has not yet gone to the player's data.
    bool m_owed = false;
};

} // namespace Zandrel
