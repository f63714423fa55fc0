/*
 * Shows the gift's boxes as cards and sells them. RefreshAllShow restarts the countdown, sorts the
 * logic's box list and binds each box to a card; cards and props are cloned from hidden templates,
 * kept for reuse, and hidden when there are too many. A purchase goes to the shop logic with a
 * callback that counts it on the shared box, after which the visible window redraws from that box.
 * The cards hold the box itself and not a copy, so a redraw is enough to show a new state.
 */
#include "game/shop/life/UILifeGiftWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/offers/ConfigLifeGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/life/LifeGiftData.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int CountdownDays = 2;
constexpr float SoldOutAlpha = 0.5f;
constexpr float ZoomOutDelay = 1.5f;
constexpr float FloatIconScale = 0.6f;
constexpr std::string_view NoCountdown = "00:00:00";

LifeGiftLogic& Logic() {
    return *LogicMgr::Get()->m_LifeGiftLogic;
}

/// The purchase is counted on the box itself, which the logic owns: a window closed meanwhile loses nothing.
Action<int> SettleBox(const Shared<DataLifeGiftBox>& box) {
    // The captured pointer keeps the box alive until the result comes, even if the logic has
    // dropped it from its list.
    return Action<int>(&Logic(), [box](int result) {
        if (result == 1) {
            // Counted before the window is told, because its redraw sorts and draws by this
            // number.
            box->AddPurchased();
            TATools::NewGiftBuySucess("LifeGift", box->mPayId);
        }
        if (!UI::Get()) return;
        if (const auto window = UI::Get()->FindVisibleWindow<UILifeGiftWindow>()) window->OnPurchaseResult(result);
    });
}

} // namespace

REGISTER_COMPONENT(UILifeGiftFixedProp)
REGISTER_COMPONENT(UILifeGiftFloatProp)
REGISTER_COMPONENT(UILifeGiftCard)
REGISTER_COMPONENT(UILifeGiftWindow)

// The props

void UILifeGiftFixedProp::RefreshShow(const List<int>& entry, const std::string& diamondIcon,
                                      const std::string& ticketIcon) {
    if (entry.empty()) return;
    const int propId = entry[0];
    // The box's own picture is used only when the card found one for its index; with an empty name
    // the entry's ordinary icon is drawn.
    if (propId == int(EPropId::Diamond) && !diamondIcon.empty())
        imgIcon->RefreshGeneralGift(diamondIcon);
    else if (propId == int(EPropId::Ticket) && !ticketIcon.empty())
        imgIcon->RefreshGeneralGift(ticketIcon);
    else
        imgIcon->RefreshShow(entry);
    if (entry.Count() >= 2) labAmount->SetLiteralText(Concat(entry[1]));
    // Clones come from an inactive template, and reused ones may have been hidden by a shorter
    // list.
    OwnNode().SetActive(true);
}

void UILifeGiftFloatProp::RefreshShow(int propId, int count, bool isShowAmount) {
    imgIcon->RefreshShow(propId);
    imgIcon->OwnNode().SetLocalScale(FloatIconScale);
    labAmount->SetLiteralText(Concat(count));
    labAmount->GetNode()->SetActive(isShowAmount);
    // The bubble of a sold-out card is flipped; its props are flipped back.
    const Vec3 scale = OwnNode().LocalScale();
    // Bubble and prop are both at -1 when sold out, and -1 times -1 leaves the prop upright.
    // Setting the sign outright, instead of negating it, lets a refresh run twice without turning
    // it over.
    OwnNode().SetLocalScale(Vec3{scale.x, isShowAmount ? -1.f : 1.f, scale.z});
    OwnNode().SetActive(true);
}

// A card

