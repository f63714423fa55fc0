/*
 * Shows a reward page by page and credits it on closing. ShowWindow keeps the full reward in
 * m_pending and a second copy in mShowList, from which RefreshAwardShow takes one page at a time.
 * An empty mShowList thus marks the last page, where the video button may appear and the claim
 * button closes the window. Hide takes m_pending out, stops the motion, credits through Credit and
 * settles the callback. Because that callback may open the next reward, Hide checks m_pending
 * again before it really closes.
 */
#include "game/ui/rewards/UICongratulationsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsItem.h"

namespace Zandrel {
namespace {

constexpr int ItemsInRow = 2;
// The limit is inclusive and applies to the sum over the whole reward.
constexpr int MostDiamondsDoubled = 10;

// The steps of a page's entrance, in seconds.
constexpr float OpeningDelay = 0.33f, TitleTime = 0.4f, ItemGrowTime = 0.1f, ItemInterval = 0.17f, Breath = 0.08f,
                ButtonFadeTime = 0.6f, ClaimDelay = 0.37f, SettleTime = 0.5f;

} // namespace

REGISTER_COMPONENT(UICongratulationsWindow)

void UICongratulationsWindow::OnCreated() {
    UIWindow::OnCreated();
    btnClaim->onClick.Add(this, &UICongratulationsWindow::OnClickClaim);
    btnVideo->onClick.Add(this, &UICongratulationsWindow::OnClickVideoReward);
}

void UICongratulationsWindow::ShowWindow(int propId, int propAmount, int propTime, Action<> callback,
                                         EAwardReasonType type, bool showFlyAnimation, bool isReOrder) {
    ShowWindow(Format("{0},{1}", propId, propAmount), propTime, callback, type, showFlyAnimation, isReOrder);
}

void UICongratulationsWindow::ShowWindowByCount(std::string_view awardStr, int propTime, Action<> callback,
                                                EAwardReasonType type, bool showFlyAnimation, int pageCount,
                                                bool isReOrder) {
    ShowWindow(awardStr, propTime, callback, type, showFlyAnimation, isReOrder);
}

void UICongratulationsWindow::ShowWindow(std::string_view awardStr, int propTime, Action<> callback,
                                         EAwardReasonType type, bool showFlyAnimation, bool isReOrder) {
    ShowWindow(UtilString::SplitStrToIntArr2(awardStr), propTime, callback, type, showFlyAnimation, isReOrder);
}

void UICongratulationsWindow::ShowWindow(const List<List<int>>& propList, int propTime, Action<> callback,
                                         EAwardReasonType type, bool showFlyAnimation, bool isReOrder,
                                         bool actionCallback) {
    // Closing runs a callback, which may show yet another reward.
    while (m_pending) Hide();
    // Entries without both a prop and a count are dropped, since later code reads both unchecked.
    mShowList = propList.Filter([](const List<int>& entry) { return entry.Count() >= 2; });
    m_pending = Pending{mShowList, propTime, callback, showFlyAnimation, isReOrder, actionCallback};
    reasonType = type;
    titleAnim->SetActive(false);
    btnVideo->SetActive(false);
    wardrobe_unlock->SetActive(type == EAwardReasonType::WARDROBE_GUIDE);
    if (mShowList.empty()) {
        Log::Warning("奖励内容为空");
        // There is nothing to credit, but Hide still settles the callback.
        return Hide();
    }
    Show();
    OpenAnim();
}

void UICongratulationsWindow::ShowDoubledWindow(std::string_view awardStr) {
    ShowWindow(awardStr, 0, {}, EAwardReasonType::NORMAL, true);
    // An empty reward has been closed already and left nothing to mark. Otherwise the mark is in
    // time, because the video offer is decided only after the opening delay.
    if (m_pending) m_pending->m_bDoubled = true;
}

void UICongratulationsWindow::OpenAnim() {
    HideAnim();
    m_opening = Delay::After(OpeningDelay, {this, &UICongratulationsWindow::RefreshAwardShow});
}

void UICongratulationsWindow::HideAnim() {
    for (const Ref<Group>& look : {claimGrphic, videoGraphic}) {
        // A fade still running would raise the alpha again after it is set to 0.
        Tweens::Kill(look);
        look->SetAlpha(0);
    }
    HideBtn();
}

void UICongratulationsWindow::HideBtn() {
    btnClaim->SetActive(false);
}

void UICongratulationsWindow::ShowBtn() {
    btnClaim->SetActive(true);
}

void UICongratulationsWindow::NextPageItem() {
    itemPanel1->SetActive(false);
    itemPanel2->SetActive(false);
    RefreshAwardShow();
}

void UICongratulationsWindow::RefreshAwardShow() {
    // Six entries make a page of four and a page of two.
    const int count = std::min(PAGE_MAX_PROP, mShowList.Count());
    itemPanel1->SetActive(true);
    itemPanel2->SetActive(count > ItemsInRow);
    // Items are cloned on demand and kept for later pages and rewards. The first two go into the
    // upper row, itemPanel1, and the rest into itemPanel2.
    while (mItemList.Count() < count) {
        const Ref<Node> row = mItemList.Count() < ItemsInRow ? itemPanel1 : itemPanel2;
        mItemList.push_back(objClone->Clone(row)->Get<UICongratulationsItem>());
    }
    for (int i = 0; i < mItemList.Count(); ++i) {
        // AwardAnim grows the items from this scale.
        mItemList[i]->GetNode()->SetLocalScale(0);
        i < count ? mItemList[i]->SetProperty(mShowList[i]) : mItemList[i]->SetActive(false);
    }
    // Has to precede the check for the video button, which takes an empty list as the last page.
    mShowList.erase(mShowList.begin(), mShowList.begin() + count);
    RefeshDoubleReward();
    StartRoutine(AwardAnim());
}

void UICongratulationsWindow::RefeshDoubleReward() {
    if (!m_pending || m_pending->m_bDoubled || !mShowList.empty() ||
        !LogicMgr::Get()->m_userLogic->HasDoubleReward(reasonType))
        return;
    // Summed over m_pending, since the pages have used up mShowList. Entries of 3 and 4 diamonds
    // offer the video for 7; two entries of 6 make 12 and offer none.
    int64_t diamonds = 0;
    for (const List<int>& entry : m_pending->mPropList)
        if (entry[0] == EPropId::Diamond) diamonds += entry[1];
    if (diamonds < 1 || diamonds > MostDiamondsDoubled) return;
    btnVideo->SetActive(true);
    adDiamondText->SetText(Concat(diamonds));
}

Routine UICongratulationsWindow::AwardAnim() {
    isAniming = true;
    HideBtn();
    co_await NextFrame();
    titleAnim->SetActive(true);
    titleAnim->Play("biaoti_play");
    co_await Seconds(TitleTime);
    titleAnim->Play("biaoti_idle", true);
    for (int i = 0; i < mItemList.Count(); ++i) {
        Tweens::Scale(mItemList[i]->GetNode(), 1, ItemGrowTime);
        co_await Seconds(ItemInterval);
    }
    co_await Seconds(Breath);
    ShowBtn();
    btnClaim->SetInteractable(false);
    Tweens::Fade(videoGraphic, 1, ButtonFadeTime);
    co_await Seconds(ClaimDelay);
    Tweens::Fade(claimGrphic, 1, ButtonFadeTime);
    co_await Seconds(SettleTime);
    btnClaim->SetInteractable(true);
    isAniming = false;
}

bool UICongratulationsWindow::HaveUnknowProp() const {
    return m_pending &&
           m_pending->mPropList.Any([](const List<int>& entry) { return !UtilUI::GetPropConfig(entry[0]); });
}

void UICongratulationsWindow::OnClickClaim() {
    if (isAniming) return;
    if (!mShowList.empty()) return NextPageItem();
    // A prop without a configuration brings up a notice first, whose confirmation closes the
    // window.
    if (!HaveUnknowProp()) return Hide();
    Dialogs::Alert("^text_unknow_prop", {this, &UICongratulationsWindow::Hide}, {}, true);
}

void UICongratulationsWindow::OnClickVideoReward() {
    if (!isAniming)
        LogicMgr::Get()->m_userLogic->GetDoubleReward({this, &UICongratulationsWindow::WatchDoubleRewardResume});
}

void UICongratulationsWindow::WatchDoubleRewardResume(EVideoResultType result) {
    // Without success the window stays open and the reward stays pending.
    if (result != EVideoResultType::Success) return;
    // Sent before Hide, whose callback may show another reward and so change reasonType.
    SendAgainWhenLost(HttpMsgReq::SendGetAdDoubleReward(static_cast<int>(reasonType)),
                      HttpMsgId::GET_DOUBLE_REWARD_BY_AD);
    Hide();
}

void UICongratulationsWindow::Hide() {
    // Taken out first, since the callback may show the next reward at any point below.
    const Pending reward = std::exchange(m_pending, std::nullopt).value_or(Pending());
    // The holder is shared by the copies of callOnce. Whichever runs first empties it, so a flight
    // that ends later does not run the callback again.
    const auto unused = MakeShared<Action<>>(reward.closeCallback);
    const Action<> callOnce{Owner::None(), [unused] { std::exchange(*unused, {})(); }};
    // Otherwise the delayed opening could still build a page in a closed window.
    m_opening.Cancel();
    StopAllRoutines();
    isAniming = false;
    for (const Ref<UICongratulationsItem>& item : mItemList) item->SetActive(false);

    if (!reward.mPropList.empty()) Credit(reward, callOnce);
    // A reward shown by the callback during Credit has set m_pending again and keeps the window
    // open.
    if (!m_pending) {
        HideAnim();
        UIWindow::Hide();
    }
    // With isReOrder, Credit has taken care of the callback unless there was nothing to credit.
    // Otherwise it runs here, even while icons are still flying, unless actionCallback was false.
    if (reward.m_bIsReOrder ? reward.mPropList.empty() : reward.m_ActionCallback) callOnce();
}

void UICongratulationsWindow::Credit(const Pending& reward, const Action<>& callback) {
    // The flight credits the entries itself, so going on to AddProp would credit them twice.
    if (reward.m_bShowFlyAnimation)
        return UtilUI::Get()->RewardFlyAnimation(transParent->Position(), reward.mPropList, reward.m_iPropTime,
                                                 callback);
    if (reward.m_bIsReOrder) callback();
    UserData().AddProp(reward.mPropList, reward.m_iPropTime);
    UtilUI::Get()->RefreshUI();
}

} // namespace Zandrel
