/*
 * Builds the by-amount and by-days windows of the accumulated charge on one shared base.
 * ShowWindow takes the activity's state, fills a recycling list with tier cells and chooses
 * between the top-up and the claim button. Each cell draws its tier and its reward icons, whose
 * taps come back to the window's bubble through a callback. A claim just sends a message; the
 * window changes when the logic, on a successful reply, calls ShowWindow again with the new state.
 */
#include "game/events/accumulate/UIActivityAccChargeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigProp.h"
#include "game/events/CountedText.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

// Start of a saved setting's name; the window's "num" or "day" follows, so each window remembers
// its own tip.
constexpr auto TipKey = "acc_charge_t_";
constexpr int IconSize = 295;
// Counted from zero, so 3 is the fourth icon of a cell.
constexpr int FourthIcon = 3;
constexpr int TimeEveryFrames = 10;
constexpr int RemainDayLimit = 1;
constexpr float PulseScale = 1.1f, PulseSeconds = 0.5f;
constexpr float LetterWait = 1, LetterShown = 2;

void SetFrame(const Ref<Image>& image, const char* sprite) {
    // A sprite that is not found leaves the image with the look it had.
    if (const auto look = UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::NineGrid)) image->SetSprite(look);
}

} // namespace

REGISTER_COMPONENT(AccumulateChargeRewardItem)
REGISTER_COMPONENT(AccumulateChargeNumItem)
REGISTER_COMPONENT(AccumulateChargeDayItem)
REGISTER_COMPONENT(UIActivityAccChargeNumWindow)
REGISTER_COMPONENT(UIActivityAccChargeDayWindow)

// A reward

void AccumulateChargeRewardItem::OnCreated() {
    Component::OnCreated();
    // The icon is its own button.
    GetNode()->Get<Button>()->onClick.Add(this, &AccumulateChargeRewardItem::OnClick);
}

void AccumulateChargeRewardItem::Init(const List<int>& entry, int count, RewardClick callback, int index) {
    propIcon->RefreshShow(entry, {}, IconSize);
    numText->SetText(Concat(count));
    // A reused icon may have been switched off by a tier with fewer rewards, so it is switched on
    // again here.
    SetActive(true);
    clickCallback = std::move(callback);
    // The entry's first number is kept for the bubble; an empty entry gives 0.
    id = entry.Count() > 0 ? entry[0] : 0;
    posIndex = index;
}

void AccumulateChargeRewardItem::OnClick() {
    if (clickCallback) clickCallback(GetNode()->Position(), id, posIndex);
}

// True means that the id is a known prop or picture frame, not that a bubble has opened. With the
// setting at 0 the icon acts as if tapped and the setting becomes 1; a later call finds the 1 and
// returns true without a tap.
bool AccumulateChargeRewardItem::IsCanShowBubble(const std::string& key) {
    const Config& config = *Config::Get();
    if (!config.prop->GetPropByPropType(id) && !config.picture_frame->GetFrameById(id)) return false;
    const std::string setting = Concat(TipKey, key);
    if (ISavedPrefs::GetInt(setting, 0, false) != 0) return true;
    OnClick();
    ISavedPrefs::SetInt(setting, 1, false);
    return true;
}

// The cells

void AccumulateChargeItem::InitRewrdItem(const ConfigAccumulateActivity& tier, RewardClick callback) {
    // Each entry is an id followed by a count, and a missing count shows as 0. The icons are kept
    // between fills and cloned when there are too few: after a tier with three rewards, one with
    // two reuses the first two icons and hides the third.
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(tier.reward);
    for (int i = 0; i < entries.Count(); ++i) {
        if (i >= rewardItemList.Count())
            rewardItemList.push_back(rewardItem->GetNode()->Clone(rewardGrid)->Get<AccumulateChargeRewardItem>());
        // The callback is copied, not moved, because the next icon in the loop needs it too.
        rewardItemList[i]->Init(entries[i], entries[i].Count() >= 2 ? entries[i][1] : 0, callback, i);
    }
    for (int i = entries.Count(); i < rewardItemList.Count(); ++i) rewardItemList[i]->SetActive(false);
}