void UILifeGiftCard::OnCreated() {
    btnPurchase->onClick.Add(this, &UILifeGiftCard::OnClickPurchase);
    btnQuestion->onClick.Add(this, &UILifeGiftCard::OnClickQuestion);
    fixedPropTemplate->OwnNode().SetActive(false);
    floatPropTemplate->OwnNode().SetActive(false);
    bubbleLayout = bubbleAnimator->Get<Row>();
}

void UILifeGiftCard::RefreshShow(const Shared<DataLifeGiftBox>& box, const Shared<ConfigInfull>& row, int index,
                                 LifeGiftInterface* purchaseDelegate, bool isPlayAnim) {
    mPurchaseDelegate = purchaseDelegate;
    // Stored before the refreshes below, which all read the box from here.
    mGiftBox = box;
    mBoxIndex = index;
    labPrice->SetLiteralText(row->GetShowPrice(false));
    RefreshFixedAward();
    RefreshFloatAward();
    RefreshPurchaseState();
    if (isPlayAnim) PlayEnlarge();
}

void UILifeGiftCard::RefreshFixedAward() {
    if (mGiftBox->mBaseAward.empty()) {
        Log::Error("生命周期礼包 宝箱固定奖励配置异常 mConfig.id ={}", mGiftBox->mId);
        return;
    }
    // The box's place in the gift's config, not the card's place in the sorted row, so a box keeps
    // its pictures when it moves to the end. Index 1 gives "shop_btn_diamonds4"; -1 or an index
    // past the arrays gives empty names.
    const int at = mGiftBox->mBoxIndex;
    const std::string diamond = at >= 0 && at < int(DIAMOND_ICONS.size()) ? std::string(DIAMOND_ICONS[at]) : "";
    const std::string ticket = at >= 0 && at < int(TICKET_ICONS.size()) ? std::string(TICKET_ICONS[at]) : "";
    for (int i = 0; i < mGiftBox->mBaseAward.Count(); ++i) {
        if (!mFixedProps.HasIndex(i))
            mFixedProps.push_back(
                fixedPropTemplate->OwnNode().Clone(Ref<Node>(&*propList))->Get<UILifeGiftFixedProp>());
        mFixedProps[i]->RefreshShow(mGiftBox->mBaseAward[i], diamond, ticket);
    }
    // A card that once showed four rewards and now has two hides props 2 and 3.
    for (int i = mGiftBox->mBaseAward.Count(); i < mFixedProps.Count(); ++i) mFixedProps[i]->OwnNode().SetActive(false);
}

void UILifeGiftCard::RefreshFloatAward() {
    if (mGiftBox->mGiveAward.empty()) {
        Log::Error("生命周期礼包 宝箱赠品配置异常 mConfig.id ={}", mGiftBox->mId);
        return;
    }
    for (int i = 0; i < mGiftBox->mGiveAward.Count(); ++i) RefreshProp(i, mGiftBox->mGiveAward[i]);
    for (int i = mGiftBox->mGiveAward.Count(); i < mFloatProps.Count(); ++i) mFloatProps[i]->OwnNode().SetActive(false);
    // Comes after the props are set and the spare ones hidden, as both change the bubble's width.
    SetBubblePositionX();
}

// The bubble's right edge meets the box's, at its laid-out width: a sold-out card's counts make it wider than its
// icons alone, and it stood past the card's edge by as much.
void UILifeGiftCard::SetBubblePositionX() {
    if (!bubbleLayout) return;
    // The size is read just below; without a rebuild it could still be that of the previous props.
    Layout::RebuildNow(bubbleAnimator);
    Node& bubble = *bubbleAnimator;
    // At width 200 and pivot 0.5, x becomes -100 and the right edge lies 100 further, at 0. A
    // width of 260 gives -130 and the same edge.
    bubble.SetAnchoredPosition({-bubble.Size().x * (1 - bubble.Pivot().x), bubble.AnchoredPosition().y});
}

