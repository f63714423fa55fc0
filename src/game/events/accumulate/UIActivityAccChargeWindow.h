#pragma once

#include "game/net/records/events/ChargeRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
class RecyclingList;
class Slider;
} // namespace Engine

namespace Zandrel {

class UIPropBubble;
class UIPropIcon;
struct DataCustomActivity;

using RewardClick = Action<Vec3, int, int>;

/// One reward of a tier; a tap points the tip bubble at it.
class AccumulateChargeRewardItem : public Component {
public:
    void Init(const List<int>& entry, int count, RewardClick callback, int index);
    void OnClick();
    /// The first time on this device for `key`, a prop or frame shows its tip by itself.
    bool IsCanShowBubble(const std::string& key);

protected:
    void OnCreated() override;

private:
    Ref<UIPropIcon> propIcon;
    Ref<Label> numText;
    FIELDS(AccumulateChargeRewardItem, propIcon, numText)

    RewardClick clickCallback;
    int id = 0;
    int posIndex = 0;
};

/// What both list cells share: the rewards and the claimed look.
class AccumulateChargeItem : public Component {
public:
    List<Ref<AccumulateChargeRewardItem>> rewardItemList;

protected:
    void InitRewrdItem(const ConfigAccumulateActivity& tier, RewardClick callback);
    void RefreshBg(int claimedId, int progress);

    Ref<AccumulateChargeRewardItem> rewardItem;
    Ref<Node> rewardGrid;
    Ref<Image> bg;
    Ref<Node> completeGo;
    Ref<Label> numText;

    ConfigAccumulateActivity config;
};

/// A tier by amount: its US cents, how far the purchases are, and its rewards.
class AccumulateChargeNumItem : public AccumulateChargeItem {
public:
    void InitCell(const ConfigAccumulateActivity& tier, const DataAccumulateChargeInfo& data, RewardClick callback);

private:
    Ref<Slider> levelSlider;
    FIELDS(AccumulateChargeNumItem, rewardItem, rewardGrid, bg, completeGo, numText, levelSlider)
};

/// A tier by days: a node on a line that fills toward the next tier.
class AccumulateChargeDayItem : public AccumulateChargeItem {
public:
    void InitCell(const ConfigAccumulateActivity& tier, const DataAccumulateChargeInfo& data,
                  const List<ConfigAccumulateActivity>& tiers, RewardClick callback);
    void RefreshProcess(const DataAccumulateChargeInfo& data, const List<ConfigAccumulateActivity>& tiers);
    void RefreshUpLine(float ratio);
    void RefreshDownLine(float ratio);
    void SetSliderHeigt(const Ref<Node>& line, float ratio);

private:
    Ref<Node> sliderImg1;
    Ref<Node> sliderImg2;
    Ref<Image> potImg;
    /// "day" or "days" after the tier's count.
    Ref<Label> dayText;
    FIELDS(AccumulateChargeDayItem, rewardItem, rewardGrid, bg, completeGo, numText, sliderImg1, sliderImg2, potImg,
           dayText)

    float fullLineHeight = 0;
};

/// What both windows share: the list of tiers, one claim for all reached tiers, the way to the shop, and the tip.
class UIActivityAccChargeWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<DataAccumulateChargeInfo>& data);
    void RefreshBtn(int claimedId, int progress);
    void OnClickGetReward();
    void OnClickGet();
    void OnClickInfo();
    void ShowBubble(Vec3 pos, int propId, int index);
    void RefreshWindow() {}

protected:
    void OnCreated() override;
    void OnFrame() override;
    virtual bool ByAmount() const = 0;
    virtual Shared<DataCustomActivity> ShownActivity() const = 0;

    Ref<RecyclingList> scroller;
    Ref<Button> getBtn;
    Ref<Button> claimBtn;
    Ref<Button> infoBtn;
    Ref<Label> timeText;
    OptionalRef<Label> numText;
    Ref<UIPropBubble> bubble;

    List<ConfigAccumulateActivity> configList;
    Shared<DataAccumulateChargeInfo> chargeActData;
    Shared<DataCustomActivity> activity;
    List<Ref<AccumulateChargeItem>> itemList;

private:
    Routine ShowBubbleLetter();
    void Pulse(bool on);
};

/// Accumulated charge by amount.
class UIActivityAccChargeNumWindow : public UIActivityAccChargeWindow {
    FIELDS(UIActivityAccChargeNumWindow, scroller, getBtn, claimBtn, infoBtn, timeText, numText, bubble)

protected:
    bool ByAmount() const override { return true; }
    Shared<DataCustomActivity> ShownActivity() const override;
};

/// Accumulated charge by days.
class UIActivityAccChargeDayWindow : public UIActivityAccChargeWindow {
    FIELDS(UIActivityAccChargeDayWindow, scroller, getBtn, claimBtn, infoBtn, timeText, numText, bubble)

protected:
    bool ByAmount() const override { return false; }
    Shared<DataCustomActivity> ShownActivity() const override;
};

} // namespace Zandrel