// Claims are kept as one id: with 2 claimed, tiers 1 and 2 are complete and tier 3 is not. The
// highlighted frame marks a tier that is reached but unclaimed. Both looks are set outright, since
// a recycled cell still carries those of its last tier. It reads config, which must be set first.
void AccumulateChargeItem::RefreshBg(int claimedId, int progress) {
    const bool claimed = claimedId >= config.id;
    completeGo->SetActive(claimed);
    SetFrame(bg, !claimed && progress >= config.level ? "package_tuning_img_frame01" : "package_tuning_img_frame");
}

void AccumulateChargeNumItem::InitCell(const ConfigAccumulateActivity& tier, const DataAccumulateChargeInfo& data,
                                       RewardClick callback) {
    config = tier;
    numText->SetText(Concat(tier.level));
    levelSlider->SetRange(0, 1);
    // A progress of 250 towards 1000 gives 0.25, and anything past the level stays at 1. A level
    // of 0 counts as full, which also avoids dividing by zero.
    levelSlider->SetValueWithoutNotify(tier.level > 0 ? std::min(1.f, float(data.progress) / float(tier.level)) : 1);
    InitRewrdItem(tier, std::move(callback));
    RefreshBg(data.rewardGot, data.progress);
    numText->GetNode()->SetWidth(220);
}

void AccumulateChargeDayItem::InitCell(const ConfigAccumulateActivity& tier, const DataAccumulateChargeInfo& data,
                                       const List<ConfigAccumulateActivity>& tiers, RewardClick callback) {
    config = tier;
    InitRewrdItem(tier, std::move(callback));
    RefreshBg(data.rewardGot, data.progress);
    // The first tier has no line above it and the last none below. This holds while the ids run
    // from 1 to the number of tiers: of four, id 4 loses its lower line.
    sliderImg1->Parent()->SetActive(tier.id != 1);
    sliderImg2->Parent()->SetActive(tier.id != tiers.Count());
    SetActive(true);
    numText->SetText(Concat(tier.level));
    dayText->SetText(CountedText("^text_acc_charge_days", tier.level, {}));
    // Measured on the parent, because the line's own height is changed by the progress and would
    // shrink the measure at the next fill. It has to be known before RefreshProcess sets the
    // lines.
    fullLineHeight = sliderImg2->Parent()->Size().y;
    RefreshProcess(data, tiers);
}

// The gap between two tiers is drawn by two cells, half each. With tiers at 3 and 7 days and a
// progress of 6, each half is worth 2 days: the lower line of the first cell gets 3 of 2 and is
// capped at full, and the upper line of the second gets the remaining 1 of 2, so it is half full.
void AccumulateChargeDayItem::RefreshProcess(const DataAccumulateChargeInfo& data,
                                             const List<ConfigAccumulateActivity>& tiers) {
    int previous = config.level, next = config.level;
    // The last smaller id wins here and the first larger one below, so both loops need the tiers
    // in rising order of id.
    for (const ConfigAccumulateActivity& tier : tiers)
        if (tier.id < config.id) previous = tier.level;
    for (const ConfigAccumulateActivity& tier : tiers)
        if (tier.id > config.id) {
            next = tier.level;
            break;
        }
    // A tier without a neighbour on one side has a half of 0 there; its line is empty and nothing
    // is divided by zero.
    const auto ratio = [](float done, float half) { return half == 0 ? 0.f : std::clamp(done / half, 0.f, 1.f); };
    const float up = (config.level - previous) * 0.5f, down = (next - config.level) * 0.5f;
    RefreshUpLine(ratio(float(data.progress - previous) - up, up));
    RefreshDownLine(ratio(float(data.progress - config.level), down));
    if (data.progress >= config.level)
        if (const auto reached =
                UIAtlasMgr::Get()->GetSpriteByName("package_tuning_img_day_jindu01", EAtlasType::Lobby))
            potImg->SetSprite(reached);
}

