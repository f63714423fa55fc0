#include "game/profile/page/LoveItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int NothingToClaim = 210;
constexpr float CountPop = 2, CountPopSeconds = 0.1f, CountBackSeconds = 0.23f;
constexpr float GaugeSeconds = 1.2f, HeartShrinkSeconds = 0.16f, HeartGrowSeconds = 0.36f;
constexpr float HighlightSeconds = 0.75f, DiamondShowSeconds = 0.5f;

PlayerInfoLogic& Likes() {
    return *LogicMgr::Get()->m_PlayerInfoLogic;
}

/// The counts are taken once the reward has been seen, or the refusal read.
void HandleGetLikeReward(const GetLikeRewardRes& res) {
    const auto take = [count = res.todayLikeCount, diamonds = res.todayLikeDiamond] {
        Likes().UpdateGetLikeReward(count, diamonds);
    };
    const Ref<UI> ui = UI::Get();
    if (res.code == HttpResultCode::SUCCESS) {
        if (!ui || res.reward.empty()) return take();
        ui->GetWindow<UICongratulationsWindow>()->ShowWindow(res.reward, res._pt, {&Likes(), take});
    } else if (res.code == NothingToClaim) {
        if (!ui) return take();
        ui->GetWindow<UIAlertWindow>()->ShowWindow("^text_wardrobe_save_photo_fail_title", res.errorMsg,
                                                   {&Likes(), take}, {&Likes(), take});
    }
}
REPLY_HANDLER(GET_LIKE_REWARD, HandleGetLikeReward)

/// A like given counts for tasks; the card redraws its heart from the answer.
void HandleGivesALike(const GivesALikeRes& res, const Action<>& callBack) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::LikeGiveKey, 1, EFinishTaskType::add);
    if (callBack) callBack();
}
REPLY_HANDLER(GIVES_A_LIKE, HandleGivesALike)

} // namespace

REGISTER_COMPONENT(LoveItem)

void LoveItem::OnCreated() {
    btnReward->onClick.Add(this, &LoveItem::OnClikcGetReward);
    btnLove->onClick.Add(this, &LoveItem::OnClickLikeBtn);
    originalScale = loveObject->LocalScale();
    RefreshLikeData();
}

void LoveItem::OnDeactivated() {
    StopRoutines();
}

void LoveItem::StopRoutines() {
    m_loveRoutine.Stop();
    m_rewardRoutine.Stop();
}

int LoveItem::GetLastState() const {
    return ISavedPrefs::GetInt(USER_LOVE_STATE_KEY, Love, true);
}

bool LoveItem::HasReward() const {
    return Likes().HasLikeReward();
}

void LoveItem::RefreshLikeData() {
    const bool reward = GetLastState() == Reward;
    loveObject->SetActive(!reward);
    rewardObject->SetActive(reward);
    PlayerInfoLogic& likes = Likes();
    const int today = likes.GetTodayLikeCount();
    likeCountText->SetLiteralText(std::to_string(today));
    maxDiamondText->SetLiteralText(Format("/{}", likes.GetMaxLikeDiamond()));
    diamondText->SetLiteralText(
        std::to_string(std::max(std::min(today, likes.GetMaxLikeDiamond()) - likes.GetTodayLikeDiamond(), 0)));
    SetValueByLikeCount(likes.GetTodayLikeDiamond(), GaugeLikes);
}

void LoveItem::Refresh() {
    if (!OwnNode().IsActive()) return;
    isDiamondAniming = false;
    RefreshLikeData();
    const int last = GetLastState();
    const int now = HasReward() ? Reward : Love;
    if (last == now) {
        SetState(now);
        SetValueByLikeCount(Likes().GetTodayLikeCount(), GaugeLikes);
    } else if (now == Love) {
        // The diamonds were claimed since: the heart comes back.
        m_rewardRoutine.Stop();
        m_loveRoutine = StartRoutine(ShowLoveAnim());
    } else {
        // New likes brought diamonds: the gauge fills up to them and the claim button appears.
        m_loveRoutine.Stop();
        m_rewardRoutine = StartRoutine(ShowDiamondAnim());
    }
    m_state = now;
    ISavedPrefs::SetInt(USER_LOVE_STATE_KEY, now, true);
}

