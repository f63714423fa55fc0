/*
 * Draws the heart that gauges today's likes and gives way to a claim button when a reward is
 * waiting, and handles the answers to claiming a reward and to giving a like. Refresh compares the
 * state last saved in the prefs with the present one: if they agree it draws at once, otherwise it
 * plays ShowLoveAnim or ShowDiamondAnim, and then it saves the new state. Counts are read from
 * PlayerInfoLogic, which the reply handler updates after a claim. Liking another player runs as a
 * routine of its own, with a callback at its end.
 */
#include "game/profile/page/LoveItem.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Material.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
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
#include "game/widgets/rollers/FlyHeadIcon.h"

namespace Zandrel {
namespace {

constexpr int NothingToClaim = 210;
constexpr float CountPop = 2, CountPopSeconds = 0.1f, CountBackSeconds = 0.23f;
constexpr float GaugeSeconds = 1.2f, HeartShrinkSeconds = 0.16f, HeartGrowSeconds = 0.36f;
constexpr float HighlightSeconds = 0.75f, DiamondShowSeconds = 0.5f;
constexpr float LikeFillSeconds = 1, LikeBurstSeconds = 3, LikeGlowSeconds = 0.53f;
/// The heart's light while diamonds arrive or a like is given.
constexpr Color HighlightColor{1, 0.82f, 0.9f, 1};

PlayerInfoLogic& Likes() {
    return *LogicMgr::Get()->m_PlayerInfoLogic;
}

/// The counts are taken once the reward has been seen, or the refusal read.
void HandleGetLikeReward(const GetLikeRewardRes& res) {
    // The counts are copied into the callback, because a window may call it after the reply is
    // gone.
    const auto take = [count = res.todayLikeCount, diamonds = res.todayLikeDiamond] {
        Likes().UpdateGetLikeReward(count, diamonds);
    };
    const Ref<UI> ui = UI::Get();
    if (res.code == HttpResultCode::SUCCESS) {
        // Without a UI or a reward to show there is no window whose closing could take the counts,
        // so they are taken at once.
        if (!ui || res.reward.empty()) return take();
        ui->GetWindow<UICongratulationsWindow>()->ShowWindow(res.reward, res._pt, {&Likes(), take});
    } else if (res.code == NothingToClaim) {
        if (!ui) return take();
        // In the player's language: the service's own sentence is not.
        ui->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", "^text_wardrobe_save_photo_fail_title",
                                                   {&Likes(), take}, {&Likes(), take});
    }
}
REPLY_HANDLER(GET_LIKE_REWARD, HandleGetLikeReward)

/// A like given counts for tasks; the card redraws its heart from the answer.
void HandleGivesALike(const GivesALikeRes& res, const Action<>& callBack) {
    // A refused like counts for no task, and its callback is not called.
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::LikeGiveKey, 1, EFinishTaskType::add);
    if (callBack) callBack();
}
REPLY_HANDLER(GIVES_A_LIKE, HandleGivesALike)

} // namespace

REGISTER_COMPONENT(LoveItem)

float LoveItem::Reflect(float value, float from, float to, float targetFrom, float targetTo) {
    // Equal bounds would divide by zero below.
    if (from == to) return targetFrom;
    // The range may run downwards, as the signs cancel: 25 between 100 and 0 gives -75 / -100, a
    // share of 0.75 of the way from targetFrom to targetTo.
    const float share = (std::clamp(value, std::min(from, to), std::max(from, to)) - from) / (to - from);
    return targetFrom + share * (targetTo - targetFrom);
}

float LoveItem::GetLoveProgress(int diamonCount) {
    // GaugeLikes or more gives FullProgress and 0 or less gives EmptyProgress.
    return Reflect(float(std::clamp(diamonCount, 0, GaugeLikes)), float(GaugeLikes), 0, FullProgress, EmptyProgress);
}

float LoveItem::GetCurLoveProgress() {
    return GetLoveProgress(Likes().GetTodayLikeCount());
}

void LoveItem::OnCreated() {
    btnReward->onClick.Add(this, &LoveItem::OnClikcGetReward);
    if (opensLikers) btnLove->onClick.Add(this, &LoveItem::OnClickLikeBtn);
    // Read before any animation changes the scale; the later resets and the growing heart go back
    // to it.
    originalScale = loveParticleObject->LocalScale();
    loveMaterial = MakeShared<Material>();
    loveMaterial->SetBlend(EBlend::Additive);
    loveMaterial->SetColor(HighlightColor);
    if (likeOthersParticle) likeOthersParticle->OwnNode().SetActive(false);
    SetFlyIconShown(false);
    RefreshLikeData();
}

void LoveItem::OnActivated() {
    isLikingOthers = false;
}

void LoveItem::OnDeactivated() {
    StopRoutines();
    // The stopped routine can no longer clear this flag itself, and left set it would make
    // SetLoveOthersAnim refuse the next like.
    isLikingOthers = false;
    if (likeOthersParticle) likeOthersParticle->OwnNode().SetActive(false);
}