void AccumulateChargeDayItem::RefreshUpLine(float ratio) {
    SetSliderHeigt(sliderImg1, ratio);
}

void AccumulateChargeDayItem::RefreshDownLine(float ratio) {
    SetSliderHeigt(sliderImg2, ratio);
}

void AccumulateChargeDayItem::SetSliderHeigt(const Ref<Node>& line, float ratio) {
    line->SetHeight(fullLineHeight * ratio);
}

// The windows

void UIActivityAccChargeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    getBtn->onClick.Add(this, &UIActivityAccChargeWindow::OnClickGet);
    claimBtn->onClick.Add(this, &UIActivityAccChargeWindow::OnClickGetReward);
    infoBtn->onClick.Add(this, &UIActivityAccChargeWindow::OnClickInfo);
    // The bubble stands at an icon's position and would be left behind when the list moves.
    scroller->onBeginDrag.Add(this, [this](const PointerEvent&) { bubble->HideBubbleImmediate(); });
}

void UIActivityAccChargeWindow::ShowWindow(const Shared<DataAccumulateChargeInfo>& data) {
    chargeActData = data;
    if (!data) return;
    // A reference into the shared state, so the sorting below also reorders the tiers the logic
    // holds.
    List<ConfigAccumulateActivity>& tiers = data->config.configList;
    if (ByAmount()) {
        std::stable_sort(tiers.begin(), tiers.end(), [](const auto& x, const auto& y) { return x.level < y.level; });
        // Claimed tiers go to the end, and both groups keep their rising levels: with tiers 1, 2,
        // 3 and a claimed id of 1 the order becomes 2, 3, 1.
        std::stable_partition(tiers.begin(), tiers.end(),
                              [&](const ConfigAccumulateActivity& tier) { return tier.id > data->rewardGot; });
    }
    configList = tiers;
    const RewardClick click{this, &UIActivityAccChargeWindow::ShowBubble};
    // The list may ask for cells after this call has returned, while the player scrolls. The
    // filler therefore reads the window's members and holds the callback by value, with no
    // reference to a local.
    scroller->SetSource(this, {.count = configList.Count(), .fill = [this, click](Ref<Node> cell, int index) {
                                   const ConfigAccumulateActivity& tier = configList[index];
                                   if (ByAmount()) {
                                       const auto item = cell->Get<AccumulateChargeNumItem>();
                                       item->InitCell(tier, *chargeActData, click);
                                       // A recycled cell comes by more than once but is noted
                                       // once, so the tip routine does not go through it twice.
                                       if (!itemList.Contains(Ref<AccumulateChargeItem>(item)))
                                           itemList.push_back(item);
                                   } else {
                                       const auto item = cell->Get<AccumulateChargeDayItem>();
                                       item->InitCell(tier, *chargeActData, configList, click);
                                       if (!itemList.Contains(Ref<AccumulateChargeItem>(item)))
                                           itemList.push_back(item);
                                   }
                               }});
    scroller->Reload(configList.Count());
    scroller->JumpTo(0);
    if (!activity) activity = ShownActivity();
    if (numText) numText->SetText(Concat(data->progress));
    RefreshBtn(data->rewardGot, data->progress);
    // Leaves before the tip routine starts, as nothing remains to be shown by amount.
    if (ByAmount() && data->HasAllReward()) return Hide();
    // Ends the routine of an earlier showing, whose last step would otherwise close a bubble
    // opened by the new one.
    StopAllRoutines();
    StartRoutine(ShowBubbleLetter());
}