void UILifeGiftCard::RefreshProp(int index, const List<int>& entry) {
    if (entry.Count() < 2) return;
    if (!mFloatProps.HasIndex(index))
        mFloatProps.push_back(
            floatPropTemplate->OwnNode().Clone(Ref<Node>(&*bubbleAnimator))->Get<UILifeGiftFloatProp>());
    mFloatProps[index]->RefreshShow(entry[0], entry[1], !mGiftBox->CanPurchase());
}

void UILifeGiftCard::RefreshPurchaseState() {
    const bool soldOut = !mGiftBox->CanPurchase();
    purchaseNode->SetActive(!soldOut);
    bgSoldOut->SetActive(soldOut);
    imgSoldOut->SetActive(soldOut);
    contentOpacityGroup->SetAlpha(soldOut ? SoldOutAlpha : 1);
    Node& bubble = *bubbleAnimator;
    // Only the height changes here; x belongs to SetBubblePositionX.
    bubble.SetAnchoredPosition({bubble.AnchoredPosition().x, soldOut ? bubbleBottomPos : bubbleTopPos});
    const Vec3 scale = bubble.LocalScale();
    bubble.SetLocalScale(Vec3{scale.x, soldOut ? -1.f : 1.f, scale.z});
    if (soldOut) {
        // A zoom-out still waiting from when the box could be bought would otherwise change the
        // state of a sold-out card.
        m_zoomOut.Cancel();
        animState = IDLE_STATE;
        return;
    }
    // The count in orange after its label.
    labPurchaseLimit->SetText("{0}:<color=#ffa12e> {1}/{2}</color>", Text("^text_purchases"), mGiftBox->mPurchased,
                              mGiftBox->mMaxPurchased);
}

void UILifeGiftCard::PlayEnlarge() {
    // A sold-out card must stop here, since the uniform scale below would undo its bubble's flip.
    if (!mGiftBox || !mGiftBox->CanPurchase()) return;
    animState = IDLE_STATE;
    bubbleAnimator->SetLocalScale(1);
    // A new call restarts the wait: taps at 0 and 1 second zoom out at 2.5 seconds, not at 1.5.
    m_zoomOut.Cancel();
    m_zoomOut = Delay::After(ZoomOutDelay, {this, &UILifeGiftCard::ChangeZoomOut});
}

void UILifeGiftCard::ChangeZoomOut() {
    animState = ZOOM_OUT_STATE;
}

int UILifeGiftCard::GetPayId() const {
    return mGiftBox ? mGiftBox->mPayId : 0;
}

void UILifeGiftCard::OnClickQuestion() {
    PlayEnlarge();
}

void UILifeGiftCard::OnClickPurchase() {
    if (!mGiftBox) {
        Log::Error("配置不存在");
        return;
    }
    if (!mGiftBox->CanPurchase()) return;
    // The callback gets the box and not the card, because a sort may bind this card to another box
    // before the payment ends.
    LogicMgr::Get()->m_ShopLogic->StartPay(mGiftBox->mPayId, SettleBox(mGiftBox), {}, {}, {}, 0, 0, true);
    TATools::NewGiftClickBuyBtn("LifeGift", mGiftBox->mPayId);
}

void UILifeGiftCard::OnDeactivated() {
    // Keeps the delayed zoom-out from running on a card that is no longer active.
    m_zoomOut.Cancel();
}

// The window

void UILifeGiftWindow::Show() {
    UIPopupWindow::Show();
    cardTemplate->OwnNode().SetActive(false);
    // Must come before the refresh, or the flag left by an earlier showing would hold back this
    // one's request.
    Logic().AllowRequest();
    RefreshAllShow(true, true);
    // The first card follows the sort, so the box reported is the one with the lowest id that can
    // still be bought, if there is one.
    if (!mCardList.empty() && mCardList[0]->GetPayId() > 0) {
        TATools::SendShowGift(mCardList[0]->GetPayId(), EGiftSourceType::Banner);
        TATools::NewGiftShowWindow("LifeGift", mCardList[0]->GetPayId());
    }
}