void LoveItem::StopRoutines() {
    m_loveRoutine.Stop();
    m_rewardRoutine.Stop();
    m_likeRoutine.Stop();
}

void LoveItem::SetFlyIconShown(bool shown) {
    if (flyIcon) flyIcon->OwnNode().SetActive(shown && playFlyIcon);
}

void LoveItem::SetHighlight(bool on) {
    loveImg->SetMaterial(on ? loveMaterial : nullptr);
}

void LoveItem::PlaySkeleton(std::string_view animation) {
    if (skeletonAnim->HasSkeleton()) skeletonAnim->Play(animation, false);
}

void LoveItem::MoveGauge(float from, float to, float seconds) {
    // The tween belongs to this component, which is how StopLoveOthersAnim can end it.
    Tweens::Value(this, from, to, seconds, [this](float value) { SetValue(value); });
}

int LoveItem::GetLastState() const {
    // With nothing saved the state counts as Love, so a player's first reward plays the diamond
    // animation.
    return ISavedPrefs::GetInt(USER_LOVE_STATE_KEY, Love, true);
}

bool LoveItem::HasReward() const {
    return Likes().HasLikeReward();
}

void LoveItem::RefreshLikeData() {
    // Draws the state last saved, not the present one, so that Refresh can animate from the old
    // picture to the new.
    const bool reward = GetLastState() == Reward;
    loveParticleObject->SetActive(!reward);
    rewardObject->SetActive(reward);
    ShowLikeCounts();
    // The gauge starts at the diamonds already claimed; Refresh raises it to the likes at once or
    // through the animation.
    SetValueByLikeCount(Likes().GetTodayLikeDiamond(), GaugeLikes);
    SetHighlight(false);
}

void LoveItem::Refresh() {
    // A hidden heart leaves the saved state as it is, so the change still plays at the first
    // Refresh while it shows.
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
    // Saved as soon as the change has been chosen, so the next Refresh in the same state does not
    // play it again.
    ISavedPrefs::SetInt(USER_LOVE_STATE_KEY, now, true);
    if (now == Love) PlayFlyIcon(Likes().GetNewestLikeUser());
}

// Light, count, gauge and shrinking heart follow one another, each wait matching the tween before
// it. The claim button appears after about 2.44 seconds: 0.75 + 0.1 + 0.23 + 1.2 + 0.16.
Routine LoveItem::ShowDiamondAnim() {
    SetFlyIconShown(false);
    // Makes OnClickLikeBtn ignore taps; Refresh clears it.
    isDiamondAniming = true;
    loveParticleObject->SetActive(true);
    // An earlier run ends with the heart shrunk to 0, so the scale must come back before it can be
    // seen.
    loveParticleObject->SetLocalScale(originalScale);
    const int today = Likes().GetTodayLikeCount(), claimed = Likes().GetTodayLikeDiamond();
    likeCountText->SetLiteralText(std::to_string(claimed));
    SetValueByLikeCount(claimed, GaugeLikes);
    rewardObject->SetActive(false);
    loveDiamondObject->SetActive(true);
    SetHighlight(true);
    co_await Seconds(HighlightSeconds);
    SetHighlight(false);
    Tweens::Scale(likeCountText->GetNode(), CountPop, CountPopSeconds);
    co_await Seconds(CountPopSeconds);
    likeCountText->SetLiteralText(std::to_string(today));
    Tweens::Scale(likeCountText->GetNode(), 1, CountBackSeconds);
    co_await Seconds(CountBackSeconds);
    // Moves only over the likes not yet claimed: with 3 claimed and 8 today it runs from the place
    // of 3 to that of 8.
    MoveGauge(GetLoveProgress(claimed), GetLoveProgress(today), GaugeSeconds);
    co_await Seconds(GaugeSeconds);
    Tweens::Scale(loveParticleObject, 0, HeartShrinkSeconds);
    co_await Seconds(HeartShrinkSeconds);
    loveParticleObject->SetActive(false);
    rewardObject->SetActive(true);
    rewardDiamondObject->SetActive(true);
    PlaySkeleton("zuanshi_chuxian");
    co_await Seconds(DiamondShowSeconds);
    PlaySkeleton("zuanshi_saoguang");
    // The heart stays shut until the next refresh, so that the likers do not open under the claim.
}

Routine LoveItem::ShowLoveAnim() {
    // The gauge is emptied first, and fills only when the heart has grown from half to full size.
    SetValueByLikeCount(0, GaugeLikes);
    rewardObject->SetActive(false);
    loveParticleObject->SetActive(true);
    loveDiamondObject->SetActive(true);
    loveParticleObject->SetLocalScale(originalScale * 0.5f);
    Tweens::Scale(loveParticleObject, originalScale, HeartGrowSeconds);
    co_await Seconds(HeartGrowSeconds);
    MoveGauge(EmptyProgress, GetCurLoveProgress(), GaugeSeconds);
}