Routine LoveItem::ShowDiamondAnim() {
    isDiamondAniming = true;
    loveObject->SetActive(true);
    loveObject->SetLocalScale(originalScale);
    rewardObject->SetActive(false);
    const int today = Likes().GetTodayLikeCount(), claimed = Likes().GetTodayLikeDiamond();
    likeCountText->SetLiteralText(std::to_string(claimed));
    SetValueByLikeCount(claimed, GaugeLikes);
    co_await Seconds(HighlightSeconds);
    Tweens::Scale(likeCountText->GetNode(), CountPop, CountPopSeconds);
    co_await Seconds(CountPopSeconds);
    likeCountText->SetLiteralText(std::to_string(today));
    Tweens::Scale(likeCountText->GetNode(), 1, CountBackSeconds);
    co_await Seconds(CountBackSeconds);
    const float from = std::clamp(float(claimed) / GaugeLikes, 0.f, 1.f);
    const float to = std::clamp(float(today) / GaugeLikes, 0.f, 1.f);
    Tweens::Value(this, from, to, GaugeSeconds, [this](float value) { SetValue(value); });
    co_await Seconds(GaugeSeconds);
    Tweens::Scale(loveObject, 0, HeartShrinkSeconds);
    co_await Seconds(HeartShrinkSeconds);
    loveObject->SetActive(false);
    rewardObject->SetActive(true);
    co_await Seconds(DiamondShowSeconds);
    // The heart stays shut until the next refresh, so that the likers do not open under the claim.
}

Routine LoveItem::ShowLoveAnim() {
    SetValue(0);
    rewardObject->SetActive(false);
    loveObject->SetActive(true);
    loveObject->SetLocalScale(originalScale * 0.5f);
    Tweens::Scale(loveObject, originalScale, HeartGrowSeconds);
    co_await Seconds(HeartGrowSeconds);
    const float to = std::clamp(float(Likes().GetTodayLikeCount()) / GaugeLikes, 0.f, 1.f);
    Tweens::Value(this, 0, to, GaugeSeconds, [this](float value) { SetValue(value); });
}

void LoveItem::RefreshInfo() {
    SetState(HasReward() ? Reward : Love);
    loveObject->SetLocalScale(originalScale);
    PlayerInfoLogic& likes = Likes();
    const int today = likes.GetTodayLikeCount();
    likeCountText->SetLiteralText(std::to_string(today));
    maxDiamondText->SetLiteralText(Format("/{}", likes.GetMaxLikeDiamond()));
    diamondText->SetLiteralText(
        std::to_string(std::max(std::min(today, likes.GetMaxLikeDiamond()) - likes.GetTodayLikeDiamond(), 0)));
}

void LoveItem::SetState(int curState) {
    m_state = curState;
    loveObject->SetActive(curState == Love);
    rewardObject->SetActive(curState == Reward);
}

void LoveItem::SetValueByLikeCount(int count, int maxCount) {
    SetValue(maxCount > 0 ? std::clamp(float(count) / float(maxCount), 0.f, 1.f) : 0.f);
}

void LoveItem::SetValue(float value) {
    m_value = value;
    gaugeFill->SetLocalScale(Vec3{value, 1, 1});
}

void LoveItem::OnClikcGetReward() {
    SendAgainWhenLost(HttpMsgReq::SendGetUserLikeReward(), HttpMsgId::GET_LIKE_REWARD);
}

void LoveItem::OnClickLikeBtn() {
    if (isDiamondAniming) return;
    if (const auto likers = UI::Get() ? UI::Get()->ShowWindow<UILikeDetailWindow>() : Ref<UILikeDetailWindow>{})
        likers->ShowWindow();
}

} // namespace Zandrel
