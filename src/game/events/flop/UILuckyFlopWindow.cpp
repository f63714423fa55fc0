/*
 * Draws the flip event from the state that LuckyFlopLogic holds and sends the player's flips,
 * collections and purchases; no code here writes to that state. The window gives each card and
 * task row its index, by which they read their own entry of the logic's lists. A tap on a card
 * only sends a request; the card turns when FlipCard is called with its index. OnRefresh redraws
 * cards, tasks and count, while RefreshState picks what the button area shows, so a change that
 * touches both needs both calls.
 */
#include "game/events/flop/UILuckyFlopWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/CountedText.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int FlipPopup = 5018;
constexpr int PrizeIconSize = 295;
constexpr float ClaimedAlpha = 0.3f;
constexpr float HalfTurn = 0.5f;
constexpr float SweepStep = 0.2f, SweepSeconds = 5.2f;
constexpr int Row = 3;
constexpr int RemainDayLimit = 1;
constexpr int PurchaseMade = 1;
// The values are child positions under `stateFrame`: RefreshState passes them to Child(), so they
// must follow the order of its children.
enum EState { Flipping, Gift };

Ref<LuckyFlopLogic> Logic() {
    return LogicMgr::Get()->m_LuckyFlopLogic;
}

std::string Chances(int count) {
    return Format("{0}: {1}", Text("^text_chances"), count);
}

} // namespace

REGISTER_COMPONENT(UILuckyFlopGrid)
REGISTER_COMPONENT(UILuckyFlopTaskGrid)
REGISTER_COMPONENT(UILuckyFlopWindow)

void UILuckyFlopGrid::OnCreated() {
    button->onClick.Add(this, &UILuckyFlopGrid::OnClickButton);
}

// The prize is copied into `reward`, and the click and the sweep test that copy, empty while face
// down. A prize therefore counts as shown only once this has run, which lets Flip hold it back
// until the middle of the turn.
void UILuckyFlopGrid::OnRefresh() {
    const auto logic = Logic();
    if (!logic) return;
    reward = logic->flipRewards[m_iIndex];
    show->SetActive(!reward.empty());
    bgMask->SetActive(reward.empty());
    if (!reward.empty()) {
        icon->RefreshShow(reward, {}, PrizeIconSize);
        text->SetText("{0}", reward[1]);
    }
    const bool claimed = logic->gotIndex[m_iIndex] == 1;
    imageClaimed->SetActive(claimed);
    canvasGroup->SetAlpha(claimed ? ClaimedAlpha : 1);
    // The light runs on face-down cards while a chance is left. A sweep under way is left alone,
    // so repeated refreshes don't put the cards out of step.
    if (logic->freeTime == 0 || !reward.empty()) {
        m_sweep.Stop();
        liuguang->SetActive(false);
        trailRenderer->SetActive(false);
    } else if (!m_sweep.IsRunning()) {
        m_sweep = StartRoutine(Sweep());
    }
}

// The start delay grows along the diagonals of rows of three: card 0 starts at once, card 5 (row
// 1, column 2) after 3 * 0.2 = 0.6 s, card 8 after 0.8 s. Every round then takes the same 5.2 s,
// so the offsets last.
Routine UILuckyFlopGrid::Sweep() {
    const TimeWait diagonal = Seconds(float(m_iIndex / Row + m_iIndex % Row) * SweepStep);
    co_await diagonal;
    while (true) {
        const auto logic = Logic();
        // Tested before each round, as the last chance may have been spent or this card turned
        // during the wait.
        if (!logic || logic->freeTime == 0 || !reward.empty()) {
            liuguang->SetActive(false);
            trailRenderer->SetActive(false);
            co_return;
        }
        // The trail starts each sweep afresh, where the clip puts it.
        trailRenderer->SetAnchoredPosition({});
        trailRenderer->SetActive(true);
        liuguang->SetActive(true);
        liuguangTween->Play("anim_shengdanhuodong_richangfanpai");
        const TimeWait sweeping = Seconds(SweepSeconds);
        co_await sweeping;
        liuguang->SetActive(false);
        trailRenderer->SetActive(false);
    }
}

