#include "game/activities/tasks/UIGetBoxRewardWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsItem.h"

namespace Zandrel {
namespace {

/// The lid's burst shows once the box has had time to open.
constexpr int OpeningFrames = 45;
/// As many rewards as a row of the window holds whole; the next ones go on to a row below.
constexpr int RewardsPerRow = 3;

List<List<int>> Entries(std::string_view rewardStr) {
    return UtilString::SplitStrToIntArr2(rewardStr).Filter([](const List<int>& entry) { return entry.Count() >= 2; });
}

} // namespace

REGISTER_COMPONENT(UIGetBoxRewardWindow)

void UIGetBoxRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIGetBoxRewardWindow::OnClickCliam);
    btnCancel->onClick.Add(this, &UIGetBoxRewardWindow::OnClickCancel);
}

void UIGetBoxRewardWindow::ShowWindow(const std::string& rewardStr, int propTime, Action<> callback, bool fly) {
    // A box still open is credited and closed first, with its own callback.
    if (m_owed) Hide();
    CompletePendingHide();
    rewards = rewardStr;
    m_iPropTime = propTime;
    closeCallBack = callback;
    isFly = fly;
    m_owed = !Entries(rewards).empty();
    btnClaim->SetInteractable(false);
    Tweens::Kill(claimCanvas);
    claimCanvas->SetAlpha(0);
    if (rewardStr.empty()) {
        Log::Warning("奖励内容为空");
        return Hide();
    }
    Tweens::Fade(claimCanvas, 1, tweenTime).Delay(tweenTime).OnComplete({this, [this] {
                                                                             btnClaim->SetInteractable(true);
                                                                         }});
    SetRewards();
    Show();
    StartRoutine(OpenBox());
}

void UIGetBoxRewardWindow::SetRewards() {
    const List<List<int>> entries = Entries(rewards);
    while (m_rewards.Count() < entries.Count()) {
        const int row = m_rewards.Count() / RewardsPerRow;
        while (m_rows.Count() <= row) m_rows.push_back(rewardRow->Clone(rewardGroup));
        m_rewards.push_back(rewardGrid->GetNode()->Clone(m_rows[row])->Get<UICongratulationsItem>());
    }
    for (int i = 0; i < m_rewards.Count(); ++i) {
        m_rewards[i]->SetActive(i < entries.Count());
        if (i < entries.Count()) m_rewards[i]->SetProperty(entries[i]);
    }
    for (int row = 0; row < m_rows.Count(); ++row) m_rows[row]->SetActive(row * RewardsPerRow < entries.Count());
}

Routine UIGetBoxRewardWindow::OpenBox() {
    ani1->SetActive(false);
    guang->SetActive(false);
    for (int frame = 0; frame < OpeningFrames; ++frame) co_await NextFrame();
    ani1->SetActive(true);
    guang->SetActive(true);
}

void UIGetBoxRewardWindow::OnClickCliam() {
    AddReward(isFly);
    Hide();
}

void UIGetBoxRewardWindow::OnClickCancel() {
    Hide();
}

void UIGetBoxRewardWindow::AddReward(bool fly) {
    if (!std::exchange(m_owed, false)) return;
    const List<List<int>> entries = Entries(rewards);
    if (fly) return UtilUI::Get()->RewardFlyAnimation(rewardGroup->Position(), entries, m_iPropTime);
    // Each currency goes to its own balance: a box may hold diamonds and tickets side by side.
    UserData().AddProp(entries, m_iPropTime);
    UtilUI::Get()->RefreshUI();
}

void UIGetBoxRewardWindow::Hide() {
    // The service granted the box whatever way it is closed; only the claim button flies it in.
    AddReward(false);
    StopAllRoutines();
    UIPopupWindow::Hide();
    std::exchange(closeCallBack, {})();
}

} // namespace Zandrel
