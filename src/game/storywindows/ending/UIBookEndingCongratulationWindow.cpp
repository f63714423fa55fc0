/*
 * Presents the rewards of a finished chapter and sees that they reach the wallet once.
 * `ShowWindow` stores the awards and the follow-up action, then fills the title, the reward cards,
 * the counters and the hint. A claim hands the awards to `UICongratulationsWindow`, which calls
 * `Hide` back, and `Hide` passes the action on to the video offer or runs it. `m_claimed` is
 * shared by the claim, `Hide`, the next `ShowWindow` and the destruction: whichever comes first
 * sets it, and the others then leave the wallet alone.
 */
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/UserLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/EPropId.h"
#include "game/reader/roles/Actor.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/storywindows/ending/UIBookEndingLogic.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/currency/MoneyFrame.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

/// Where the amount of the next stage stands in the hint: the gap that its text leaves for it.
constexpr std::string_view AmountGap = "\u3000\u3000\u3000\u3000\u3000\u3000";
// Half the gap in, at this font; a fixed step overshoots it.
constexpr Vec2 AmountNudge{96, -1.5f};
// From the middle of the sign before the gap to the amount that stands in it.
constexpr Vec2 AmountInGap{30, -1.5f};
constexpr int PropIconSize = 295;

} // namespace

REGISTER_COMPONENT(UIBookEndingRewardItem)
REGISTER_COMPONENT(UIBookEndingCongratulationWindow)

void UIBookEndingRewardItem::SetProperty(const List<int>& entry) {
    // An entry is a prop id followed by its amount, and `FillRewards` passes in none shorter than
    // that.
    txtCount->SetText("{0}", entry[1]);
    imgIcon->RefreshShow(entry, {}, PropIconSize);
    // Diamonds show the reading screen's own diamond, as the counter above does.
    if (entry[0] == EPropId::Diamond)
        imgIcon->GetImage()->SetSprite(UIAtlasMgr::Get()->GetSpriteByName("read_icon_top1", EAtlasType::Game));
}

void UIBookEndingCongratulationWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // The template is there to be cloned; left active it would stand in the list as an empty card.
    itemTemplate->SetActive(false);
    btnClaim->onClick.Add(this, &UIBookEndingCongratulationWindow::OnClickClaim);
}

void UIBookEndingCongratulationWindow::ShowWindow(const List<List<int>>& awards, int propTime, Action<> action) {
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>()) floats->HideAllFloat();
    // Awards of an earlier showing that were not claimed are credited before `m_Rewards` is
    // overwritten below. On the first showing the list is still empty and nothing is added.
    CreditUnclaimed();
    Show();
    m_bHasDiamond = false;
    m_iDimaondCount = 0;
    diamondReward = {};
    // This has to follow `CreditUnclaimed`, which leaves the flag true: a flag still set would
    // make the claim button do nothing and the new awards would not be credited.
    m_claimed = false;
    // A claim in an earlier showing switched the content off.
    contentGroup->SetActive(true);
    contentGroup->SetAlpha(1);
    // Later code reads `entry[0]` and `entry[1]` without checking, so shorter entries are dropped
    // here: {5} goes, {5, 20} stays.
    m_Rewards = awards.Filter([](const List<int>& entry) { return entry.Count() >= 2; });
    m_iPropTime = propTime;
    m_Action = std::move(action);
    InitShow();
}

void UIBookEndingCongratulationWindow::Show() {
    UIPopupWindow::Show();
    OnShowWindow();
    mCurActor = UIBookEndingWindow::PlaceEndingRole(roleAvatarImage);
}

void UIBookEndingCongratulationWindow::InitShow() {
    rewardPanel->SetActive(false);
    end_diamond->SetActive(false);
    normalPanel->SetActive(true);
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId);
    txtState->SetText(
        TextInCase("^text_chapter_finished", EMulTextType::FirstUpper, {book ? book->GetCurChapterId() : 0}));
    // Hidden until the texture has come, so that an earlier title or a blank picture is not seen
    // meanwhile.
    titleImage->SetEnabled(false);
    // The book's title in the player's language, or the English where it has none.
    const std::string path =
        book ? UIBookIcon::ShownImagePath(book->m_sGlobalName, EBookResUrlType::title, UserData().m_curLanguage.value())
             : std::string();
    if (!path.empty()) {
        // A copy for the callback, which captures the picture and the path rather than the window.
        const Ref<RawImage> title = titleImage;
        if (const auto files = FileSystemMgr::Get())
            files->LoadFileFromDiskAB(path,
                                      {title,
                                       [title, path] {
                                           const auto texture = ResLoader::LoadTexture(path);
                                           title->SetTexture(texture);
                                           // A texture that could not be loaded leaves the picture
                                           // hidden.
                                           title->SetEnabled(bool(texture));
                                       }},
                                      255);
    }
    // The cards decide which of the two counters are visible; `RefreshDiamond` then puts the
    // balances into them.
    FillRewards();
    FillTips();
    RefreshDiamond();
}