void UILuckyFlopGrid::OnClickButton() {
    const auto logic = Logic();
    if (!logic || !reward.empty()) return;
    if (logic->freeTime > 0) {
        SendAgainWhenLost(HttpMsgReq::SendFlipCard(m_iIndex), HttpMsgId::FLIP_CARD);
        return;
    }
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title",
                                                      logic->TasksFinished() ? "^text_flip_tips2" : "^text_flip_tips3");
}

// The card narrows to nothing in half a second, changes face while it has no width, and widens
// again in another half. The button stays off for that whole second, so the card can't be tapped
// in mid-turn.
void UILuckyFlopGrid::Flip() {
    effectExplore->SetActive(true);
    button->SetInteractable(false);
    const Ref<Node> card = GetNode();
    Sequence::Start(this)
        .Append(Tweens::ScaleX(card, 0, HalfTurn).Ease(EEase::InSine))
        .Call({this, [this] { OnRefresh(); }})
        .Append(Tweens::ScaleX(card, 1, HalfTurn).Ease(EEase::OutSine))
        .OnComplete({this, [this] {
                         effectExplore->SetActive(false);
                         button->SetInteractable(true);
                         // The other cards catch up only now, for instance stopping their sweeps
                         // when this turn used the last chance.
                         if (const auto window = UI::Get()->FindWindow<UILuckyFlopWindow>()) window->OnRefresh();
                     }});
}

void UILuckyFlopGrid::GetFlip() {
    showTween->Play("anim_shengdanjie_fanpai_gaizhang");
    canvasGroup->SetAlpha(ClaimedAlpha);
}

// Stopping the routine lets OnRefresh begin a new sweep at the next opening, since it starts one
// only when none is running.
void UILuckyFlopGrid::Hide() {
    m_sweep.Stop();
    liuguangTween->Stop();
    liuguang->SetActive(false);
    liuguang->SetAnchoredPosition({});
    trailRenderer->SetActive(false);
    trailRenderer->SetAnchoredPosition({});
}

void UILuckyFlopTaskGrid::OnRefresh() {
    const auto logic = Logic();
    if (!logic) return;
    imageFinish->SetActive(false);
    text->SetText(Concat(Text("^text_chances"), "+1"));
    const int target = m_iIndex == 0 ? logic->GetReadTaskNum() : logic->GetDiamondTaskNum();
    // Progress past the target is cut to it, so 45 of 30 reads 30/30. The inner max keeps the
    // upper bound from falling below 0, as std::clamp requires.
    const int shown = std::clamp(logic->task[m_iIndex], 0, std::max(target, 0));
    textProcess->SetText(Format("{0}/{1}", shown, target));
    slider->SetRange(0, float(std::max(target, 1)));
    // A target of 0 counts as reached: the range becomes 0 to 1 with the slider full, and `shown
    // == target` holds as 0 == 0.
    slider->SetValue(target == 0 ? 1.f : float(shown));
    textinfo->SetText(CountedText(m_iIndex == 0 ? "^text_flip_task1" : "^text_flip_task2", target, {target}));
    const bool done = shown == target;
    const Color ink = Theme::ColorOf(done ? "success" : "text");
    for (const Ref<Label>& label : {textinfo, textProcess, text}) label->SetColor(ink);
    imageFinish->SetActive(done);
}

void UILuckyFlopWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UILuckyFlopWindow::OnClickClaim);
}

void UILuckyFlopWindow::Show() {
    UIPopupWindow::Show();
    OnRefresh();
    RefreshState();
    TATools::SendPopupWindow(FlipPopup);
    if (const auto logic = Logic()) {
        TATools::SendShowGift(logic->giftId, EGiftSourceType::Banner);
        TATools::NewGiftShowWindow(ECustomActivity::FLIP_CARD, logic->giftId);
    }
}

void UILuckyFlopWindow::Hide() {
    for (const Ref<UILuckyFlopGrid>& card : uILuckyFlopGrids) card->Hide();
    UIPopupWindow::Hide();
    TATools::ClearPopupWindowSource();
}

