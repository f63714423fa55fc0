/*
 * Shows the price of the next draw as a bar that fills with the player's diamonds, and plays the
 * shake when an award is collected. Show calls OnRefresh, which picks the open or the closed frame
 * and sets the bar's range and texts. OnFrame then rewrites the live numbers and starts SlideTo
 * whenever the bar and the balance differ. A click on the draw button offers a waiting reward,
 * sends a draw or opens the shop, while GetReward runs Shake and then the result window. The mask
 * node doubles as the shaking flag that keeps the window from closing.
 */
#include "game/events/moneytree/UIChristmasTreeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Texts.h"
#include "game/events/GapIcon.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreePopups.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr int MoneyTreePopup = 5006;
// As a price this value means that nothing can be drawn: OnRefresh shows the closed frame for it
// and OnClickClaim sends nothing.
constexpr int NoDraw = -1;
constexpr int RemainDayLimit = 1;
constexpr float SlideSeconds = 1, ShakeSeconds = 3;
constexpr float IconOffsetX = 33.4f;
// OnRefresh writes these six blanks into the tips and PlaceIcon looks for the same string, so both
// must go on using this one constant.
constexpr auto IconGap = "      ";
// Counted in characters of the printed number: 999 keeps its full size, 1000 is drawn at 0.8.
constexpr size_t LongestFullSize = 3;
constexpr float ShrunkScale = 0.8f;

Ref<MoneyTreeLogic> Logic() {
    return LogicMgr::Get()->m_MoneyTreeLogic;
}

// Leaves track 0 alone when it already plays the named animation. OnFrame may ask for the same
// loop on every frame, and without this test the loop would restart each time and never get past
// its first pose.
void PlayLooping(const Ref<SkeletonGraphic>& skeleton, std::string_view animation) {
    const auto current = skeleton->Tracks().Current(0);
    if (current && current->animation && current->animation->name == animation) return;
    skeleton->Play(animation, true);
}

} // namespace

REGISTER_COMPONENT(UIChristmasTreeWindow)

void UIChristmasTreeWindow::OnCreated() {
    UIWindow::OnCreated();
    buttonBouns->onClick.Add(this, &UIChristmasTreeWindow::OnClickClaim);
    buttonAdd->onClick.Add(this, &UIChristmasTreeWindow::OnClickDiamond);
    buttonHelp->onClick.Add(this, &UIChristmasTreeWindow::OnClickHelp);
    // The close button goes through HandleEscape, so it obeys the same rule: no closing during the
    // shake.
    buttonHide->onClick.Add(this, [this] { HandleEscape(); });
    // The shift is relative to the present position, so it belongs here, where it runs once; in
    // Show it would add up with every opening.
    if (const List<int>& notch = UI::Get()->GetNotchHeight(); !notch.empty()) {
        for (const Ref<Node>& node : {buttonHide->GetNode(), moneyBg})
            node->SetAnchoredPosition(node->AnchoredPosition() - Vec2{0, float(notch[0])});
    }
}

void UIChristmasTreeWindow::Show() {
    UIWindow::Show();
    // IsShaking reads this node, so a mask left on would make the window impossible to close.
    mask->SetActive(false);
    OnRefresh();
    if (const auto logic = Logic(); logic && logic->m_DataMoneyTree && logic->m_DataMoneyTree->get != 0)
        prizes(logic->m_DataMoneyTree->get, logic->m_DataMoneyTree->vip);
    // An empty handle does not count as running, so the next OnFrame is free to start a slide
    // whatever an earlier showing left here.
    m_slide = {};
    TATools::SendPopupWindow(MoneyTreePopup);
}

void UIChristmasTreeWindow::HandleEscape() {
    if (!IsShaking()) Hide();
}

bool UIChristmasTreeWindow::IsShaking() const {
    return mask->IsActive();
}

void UIChristmasTreeWindow::OnRefresh() {
    const auto logic = Logic();
    dataCustomActivity = logic ? logic->GetShow() : nullptr;
    endTime = dataCustomActivity ? dataCustomActivity->endTime : 0;
    const Shared<DataMoneyTree> tree = logic ? logic->m_DataMoneyTree : nullptr;
    // The order matters: a tree exists only when the logic does, so IsValid is reached only with a
    // logic to call it on.
    const bool over = !tree || tree->cost == NoDraw || !logic->IsValid();
    hideFrame->SetActive(over);
    showFrame->SetActive(!over);
    if (over) return;
    const std::string upTo = Concat(tree->max);
    textUpto->SetText(upTo);
    textUpto->GetNode()->SetLocalScale(upTo.size() > LongestFullSize ? ShrunkScale : 1);
    // A price of 0 still gives the range 0 to 1, so the bar never gets a range without length.
    slider->SetRange(0, float(std::max(tree->cost, 1)));
    std::string tips = Text("^text_moneytree_tips");
    // Replaced before Format runs, because Format is given the price alone and has no argument
    // 101. The 5 is the length of the placeholder.
    if (const size_t at = tips.find("{101}"); at != std::string::npos) tips.replace(at, 5, IconGap);
    textTips->SetText(Format(tips, tree->cost));
    StartRoutine(PlaceIcon());
}

