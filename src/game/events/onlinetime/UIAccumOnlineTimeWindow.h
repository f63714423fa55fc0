#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class MoneyGrid;
struct AccumOnlimeTime;
struct ConfigOnlineTime;

/// One step of the online-time list: its minutes, its reward, and the time left, its claim or its claimed mark.
class UIOnlineTimeItem : public Component {
public:
    static constexpr float ClaimedAlpha = 0.6f;

    void SetItem(int id);
    void RefreshUI(int state);
    void SetReward(const std::string& reward);
    void OnClickReward();
    /// Shows a granted claim on the row itself, flying its reward out.
    void OnGetReward(int propTime);

    int m_itemId = 0;
    int m_state = 0;

protected:
    void OnCreated() override;

private:
    void OnFrame() override;

    Ref<Image> imgBg;
    Ref<Node> imgRedPoint;
    Ref<Node> imgClaimed;
    Ref<Label> txtDesc;
    Ref<Label> txtTime;
    Ref<Label> txtRemain;
    Ref<Node> rewardGroup;
    Ref<MoneyGrid> reward;
    Ref<Group> canvasGroup;
    Ref<Node> objClaimBtn;
    Ref<Button> btnClaim;
    FIELDS(UIOnlineTimeItem, imgBg, imgRedPoint, imgClaimed, txtDesc, txtTime, txtRemain, rewardGroup, reward,
           canvasGroup, objClaimBtn, btnClaim)

    Shared<ConfigOnlineTime> m_onlineTimeConfig;
    List<Ref<MoneyGrid>> rewardGrids;
    int m_shownLeft = -1;
};

/// The online-time steps, claimable first, with the time left until the activity ends.
class UIAccumOnlineTimeWindow : public UIPopupWindow {
public:
    void ShowWindow();
    /// Sorts the steps again and redraws them.
    void RefreshUI();
    void OnClickTips();
    void OnClickCancle();

protected:
    void OnCreated() override;

private:
    void OnFrame() override;

    Ref<Label> txtEndTime;
    Ref<ScrollView> scrollView;
    Ref<Node> content;
    Ref<UIOnlineTimeItem> onlineTimeItem;
    Ref<Button> btnTips;
    FIELDS(UIAccumOnlineTimeWindow, txtEndTime, scrollView, content, onlineTimeItem, btnTips)

    List<int> accumOnlineTimes;
    List<Ref<UIOnlineTimeItem>> accumOnlimeTimeItems;
    int m_shownSecond = -1;
};

/// How the online-time rewards work.
class UIAccumOnlineTimeRuleWindow : public UIPopupWindow {
public:
    void ShowWindow();
    void OnClickCancel();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtContent;
    Ref<Button> btnOk;
    FIELDS(UIAccumOnlineTimeRuleWindow, txtContent, btnOk)
};

} // namespace Zandrel