// Each index is set before the refresh that looks up an entry by it. Without a valid activity the
// end time becomes 0.
void UILuckyFlopWindow::OnRefresh() {
    const auto logic = Logic();
    if (!logic) return;
    textCount->SetText(Chances(logic->freeTime));
    for (int i = 0; i < uILuckyFlopGrids.Count(); ++i) {
        uILuckyFlopGrids[i]->m_iIndex = i;
        uILuckyFlopGrids[i]->OnRefresh();
    }
    for (int i = 0; i < uILuckyFlopTaskGrids.Count(); ++i) {
        uILuckyFlopTaskGrids[i]->m_iIndex = i;
        uILuckyFlopTaskGrids[i]->OnRefresh();
    }
    const auto valid = logic->GetValid();
    m_iEndTime = valid ? valid->endTime : 0;
}

// The end time is compared along with the second, so when OnRefresh moves it the text is rewritten
// within the same second.
void UILuckyFlopWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    // Asked every frame; the countdown is of whole seconds, so it is written again only once the second has passed.
    const std::pair<int64_t, int> shown{UtilTime::GetServerTime(), m_iEndTime};
    if (std::exchange(m_timeShown, shown) == shown) return;
    textTime->SetText(UtilString::GetRemainTimeStr(m_iEndTime, RemainDayLimit, EMulTextType::FirstUpper));
}

// Chances come first: while some are left the flipping state shows, even with the gift bought.
// With none left, a bought gift gives the end picture or the claim button, depending on
// CanGetGift, and an unbought one its price.
void UILuckyFlopWindow::RefreshState() {
    const auto logic = Logic();
    if (!logic) return;
    for (int i = 0; i < stateFrame->ChildCount(); ++i) stateFrame->Child(i)->SetActive(false);
    const auto showState = [&](int state) { stateFrame->Child(state)->SetActive(true); };
    const auto animate = [&](bool on) {
        if (!on) return buttonAnimation->Stop();
        if (!buttonAnimation->IsPlaying()) buttonAnimation->Play();
    };
    if (logic->freeTime != 0) {
        showState(Flipping);
        animate(true);
    } else if (logic->gotGift == 1 && !logic->CanGetGift()) {
        imageEnd->SetActive(true);
        animate(false);
    } else if (logic->gotGift == 1) {
        showState(Gift);
        textCost->SetText("^text_claim_function");
        redPoint->SetActive(true);
        animate(true);
    } else {
        showState(Gift);
        if (const auto row = Config::Get()->infull_config->GetInfullConfigById(logic->giftId))
            textCost->SetText(row->GetShowPrice(true));
        redPoint->SetActive(false);
        animate(true);
    }
}

// Only the count is rewritten here. A full OnRefresh would make the card copy its prize from the
// logic and show it before the turn.
void UILuckyFlopWindow::FlipCard(int index) {
    const auto logic = Logic();
    if (logic) textCount->SetText(Chances(logic->freeTime));
    if (index >= 0 && index < uILuckyFlopGrids.Count()) uILuckyFlopGrids[index]->Flip();
    RefreshState();
}

void UILuckyFlopWindow::RefreshFlip(const List<int>& indexes) {
    OnRefresh();
    RefreshState();
    for (const int index : indexes)
        if (index >= 0 && index < uILuckyFlopGrids.Count()) uILuckyFlopGrids[index]->GetFlip();
}

void UILuckyFlopWindow::OnClickClaim() {
    const auto logic = Logic();
    if (!logic) return;
    if (logic->gotGift == 1) {
        // An answer lost after the service paid the turned prizes goes once more for that first answer.
        SendAgainWhenLost(HttpMsgReq::SendFlipCardGetReward(), HttpMsgId::FLIP_CARD_GET_REWARD);
        return;
    }
    // Copied, so that the purchase is reported under the gift that was tapped even if the logic
    // holds another by the time the store answers.
    const int gift = logic->giftId;
    // Held by the logics rather than the window: the store may answer after the window has gone.
    LogicMgr::Get()->m_ShopLogic->StartPay(gift, {LogicMgr::Get(), [gift](int result) {
                                                      if (result == PurchaseMade)
                                                          TATools::NewGiftBuySucess(ECustomActivity::FLIP_CARD, gift);
                                                  }});
    TATools::NewGiftClickBuyBtn(ECustomActivity::FLIP_CARD, gift);
}

} // namespace Zandrel
