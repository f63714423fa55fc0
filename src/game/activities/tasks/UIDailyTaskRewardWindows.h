#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
enum class EVideoResultType;
struct ConfigDailyTask;

/// Offers a non-VIP twice the next step's reward as a VIP before they claim it, with a box that keeps the offer away
/// for the UTC day.
class UIDailyTaskVipRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<ConfigDailyTask>& configDailyTask);
    /// Claims the task's next step on the service.
    static void Claim(const Shared<ConfigDailyTask>& configDailyTask, int video);

private:
    void OnCreated() override;
    void Show() override;
    void OnClickVipBtn();
    void BuyCallBack(int result);
    void OnClickNormalBtn();
    void OnClickNotShow(bool ticked);
    static bool IsClick();
    void ClaimOrOfferVideo();

    Ref<Button> vipClaim;
    Ref<Button> normalClaim;
    Ref<Node> normalPart;
    Ref<Node> notneed;
    Ref<Toggle> uIDontShowToday;
    Ref<UIPropIcon> imgVipIcon;
    Ref<Label> txtVipCount;
    Ref<UIPropIcon> imgNormalIcon;
    Ref<Label> txtNormalCount;
    FIELDS(UIDailyTaskVipRewardWindow, vipClaim, normalClaim, normalPart, notneed, uIDontShowToday, imgVipIcon,
           txtVipCount, imgNormalIcon, txtNormalCount)

    Shared<ConfigDailyTask> m_config;
    bool m_bHasVideo = false;
    int m_iCurrentStep = 0;
};

/// Offers to raise the next step's reward by a video; the plain claim stays.
class UIDailyTaskVideoRewardWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<ConfigDailyTask>& configDailyTask);

private:
    void OnCreated() override;
    void Show() override;
    void OnClickWatch();
    void WatchVideoCallBack(EVideoResultType result);
    void OnClickClaim();

    List<Ref<UIPropIcon>> propIcons;
    Ref<Label> txtVideoCount;
    Ref<Label> txtNormalCount;
    Ref<Button> btnWatch;
    Ref<Button> normalClaim;
    FIELDS(UIDailyTaskVideoRewardWindow, propIcons, txtVideoCount, txtNormalCount, btnWatch, normalClaim)

    Shared<ConfigDailyTask> m_ConfigDailyTask;
};

} // namespace Zandrel
