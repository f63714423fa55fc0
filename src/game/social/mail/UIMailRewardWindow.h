#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

/// One mail, read and claimed: its title, its text, its rewards and when it expires. Confirm runs the claim; once the
/// service has granted it, `OnWindowClosed` shows the rewards and, when they have been taken, the pop-up goes and the
/// mail with it. Closing it any other way keeps the mail. It closes by itself when the mail expires while open.
class UIMailRewardWindow : public UIPopupWindow {
public:
    static constexpr auto m_sPrefix = "^text";

    void ShowWindow(const std::string& title, const std::string& content, const std::string& rewardStr, int expiresDate,
                    Action<> confirmAction, Action<> closedAction);
    /// After a granted claim; `propTime` is the reply's time.
    void OnWindowClosed(int propTime);
    /// Hides, then removes the mail. It may come twice for one claim.
    void CloseWindow();
    const List<List<int>>& Rewards() const { return m_arrRewards; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void ParseReward(const std::string& rewardStr);
    void AddRewardUI();
    /// The body takes the height of its text, up to the height past which it scrolls.
    void FitBody();
    void OnConfirmBtnClick();

    Ref<Label> title, content, txtDate;
    Ref<Node> bodyScroll, rewardParent, rewardItem;
    Ref<Button> confirmBtn;
    FIELDS(UIMailRewardWindow, title, content, txtDate, bodyScroll, rewardParent, rewardItem, confirmBtn)

    Action<> m_confirmAction, m_closedAction;
    List<List<int>> m_arrRewards;
    int m_iExpireDate = 0;
};

} // namespace Zandrel
