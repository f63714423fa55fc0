/*
 * Draws the achievement records as a sorted list of rows and sends the claim for a reached stage.
 * The window subscribes to the claim and progress events while it is active, and either one
 * redraws the whole list from AchievementLogic. Rows and their reward items are cloned from
 * templates, kept, and hidden when there is nothing for them to show. A claim changes nothing on
 * the row by itself: the row looks different only after a later redraw reads the changed record.
 */
#include "game/profile/achievements/UIAchievementNewWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/activities/TaskLogic.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementDetailWindow.h"
#include "game/profile/achievements/UIAchievementIcon.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int RewardIconSize = 295;
// A claim that waits is drawn in the theme's gold, one still to earn muted, as the daily tasks beside them are.
constexpr const char* ClaimFill = "gold";
constexpr const char* ClaimInk = "onGold";
constexpr const char* WaitFill = "mauve";
constexpr const char* WaitInk = "textSoft";

} // namespace

REGISTER_COMPONENT(UIAchievementNewRewardItem)
REGISTER_COMPONENT(UIAchievementNewItem)
REGISTER_COMPONENT(UIAchievementNewWindow)

void UIAchievementNewRewardItem::RefreshShow(const List<int>& entry) {
    propIcon->RefreshShow(entry, {}, RewardIconSize);
    txtCount->SetLiteralText(Concat(entry.Count() > 1 ? entry[1] : 0));
}

void UIAchievementNewItem::OnCreated() {
    btnClaim->onClick.Add(this, &UIAchievementNewItem::OnClickButton);
    btnItem->onClick.Add(this, &UIAchievementNewItem::OnClickItem);
    // The template stays hidden; RefreshShow clones it into rewardPanel and switches each clone on
    // or off itself.
    rewardItem->SetActive(false);
}

// The record and its config are read without a check, so both must be set. The record is kept for
// the two click handlers.
void UIAchievementNewItem::RefreshShow(const Shared<DataUserAchievement>& record) {
    m_data = record;
    const ConfigAchievementNew& row = *record->config;
    txtName->SetLiteralText(TryText(row.GetName()));
    uiAchievementIcon->LoadAchievementIcon(row.GetIconPath(record->step, true));

    const int target = row.GetCondition(record->step);
    // Progress may run past the target: 25 of 20 is shown as 20/20, which also keeps the share
    // below at 1 or less.
    const int shown = std::min(target, record->GetProgress());
    txtProgress->SetLiteralText(Format("{0}/{1}", shown, target));
    // The fill spans its share of the track, whenever the track is laid out: a row filled before the list has given it
    // its width would otherwise keep an empty bar at 20/20.
    const float share = target > 0 ? float(shown) / float(target) : 1;
    // With both offsets at zero the fill's edges lie exactly on its anchors: 15 of 20 puts the
    // right anchor at 0.75. A target of 0 counts as a full bar.
    Node& fill = imgProgress->OwnNode();
    fill.SetAnchors({0, 0}, {share, 1});
    fill.SetOffsetMin({0, 0});
    fill.SetOffsetMax({0, 0});
    txtDes->SetLiteralText(LogicMgr::Get()->m_TaskLogic->GetTaskDes(row.GetTaskTypes(), target));

    // Entries with fewer than two numbers are dropped before counting, so they neither take a
    // reward item nor influence where the button goes.
    const List<List<int>> reward =
        UtilString::SplitStrToIntArr2(row.GetReward(record->step)).Filter([](const List<int>& entry) {
            return entry.Count() >= 2;
        });
    rewardPanel->SetActive(!reward.empty());
    // Only the button's height depends on the rewards; its x is read back and kept.
    const Vec2 at = btnClaim->GetNode()->AnchoredPosition();
    const bool claimable = record->IsCalimable();
    if (reward.empty()) {
        btnClaim->GetNode()->SetAnchoredPosition({at.x, 0});
        // A stage without a reward is completed by its tap once reached; before, its button says it is not reached.
        txtButton->SetText(claimable ? "^text_complete" : "^text_achievement_locked");
    } else {
        // Reward items are only ever added. A row that showed three rewards and now needs one
        // keeps all three and hides the last two.
        while (m_rewards.Count() < reward.Count())
            m_rewards.push_back(rewardItem->OwnNode().Clone(rewardPanel)->Get<UIAchievementNewRewardItem>());
        for (int i = 0; i < m_rewards.Count(); ++i) {
            m_rewards[i]->SetActive(i < reward.Count());
            if (i < reward.Count()) m_rewards[i]->RefreshShow(reward[i]);
        }
        btnClaim->GetNode()->SetAnchoredPosition({at.x, reward.Count() == 1 ? OneRewardButtonY : RewardsButtonY});
        txtButton->SetText("^text_claim_function");
    }

    // A complete row swaps its button for the claim mark and fades as a whole.
    const bool complete = record->IsComplete();
    btnClaim->SetActive(!complete);
    imgClaim->SetActive(complete);
    canvasGroup->SetAlpha(complete ? CompleteAlpha : 1);
    // The button is gold only while a claim waits, but the bar keeps the gold once the achievement
    // is complete.
    imgBtnBottom->SetColor(Theme::ColorOf(claimable ? ClaimFill : WaitFill));
    imgProgress->SetColor(Theme::ColorOf(complete || claimable ? ClaimFill : WaitFill));
    txtButton->SetColor(Theme::ColorOf(claimable ? ClaimInk : WaitInk));
}