void UIBookEndingCongratulationWindow::FillRewards() {
    // Both counters start hidden, and a card of their currency in the loop below brings them back.
    m_diamondFrame->SetActive(false);
    m_rMoneyFrame->SetActive(false);
    // A reading scene lives for one chapter, but a second reward in it must not add to the first.
    UIWindow::Clear(m_items);
    for (const List<int>& entry : m_Rewards) {
        const auto item = itemTemplate->Clone(rewardList)->Get<UIBookEndingRewardItem>();
        item->SetActive(true);
        item->SetProperty(entry);
        if (entry[0] == EPropId::Diamond) {
            m_diamondFrame->SetActive(true);
            m_bHasDiamond = true;
            m_iDimaondCount = entry[1];
            // With more than one diamond entry, the last one sets both the count and this node.
            diamondReward = item->imgIcon->GetNode();
        } else if (entry[0] == EPropId::RMoney) {
            m_rMoneyFrame->SetActive(true);
        }
        m_items.push_back(item);
    }
}

void UIBookEndingCongratulationWindow::FillTips() {
    const UIBookEndingLogic& logic = *LogicMgr::Get()->m_BookEndingLogic;
    const bool shown = !logic.GetBookEndingTips().empty();
    // From the seventh login day on the tips are empty, and the whole panel goes with them.
    panelTips->SetActive(shown);
    if (!shown) return;
    const std::string tips = logic.GetBookEndingLeftTips();
    txtLeftTips->SetText(tips);
    txtNextDiamond->SetText("{0}", logic.GetNextStageRewardCount());
    // With a text node 400 wide, the amount lands at 400 / 2 + 96 = 296 to the right in this
    // branch.
    if (tips.find(AmountGap) == std::string::npos) {
        // Without a gap the amount follows the text.
        txtNextDiamond->GetNode()->SetAnchoredPosition({txtLeftTips->GetNode()->Size().x / 2 + AmountNudge.x, 0});
        return;
    }
    const Vec2 at = UtilUI::GetPosAtText3(txtLeftTips, 0, AmountGap);
    txtNextDiamond->GetNode()->SetAnchoredPosition(at + AmountInGap);
}

void UIBookEndingCongratulationWindow::RefreshDiamond() {
    m_diamondFrame->RefreshPropNum();
    m_rMoneyFrame->RefreshPropNum();
}

// Rewards in flight end at the counter of their own currency; props that have no counter here fly
// to `payFrame`.
Ref<Node> UIBookEndingCongratulationWindow::FlyTargetOf(int propId) {
    if (propId == EPropId::Diamond) return imgDiamond;
    if (propId == EPropId::RMoney) return imgRmoney;
    return payFrame;
}

void UIBookEndingCongratulationWindow::OnClickClaim() {
    if (m_claimed) return;
    // Set before the flight starts, so that a second click does nothing and `Hide`, called when
    // the rewards have landed, does not credit them again.
    m_claimed = true;
    contentGroup->SetActive(false);
    // The window stays, so that the rewards have somewhere to fly to, and closes once they have landed.
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(m_Rewards, m_iPropTime,
                                                                {this, &UIBookEndingCongratulationWindow::Hide});
}

void UIBookEndingCongratulationWindow::CreditUnclaimed() {
    // The exchange sets the flag even when there is nothing to credit, so a repeated call stops at
    // the first test.
    if (std::exchange(m_claimed, true) || m_Rewards.empty()) return;
    UserData().AddProp(m_Rewards, m_iPropTime);
    UtilUI::Get()->RefreshUI();
}

void UIBookEndingCongratulationWindow::OnDestroyed() {
    // The balances are drawn afresh by the screen that comes next.
    if (!std::exchange(m_claimed, true) && !m_Rewards.empty()) UserData().AddProp(m_Rewards, m_iPropTime);
    UIPopupWindow::OnDestroyed();
}

void UIBookEndingCongratulationWindow::Hide() {
    // A second call while the window is closing would find the action already taken, but could
    // still open the video offer with nothing to go on to.
    if (!IsVisible() || IsHiding()) return;
    CreditUnclaimed();
    UIPopupWindow::Hide();
    if (mCurActor) mCurActor->SetVisible(false);
    // Taken out of the member before it is used, so it cannot run twice, even if it leads back to
    // this window.
    Action<> action = std::exchange(m_Action, {});
    // The offer takes the action over and runs it when it is done; without an offer it runs here.
    if (LogicMgr::Get()->m_userLogic->GetChapterEndAdRewardCount() > 0)
        UI::Get()->GetWindow<UIBookEndingRewardWindow>()->ShowWindow(action);
    else if (action)
        action();
}

} // namespace Zandrel