Routine UIChristmasTreeWindow::PlaceIcon() {
    // The label got its text in this same frame; its visible text and character places are read
    // only once the frame has ended.
    co_await EndOfFrame();
    const int gap = Strings::IndexOf16(textTips->VisibleText(), IconGap);
    imageIcon->SetActive(gap >= 0);
    if (gap < 0) co_return;
    // In the label's own space, beside the last character before the gap.
    const Vec2 place = UtilUI::GetPosAtText3(textTips, 0, IconGap);
    // Our type's blanks are wider than the icon, so that the fixed offset leaves the icon against the price and a hole
    // after it: the icon stands in the middle of the blanks, unless the line breaks inside them.
    const std::optional<float> middle = MiddleOfBlanks(*textTips, gap);
    imageIcon->SetAnchoredPosition({middle ? *middle : place.x + IconOffsetX, place.y});
}

void UIChristmasTreeWindow::OnFrame() {
    UIWindow::OnFrame();
    const auto logic = Logic();
    const int diamonds = UserData().GetDiamond();
    // Prints the bar's value and not the balance, so the number counts along with the slide.
    textTask->SetText(Format("{0}/{1}", int(slider->Value()), int(slider->MaxValue())));
    textDiamond->SetText("{0}", diamonds);
    textTime->SetText(Concat(Text("^text_activity_lefttime"),
                             UtilString::GetRemainTimeStr(endTime, RemainDayLimit, EMulTextType::FirstUpper)));
    redPoint2->SetActive(logic && logic->RefreshShowRedpoint());
    // One slide at a time: a balance that changes meanwhile is picked up by the first frame after
    // the slide ends.
    if (m_slide.IsRunning()) return;
    // At a price of 500, 1200 diamonds aim for 500 and a full bar, 200 diamonds aim for 200.
    const int target = std::clamp(diamonds, 0, int(slider->MaxValue()));
    const int value = int(slider->Value());
    if (value == target) {
        // Only a bar short of the price gets this loop; the loop of a full bar is started at the
        // end of SlideTo.
        if (value < int(slider->MaxValue())) PlayLooping(button, "loop0");
        return;
    }
    m_slide = StartRoutine(SlideTo(value, target));
}

Routine UIChristmasTreeWindow::SlideTo(int from, int to) {
    slider->SetValue(float(from));
    Tweens::Value(this, float(from), float(to), SlideSeconds, [this](float value) { slider->SetValue(value); });
    sliderBar->SetActive(true);
    const TimeWait sliding = Seconds(SlideSeconds);
    co_await sliding;
    // The tween lasts as long as the wait, so one more frame lets it set its last value before the
    // bar is compared with its maximum.
    co_await NextFrame();
    if (slider->Value() >= slider->MaxValue()) PlayLooping(button, "loop");
    sliderBar->SetActive(false);
}

void UIChristmasTreeWindow::OnClickClaim() {
    const auto logic = Logic();
    if (!logic || !logic->m_DataMoneyTree) return;
    const DataMoneyTree& tree = *logic->m_DataMoneyTree;
    // A draw still to be collected is offered again rather than drawn anew.
    if (tree.get != 0) return prizes(tree.get, tree.vip);
    if (tree.cost == NoDraw) return;
    if (UserData().GetDiamond() >= tree.cost) {
        // A draw whose answer was lost may have been charged: it goes once more for the service's first answer.
        SendAgainWhenLost(HttpMsgReq::SendActivityMoneyTreePrizes(tree.cost), HttpMsgId::ACTIVITY_MONEY_TREE_PRIZES);
        return;
    }
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow(
        {LogicMgr::Get(), [] { LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond); }},
        EVipSourceType::Normal);
}

void UIChristmasTreeWindow::OnClickDiamond() {
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::ChristmasTree);
}

void UIChristmasTreeWindow::OnClickHelp() {
    UI::Get()->GetWindow<UIChristmasTreeHelpWindow>()->Show();
    // Keeps the start time of the activity rather than a plain flag, so that a later run with
    // another start time can be told from the one whose help was opened.
    if (const auto shown = Logic() ? Logic()->GetShow() : nullptr)
        ISavedPrefs::SetInt("MoneyTreeStartTime", shown->startTime, true);
}

// Both windows get both amounts, and VIP standing is read at the moment of opening, so a player
// who has become VIP since the draw gets the VIP window.
void UIChristmasTreeWindow::prizes(int getDiamond, int vipGetDiamond) {
    if (UserData().IsVip())
        UI::Get()->GetWindow<UIChristmasTreeVipRewardWindow>()->ShowWindow(getDiamond, vipGetDiamond);
    else
        UI::Get()->GetWindow<UIChristmasTreeNomalRewardWindow>()->ShowWindow(getDiamond, vipGetDiamond);
}

void UIChristmasTreeWindow::GetReward(int addDiamond, int addVipDiamond, int propTime) {
    StartRoutine(Shake(addDiamond, addVipDiamond, propTime));
}

// The mask is on for the whole wait and goes off before the result opens. The amounts are stored
// in the result window before its Show, which therefore already finds them.
Routine UIChristmasTreeWindow::Shake(int addDiamond, int addVipDiamond, int propTime) {
    mask->SetActive(true);
    PlayLooping(christmas_tree, "play");
    const TimeWait shaking = Seconds(ShakeSeconds);
    co_await shaking;
    christmas_tree->Play("idle", true);
    mask->SetActive(false);
    const auto result = UI::Get()->GetWindow<UIChristmasTreeCongratulationsWindow>();
    result->addDiamond = addDiamond;
    result->addVipDiamond = addVipDiamond;
    result->propTime = propTime;
    result->Show();
}

} // namespace Zandrel