void LoveItem::SetLoveOthersAnim(Action<> callBack) {
    // A second call during the animation is dropped together with its callback.
    if (isLikingOthers) return;
    isLikingOthers = true;
    loveOtherCallBack = std::move(callBack);
    m_likeRoutine = StartRoutine(LoveOthers());
}

Routine LoveItem::LoveOthers() {
    MoveGauge(EmptyProgress, FullProgress, LikeFillSeconds);
    if (likeOthersParticle) {
        likeOthersParticle->OwnNode().SetActive(true);
        likeOthersParticle->Simulate(0);
        likeOthersParticle->Play();
    }
    co_await Seconds(LikeBurstSeconds);
    SetHighlight(true);
    co_await Seconds(LikeGlowSeconds);
    SetHighlight(false);
    // Cleared before the callback, so that the callback may start another like.
    isLikingOthers = false;
    // The exchange empties the member before the call, so a callback stored during it is not lost.
    if (const Action<> callBack = std::exchange(loveOtherCallBack, {})) callBack();
}

// Breaks the animation off without calling the callback; the gauge stays where it had got to.
void LoveItem::StopLoveOthersAnim() {
    m_likeRoutine.Stop();
    Tweens::Kill(this);
    SetHighlight(false);
    isLikingOthers = false;
    loveOtherCallBack = {};
    if (likeOthersParticle) likeOthersParticle->OwnNode().SetActive(false);
}

void LoveItem::PlayFlyIcon(const List<LikeUserInfo>& likeUserInfo) {
    if (!playFlyIcon || !flyIcon) return;
    SetFlyIconShown(true);
    flyIcon->Refresh(likeUserInfo);
}

void LoveItem::DoFade(float time) {
    SetParticlesAlpha(0, time);
}

void LoveItem::SetParticlesAlpha(float alpha, float seconds) {
    for (const Ref<Particles>& glitter : particleSystems) {
        // A running fade would otherwise overwrite the alpha set here.
        Tweens::Kill(glitter);
        if (seconds <= 0)
            glitter->SetAlpha(alpha);
        else
            Tweens::Fade(glitter, alpha, seconds);
    }
}

void LoveItem::SetLoveDiamondShown(bool shown) {
    loveDiamondObject->SetActive(shown);
}

void LoveItem::RefreshInfo() {
    // Shows the present state without saving it, so a Refresh that follows, as in the likers'
    // window once its page arrives, can still play the change.
    SetState(HasReward() ? Reward : Love);
    loveParticleObject->SetLocalScale(originalScale);
    ShowLikeCounts();
}

void LoveItem::ShowLikeCounts() {
    PlayerInfoLogic& likes = Likes();
    const int today = likes.GetTodayLikeCount();
    likeCountText->SetLiteralText(std::to_string(today));
    maxDiamondText->SetLiteralText(Format("/{}", likes.GetMaxLikeDiamond()));
    // What is left to claim: 30 likes with a maximum of 20 and 5 claimed give 15. More claimed
    // than liked gives 0, not a negative number.
    diamondText->SetLiteralText(
        std::to_string(std::max(std::min(today, likes.GetMaxLikeDiamond()) - likes.GetTodayLikeDiamond(), 0)));
}

void LoveItem::SetState(int curState) {
    m_state = curState;
    const bool love = curState == Love;
    loveParticleObject->SetActive(love);
    rewardObject->SetActive(!love);
    loveDiamondObject->SetActive(love);
    rewardDiamondObject->SetActive(!love);
    SetFlyIconShown(love);
    if (curState == Reward) PlaySkeleton("zuanshi_idle");
}

void LoveItem::SetValueByLikeCount(int count, int maxCount) {
    // Reflect would answer equal bounds with its first target, FullProgress, so a maximum of 0 has
    // to be caught here to show empty.
    if (maxCount <= 0) return SetValue(EmptyProgress);
    SetValue(Reflect(float(std::clamp(count, 0, maxCount)), float(maxCount), 0, FullProgress, EmptyProgress));
}

void LoveItem::SetValue(float value) {
    m_value = value;
    gaugeFill->SetLocalScale(Vec3{GetFillShare(), 1, 1});
}

float LoveItem::GetFillShare() const {
    // The distance covered from EmptyProgress towards FullProgress: 0 at the first, 1 at the
    // second, whichever of the two is larger.
    return std::clamp((EmptyProgress - m_value) / (EmptyProgress - FullProgress), 0.f, 1.f);
}

void LoveItem::OnClikcGetReward() {
    // Changes nothing on the heart; the answer goes to HandleGetLikeReward, and a later Refresh
    // draws the result.
    SendAgainWhenLost(HttpMsgReq::SendGetUserLikeReward(), HttpMsgId::GET_LIKE_REWARD);
}

void LoveItem::OnClickLikeBtn() {
    if (isDiamondAniming) return;
    if (const auto likers = UI::Get() ? UI::Get()->ShowWindow<UILikeDetailWindow>() : Ref<UILikeDetailWindow>{})
        likers->ShowWindow();
}

} // namespace Zandrel
