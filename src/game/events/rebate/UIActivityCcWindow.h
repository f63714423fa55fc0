#pragma once

#include "game/net/records/events/EventRecords.h"
#include "game/net/records/events/RebateRecords.h"
#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class ScrollView;
class Slider;
} // namespace Engine

namespace Zandrel {

class UIDiskResources;
class UIPropIcon;
struct DataCustomActivity;

/// One reward of a tier, ticked once claimed.
class UIActivityCcGrid : public Component {
public:
    static constexpr float ClaimedAlpha = 0.5f;
    void Init(const List<int>& entry, bool claimed);

private:
    Ref<UIPropIcon> icon;
    Ref<Label> num;
    Ref<Node> tick;
    Ref<Group> grid;
    FIELDS(UIActivityCcGrid, icon, num, tick, grid)
};

/// One currency's ladder: the tier shown, how far the spending is, its rewards and claim, and arrows to the others.
class UIActivityCcReward : public Component {
public:
    void Init(const Shared<DataCustomActivity>& activity, const List<DataCcReward>& tiers);
    /// The lowest claimable tier below the first unreached one, else that one, else the last.
    void SetShowCcRewardId();
    void RefreshShow();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickCliam();
    void ClaimReward();
    int Type() const { return m_dataCcRewardList.Count() > 0 ? m_dataCcRewardList[0].type : 0; }

    int m_iShowRewardOrder = 1;

protected:
    void OnCreated() override;

private:
    void RefreshRewardIcon();
    void RefreshProgress();
    void RefreshArrow();
    bool GetLeftClaimState() const;
    bool GetRightClaimState() const;
    int LastOrder() const;
    Routine SetExtraCondition();

    Ref<UIPropIcon> imgTypeIcon;
    Ref<Label> txtTypeNum;
    Ref<Slider> sliderProgress;
    Ref<Label> txtProgress;
    Ref<Label> txtExtraCondition;
    Ref<Node> rewardContent;
    Ref<UIActivityCcGrid> rewardGrid;
    Ref<UIActivityCcGrid> extraRewardGrid;
    Ref<Node> plusIcon;
    Ref<Button> btnClaim;
    Ref<Button> btnUnclaim;
    Ref<Group> leftArrow;
    Ref<Group> rightArrow;
    Ref<Group> leftRedPoint;
    Ref<Group> rightRedPoint;
    FIELDS(UIActivityCcReward, imgTypeIcon, txtTypeNum, sliderProgress, txtProgress, txtExtraCondition, rewardContent,
           rewardGrid, extraRewardGrid, plusIcon, btnClaim, btnUnclaim, leftArrow, rightArrow, leftRedPoint,
           rightRedPoint)

    List<DataCcReward> m_dataCcRewardList;
    Shared<DataCustomActivity> m_dataCustomActivity;
    std::optional<DataCcReward> m_dataCcReward;
    List<Ref<UIActivityCcGrid>> m_rewardList;
    List<Ref<UIActivityCcGrid>> m_extraRewardList;
    Ref<Node> m_plusGrid;
};

/// The rebate: a page a currency, counting down to the end.
class UIActivityCcWindow : public UIPopupWindow {
public:
    static constexpr float ShortFrame = 805, TallFrame = 1228, ScrollGap = 70;
    /// What of the frame the title, the banner and the time take; the pages scroll in the rest.
    static constexpr float FrameHead = 300;

    void ShowWindow(const Shared<DataCustomActivity>& activity);
    bool IsActivityOver();
    void SetActivityWindow();
    /// A granted claim: the tier's rewards are marked, its page redrawn, and what came shown.
    void CcGetRewardRes(const CcGetRewardResDef& res, const CcGetRewardReqDef& req);
    int PageCount() const { return m_showCcRewardList.Count(); }

protected:
    void OnCreated() override;

private:
    void OnFrame() override;
    void RecordActivity();

    Ref<Node> Content;
    Ref<UIActivityCcReward> ActivityCcRewardPref;
    Ref<Node> rebateBg;
    Ref<ScrollView> rebateScroll;
    Ref<Label> endTip;
    Ref<Label> endTime;
    Ref<Node> endText;
    Ref<UIDiskResources> imgBanner;
    FIELDS(UIActivityCcWindow, Content, ActivityCcRewardPref, rebateBg, rebateScroll, endTip, endTime, endText,
           imgBanner)

    Shared<DataCustomActivity> m_dataCustomActivity;
    List<Ref<UIActivityCcReward>> m_showCcRewardList;
    Dict<int, List<DataCcReward>> m_dataCcRewardDic;
    float m_fTime = 0;
    bool m_bIsOver = false;
};

/// Offers the membership that an extra reward needs; No goes on without it.
class UIActivityCcConfirmWindow : public UIPopupWindow {
public:
    void ShowWindow(int type, const std::string& extraRewardStr, Action<> noAction, const std::string& logoName,
                    float scale, EVipSourceType sourceType);
    void OnNoClick();
    void OnAcquireClick();
    void OnCloseBtnClick();

protected:
    void OnCreated() override;

private:
    Ref<Node> imgReward1;
    Ref<Node> imgReward2;
    Ref<UIPropIcon> icon1;
    Ref<UIPropIcon> icon2;
    Ref<Label> num1;
    Ref<Label> num2;
    Ref<Image> logo;
    Ref<Label> tips;
    Ref<Button> btnNo;
    Ref<Button> btnAcquire;
    FIELDS(UIActivityCcConfirmWindow, imgReward1, imgReward2, icon1, icon2, num1, num2, logo, tips, btnNo, btnAcquire)

    Action<> m_noAction;
    int m_iType = 0;
    std::string m_sSpecial;
    EVipSourceType m_SourceType = EVipSourceType::Normal;
};

} // namespace Zandrel