void UIAchievementNewItem::OnClickItem() {
    if (m_data) UI::Get()->GetWindow<UIAchievementDetailWindow>()->ShowWindow(m_data);
}

void UIAchievementNewItem::OnClickButton() {
    // The button is also visible on a stage not yet reached, so the state is tested again here and
    // such a tap does nothing. The request names the stage after the record's step: at step 2 it
    // asks for 3.
    if (m_data && m_data->IsCalimable())
        LogicMgr::Get()->m_AchievementLogic->SendAchievementGetRewardReq(m_data->id, m_data->step + 1);
}

List<Shared<DataUserAchievement>> UIAchievementNewWindow::Sorted(List<Shared<DataUserAchievement>> records) {
    // Each test decides only when the two records differ in it, which keeps the order consistent
    // for the sort. Running id 3, claimable id 5 and complete id 1 come out as 5, 3, 1.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        if (a->IsCalimable() != b->IsCalimable()) return a->IsCalimable();
        if (a->IsComplete() != b->IsComplete()) return !a->IsComplete();
        return a->id < b->id;
    });
    return records;
}

void UIAchievementNewWindow::OnActivated() {
    itemTemplate->SetActive(false);
    // Each subscription here needs its match in OnDeactivated, with the same event id and handler;
    // otherwise a hidden window would go on redrawing, and a second activation would subscribe
    // again.
    EventComponent& events = *EventComponent::Get();
    events.Subscribe(AchievementClaimEventArgs::EventId, {this, &UIAchievementNewWindow::OnAchievementEvent});
    events.Subscribe(AchievementUpdateProgressEventArgs::EventId, {this, &UIAchievementNewWindow::OnAchievementEvent});
    Show();
}

void UIAchievementNewWindow::OnDeactivated() {
    if (const auto events = EventComponent::Get()) {
        events->Unsubscribe(AchievementClaimEventArgs::EventId, {this, &UIAchievementNewWindow::OnAchievementEvent});
        events->Unsubscribe(AchievementUpdateProgressEventArgs::EventId,
                            {this, &UIAchievementNewWindow::OnAchievementEvent});
    }
}

void UIAchievementNewWindow::OnAchievementEvent(Ref<Object>, const GameEventArgs&) {
    RefreshShow();
}

void UIAchievementNewWindow::Show() {
    RefreshShow();
}

void UIAchievementNewWindow::RefreshShow() {
    const List<Shared<DataUserAchievement>> records =
        Sorted(LogicMgr::Get()->m_AchievementLogic->GetDataUserAchievementList());
    // Rows are reused by position, not by achievement: after a new sort the same row may show
    // another record, so RefreshShow has to set everything that depends on the record.
    while (m_items.Count() < records.Count())
        m_items.push_back(itemTemplate->OwnNode().Clone(content)->Get<UIAchievementNewItem>());
    for (int i = 0; i < m_items.Count(); ++i) {
        m_items[i]->SetActive(i < records.Count());
        if (i < records.Count()) m_items[i]->RefreshShow(records[i]);
    }
}

} // namespace Zandrel