void UILifeGiftWindow::RefreshAllShow(bool isPlayAnim, bool askNext) {
    configLifeGift = Config::Get()->life_gift_config->Find(Logic().PushId());
    if (!configLifeGift) {
        Log::Error("生命周期显示失败, 配置异常！");
        return;
    }
    RefreshCountdown();
    RefreshCardList(isPlayAnim);
    // One request a showing: the reply brings no new start time, so the cycle still reads as over.
    if (askNext) Logic().RequestNextCycle();
}

void UILifeGiftWindow::RefreshCountdown() {
    // Each refresh starts a new routine, so the old one is stopped first, also when the gift turns
    // out to have no countdown.
    m_ticking.Stop();
    if (UserData().m_iLifeGiftCycleEnable != 1) {
        timeNode->SetActive(false);
        return;
    }
    timeNode->SetActive(true);
    // Holds the end moment, not a duration; the remaining time is worked out against the server
    // clock at each tick.
    mLeftTime = Logic().GetEndTime();
    m_ticking = StartRoutine(Ticking());
}

Routine UILifeGiftWindow::Ticking() {
    while (true) {
        CountDown();
        // Checked after the label is written, so the last pass leaves the zeros showing. With an
        // end of 1000, second 999 still counts down and second 1000 ends it.
        if (mLeftTime - UtilTime::GetServerTime() < 1) co_return;
        auto second = Seconds(1);
        co_await second;
    }
}

void UILifeGiftWindow::CountDown() {
    if (mLeftTime - UtilTime::GetServerTime() < 1) {
        labCountdown->SetLiteralText(NoCountdown);
        return;
    }
    labCountdown->SetLiteralText(UtilString::GetRemainTimeStr(mLeftTime, CountdownDays, EMulTextType::FirstUpper));
}

int UILifeGiftWindow::SortFunc(const DataLifeGiftBox& a, const DataLifeGiftBox& b) {
    // With 11 sold out and 12 and 13 open, the order is 12, 13, 11.
    if (a.CanPurchase() != b.CanPurchase()) return a.CanPurchase() ? -1 : 1;
    return a.mId < b.mId ? -1 : a.mId > b.mId ? 1 : 0;
}

void UILifeGiftWindow::RefreshCardList(bool isPlayAnim) {
    List<Shared<DataLifeGiftBox>>& boxes = Logic().Boxes();
    // Sorts the logic's own list, not a copy. Limits and pictures are unaffected, as they go by
    // the index stored in each box.
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return SortFunc(*a, *b) < 0; });
    for (int i = 0; i < boxes.Count(); ++i) {
        const Shared<ConfigInfull> row = Config::Get()->infull_config->GetInfullConfigById(boxes[i]->mPayId);
        if (!row) {
            Log::Error("计费表配置不存在 id= {}", boxes[i]->mPayId);
            continue;
        }
        if (!mCardList.HasIndex(i))
            mCardList.push_back(cardTemplate->OwnNode().Clone(Ref<Node>(&*cardNode))->Get<UILifeGiftCard>());
        mCardList[i]->OwnNode().SetActive(true);
        mCardList[i]->RefreshShow(boxes[i], row, i, this, isPlayAnim);
    }
    // Cards of boxes that a shorter push dropped.
    for (int i = boxes.Count(); i < mCardList.Count(); ++i) mCardList[i]->OwnNode().SetActive(false);
}

void UILifeGiftWindow::OnPurchaseResult(int result) {
    // A box that has just sold out moves behind the others. Passing false leaves the bubbles' zoom
    // timers alone.
    if (result == 1) RefreshCardList(false);
}

void UILifeGiftWindow::OnClickClose() {
    Hide();
}

void UILifeGiftWindow::Hide() {
    UIPopupWindow::Hide();
    // Ends the popup source that LifeGiftLogic::OnClickItem set before opening the window.
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel
