#include "game/profile/page/LoveItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr int NothingToClaim = 210;
constexpr int GaugeLikes = 10;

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
}

bool LoveItem::HasReward() const {
    return Likes().HasLikeReward();
}

void LoveItem::Refresh() {
    if (!OwnNode().IsActive()) return;
    RefreshInfo();
    SetValueByLikeCount(Likes().GetTodayLikeDiamond(), Likes().GetMaxLikeDiamond());
}

void LoveItem::RefreshInfo() {
    SetState(HasReward() ? Reward : Love);
    PlayerInfoLogic& likes = Likes();
    const int today = likes.GetTodayLikeCount();
    likeCountText->SetText(std::to_string(today));
    maxDiamondText->SetText(Format("/{}", likes.GetMaxLikeDiamond()));
    diamondText->SetText(
        std::to_string(std::max(std::min(today, likes.GetMaxLikeDiamond()) - likes.GetTodayLikeDiamond(), 0)));
}

void LoveItem::SetState(int curState) {
    m_state = curState;
    loveObject->SetActive(curState == Love);
    rewardObject->SetActive(curState == Reward);
}

void LoveItem::SetValueByLikeCount(int count, int maxCount) {
    const float value = maxCount > 0 ? std::clamp(float(count) / float(maxCount), 0.f, 1.f) : 0.f;
    gaugeFill->SetLocalScale(Vec3{value, 1, 1});
}

void LoveItem::OnClikcGetReward() {
    HttpMsgReq::SendGetUserLikeReward();
}

void LoveItem::OnClickLikeBtn() {
    // TODO(profile): the likers' window, UILikeDetailWindow.ShowWindow.
    if (UI::Get()) UI::Get()->ShowWindow("UILikeDetailWindow");
}

} // namespace Zandrel
