#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
class Image;
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class DataSevenDaySignin;
class UIPropIcon;

/// One gift of a day of the welcome or welcome-back week. Its size follows how many gifts share the day.
class UISevenDaySigninRewardItem : public Component {
public:
    void InitShow(const List<int>& reward, int day, int rewardCount);

private:
    Ref<UIPropIcon> propIcon;
    Ref<Label> txtCount;
    FIELDS(UISevenDaySigninRewardItem, propIcon, txtCount)
};

/// A day of the welcome or welcome-back week: its picture, its gifts and whether it is claimed.
class UINormalSigninReward : public Component {
public:
    static constexpr auto IconFolder = "lobby/common/ui_image/singin_icon/";
    static constexpr int IconPriority = 255;

    void RefreshItem(int day, const Shared<DataSevenDaySignin>& data);
    void RefreshRewards();
    void RefreshRewardsBottom();
    void OnImageLoaded(int placed);

private:
    Ref<Group> content;
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtDay;
    Ref<Node> rewardBg;
    Ref<Node> imgClaim;
    Ref<Node> rewardContent;
    Ref<UISevenDaySigninRewardItem> rewardItem;
    FIELDS(UINormalSigninReward, content, imgIcon, txtDay, rewardBg, imgClaim, rewardContent, rewardItem)

    int m_iDay = 0;
    Shared<DataSevenDaySignin> m_DataSevenDaySignin;
    List<List<int>> m_Reward;
    int m_iRewardCount = 0;
    List<Ref<UISevenDaySigninRewardItem>> rewardItems;
    std::string iconPath;
};

/// The task centre's week for a new or a returning player: seven days, one claim a rolling day after the last, until
/// the week ends. Once it has ended the task centre moves the player on to the loop calendar.
class UINormalSignInPanel : public Component {
public:
    void ShowPanel(const Shared<DataSevenDaySignin>& data);
    void HidePanel();
    void RefreshPanel();
    /// Each second, while shown.
    void UpdatePanel();
    void OnClickButton();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtEndTime;
    Ref<Label> txtSignin;
    Ref<Label> txtTitle;
    List<Ref<UINormalSigninReward>> rewards;
    Ref<Image> imgSignIn;
    Ref<Button> btnSignIn;
    FIELDS(UINormalSignInPanel, txtEndTime, txtSignin, txtTitle, rewards, imgSignIn, btnSignIn)

    Shared<DataSevenDaySignin> m_DataSevenDaySign;
};

} // namespace Zandrel