// One reached and unclaimed tier is enough for the claim button: with id 1 claimed and a progress
// of 500, a tier 2 at 400 brings it up. The two buttons are never active together.
void UIActivityAccChargeWindow::RefreshBtn(int claimedId, int progress) {
    const bool claimable = configList.Any(
        [&](const ConfigAccumulateActivity& tier) { return tier.id > claimedId && tier.level <= progress; });
    getBtn->SetActive(!claimable);
    claimBtn->SetActive(claimable);
    Pulse(claimable);
}

void UIActivityAccChargeWindow::Pulse(bool on) {
    // A pulse stopped midway leaves the button somewhere between 1 and 1.1, so the scale is put
    // back before a new one starts; without the kill, pulses would pile up with each refresh.
    Tweens::Kill(claimBtn->GetNode());
    claimBtn->GetNode()->SetLocalScale(1);
    if (on) Tweens::Scale(claimBtn->GetNode(), PulseScale, PulseSeconds).Loops(Tween::Forever, ELoop::Yoyo);
}

void UIActivityAccChargeWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // The remaining time is rewritten on every tenth frame, and not before the activity is known.
    if (!activity || Time::FrameCount() % TimeEveryFrames != 0) return;
    timeText->SetText(Text("^text_end_in_day",
                           UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper)));
}

// The request names no tier, because a claim takes all those reached. Nothing is marked as claimed
// here; that waits for the reply.
void UIActivityAccChargeWindow::OnClickGetReward() {
    if (ByAmount()) {
        SendAgainWhenLost(HttpMsgReq::SendGetAccChargeNumReward(), HttpMsgId::ACC_CHARGE_NUM_GET_REWARD);
        TATools::SendBtnClick(BtnName::acc_charge_num_claim);
    } else {
        SendAgainWhenLost(HttpMsgReq::SendGetAccChargeDayReward(), HttpMsgId::ACC_CHARGE_DAY_GET_REWARD);
        TATools::SendBtnClick(BtnName::acc_charge_day_claim);
    }
}

void UIActivityAccChargeWindow::OnClickGet() {
    Hide();
    UI::Get()->ShowWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::accumulate_charge_num_act, {}, true, {});
    TATools::SendBtnClick(ByAmount() ? BtnName::acc_charge_num_get : BtnName::acc_charge_day_get);
}

void UIActivityAccChargeWindow::OnClickInfo() {
    Dialogs::AlertTitled("^text_tips_title", "^text_collect_event_over");
}

void UIActivityAccChargeWindow::ShowBubble(Vec3 pos, int propId, int index) {
    // A tap while the bubble is open closes it, even a tap on another icon, which then needs a
    // second one.
    if (bubble->IsShow()) return bubble->HideBubbleImmediate();
    bubble->ShowBubble(pos, propId, index == FourthIcon ? 1 : 0, false);
}

// The closing step does not ask who opened the bubble: about three seconds after the showing, one
// the player has opened by hand goes too.
Routine UIActivityAccChargeWindow::ShowBubbleLetter() {
    co_await Seconds(LetterWait);
    const std::string key = ByAmount() ? "num" : "day";
    // Only the first eligible icon on the device's first opening shows its tip: the setting is written then.
    for (const auto& cell : itemList)
        for (const auto& reward : cell->rewardItemList)
            if (reward->GetNode()->IsActive()) reward->IsCanShowBubble(key);
    co_await Seconds(LetterShown);
    bubble->HideBubbleImmediate();
}

// Gives the shared window the activity whose end time it counts down to.
Shared<DataCustomActivity> UIActivityAccChargeNumWindow::ShownActivity() const {
    return LogicMgr::Get()->m_AccumulateChargeNumLogic->GetShow();
}

Shared<DataCustomActivity> UIActivityAccChargeDayWindow::ShownActivity() const {
    return LogicMgr::Get()->m_AccumulateChargeDayLogic->GetShow();
}

} // namespace Zandrel
