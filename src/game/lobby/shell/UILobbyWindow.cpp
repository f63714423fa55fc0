/*
 * Runs the lobby's frame around its pages: the currency bar on top, the tabs below, the event box
 * and the back button of sub-pages. A tab press goes through OnClickBottomBtn to OpenPage, and
 * SelectTab then closes the page being left and records the new index. Once a second the ticket
 * timer and red dots are brought up to date. Sub-pages stack their back actions here, and the tabs
 * return when the last one is taken. The bar's motions start from positions measured in OnCreated,
 * so that must run before anything slides.
 */
#include "game/lobby/shell/UILobbyWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/PlatformAPI.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/lobby/shell/BottomBtn.h"
#include "game/lobby/updates/UIUpdateWindow.h"
#include "game/platform/DevicePermissionsLogic.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/TATools.h"
#include "game/platform/boot/UIStartWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/EPropId.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/shop/BillingController.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/wardrobe/WardrobeGuideLogic.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/widgets/effects/DynamicEffectManager.h"

namespace Zandrel {
namespace {

constexpr float RefreshPeriod = 1;
constexpr float ShopSlideSeconds = 0.25f;

// The top bar's parts, where they go and how fast.
constexpr float StripAway = 250, BackAway = 200, BackAwayOnReturn = 150, LogoAway = 275;
// On the way in the logo is gone at 0.3 s, just as the back button starts, and the button lands at
// 0.5 s. On the way back the button has left at 0.2 s and the logo starts at 0.26 s, so the two do
// not cross.
constexpr float BackInSeconds = 0.2f, BackInDelay = 0.3f, LogoSeconds = 0.3f, LogoReturnDelay = 0.26f;

constexpr float RedPointBob = 12, RedPointBobSeconds = 1;

constexpr float IconJumpDelay = 0.02f, IconJump = 1.5f;
constexpr float NumberJumpDelay = 0.09f, NumberJump = 1.3f;
constexpr float JumpSeconds = 0.07f;

constexpr float BlurSize = 2.5f, BlurSeconds = 0.45f;

// Which idle animation the event box shows.
constexpr int EventIdleUnchosen = -1, EventIdleWithPoint = 0, EventIdleQuiet = 1;

// The pages of features that are not built yet, by name, so that they open once they exist.
constexpr std::string_view ProfileWindow = "UIProfileWindow", TaskCenterWindow = "UITaskCenterWindow",
                           UpdateWindow = "UIUpdateWindow";

// The enlarged scale is set at once and only the return is tweened. An icon resting at 1 jumps to
// 1.5 and shrinks back within 0.07 s. The resting scale is passed in, because reading it from the
// node during a jump would give an enlarged one.
void Jump(const Ref<Node>& node, float restScale, float factor) {
    node->SetLocalScale(restScale * factor);
    Tweens::Scale(node, restScale, JumpSeconds);
}

// Looks the window up first, so that leaving a tab whose page does not exist does nothing.
void HideWindowNamed(std::string_view name) {
    if (UI::Get()->FindWindow(name)) UI::Get()->HideWindow(name);
}

} // namespace

REGISTER_COMPONENT(UILobbyWindow)
REGISTER_COMPONENT(UILobbyBgWindow)

// Life

void UILobbyWindow::OnCreated() {
    UIWindow::OnCreated();
    for (const Ref<ReddotTrans>& dot : RedDotTrans) m_dicRedDot.Set(dot->m_ERedDotType, dot->trans());
    for (const Ref<BottomBtn>& tab : ListBottomBtns) m_listBottomBtns.Set(tab->type, tab);

    // The resting places and scales that the later motions count from, read before any of them has
    // moved a part. The diamond's label and icon give the scale for all three currencies in
    // NumJump, so the other two must rest at the same scale.
    m_fLogoOriginY = logoRect->AnchoredPosition().y;
    closeRectX = closeRect->AnchoredPosition().x;
    m_fTopPanelOriginY = currencyPanel->AnchoredPosition().y;
    m_fOriginLabRate = labDiamond->OwnNode().LocalScale().x;
    m_fOriginIconRate = imgDiamond->LocalScale().x;

    const float bobFrom = eventRedGo->LocalPosition().y;
    Tweens::MoveY(eventRedGo, bobFrom + RedPointBob, RedPointBobSeconds).Loops(-1, ELoop::Yoyo);
    for (const Ref<Node>& effect : {shupiao_fankui, zuanshi_fankui, rbi_fankui}) effect->SetActive(false);
    for (const Ref<SkeletonGraphic>& sweep : {shupiao_saoguang, zuanshi_saoguang, rbi_saoguang})
        sweep->SetActive(false);

    // The type is copied into the handler, as the loop's reference is gone by the time of a click.
    for (const Ref<BottomBtn>& tab : ListBottomBtns)
        tab->GetNode()->Get<Button>()->onClick.Add(this, [this, type = tab->type] { OnClickBottomBtn(int(type)); });
    menuButton->Get<Button>()->onClick.Add(this, &UILobbyWindow::OnClickMenu);
    btn_back->Get<Button>()->onClick.Add(this, &UILobbyWindow::OnClickBtnBack);
    maskImg->SetMaterial(Material::BuiltIn("Blur"));
    btnDiamond->onClick.Add(this, &UILobbyWindow::OnClickDiamond);
    btnTicket->onClick.Add(this, &UILobbyWindow::OnClickTicket);
    btnRMoney->onClick.Add(this, &UILobbyWindow::OnClickRMoney);
}

void UILobbyWindow::OnStarted() {
    UIWindow::OnStarted();
    // Selects the shelf within this call, so the test of m_iBottomBtnIndex at the end of the
    // method already sees it.
    OnClickBottomBtn(ELobbyBottomBtnType::BookShelf, false);
    DataCenterUser& user = UserData();
    if (LevelStartor::Get() && LevelStartor::Get()->domain == EDomain::Lobby)
        LoginLogic::Get()->CheckLoginIntoBook({this, [this] {
                                                   DataCenterUser& user = UserData();
                                                   // Counts lobby entries coarsely: -1 becomes 1 on the
                                                   // first, 1 becomes 0 on the second, and 0 stays. It
                                                   // is settled before LobbyEntry starts the guide and
                                                   // popups.
                                                   if (user.m_iFirstLoginLobby == -1)
                                                       user.m_iFirstLoginLobby = 1;
                                                   else if (user.m_iFirstLoginLobby == 1)
                                                       user.m_iFirstLoginLobby = 0;
                                                   StartRoutine(LobbyEntry());
                                               }});
    m_eventTipsPending = user.m_iDayFirstLogin == 1 && user.m_iFirstLoginLobby == 1;
    panelEventTips->SetActive(m_eventTipsPending && m_iBottomBtnIndex == ELobbyBottomBtnType::BookShelf);
}

Routine UILobbyWindow::LobbyEntry() {
    // The flag is used up here: it holds back the guide and everything chained after it for a
    // single entry.
    const auto wardrobe = WardrobeMgr::Get();
    if (wardrobe && wardrobe->GetIsNotShowPopupWindow()) {
        wardrobe->SetIsNotShowPopupWindow(false);
        co_return;
    }
    // Both lookups are repeated each frame, as the manager or the start window may go away in
    // between. The guide is held until the start window is gone.
    while (LoadTransitonManager::Get() && LoadTransitonManager::Get()->FindWindow<UIStartWindow>())
        co_await NextFrame();
    LogicMgr::Get()->m_WardrobeGuideLogic->CheckGuide({this, &UILobbyWindow::AfterGuide});
}

// Second link in the entry chain: guide, unfinished purchases, permissions, popups. Each step is
// handed the next as its callback, so a step that does not call back ends the chain. Reordering
// needs all three conditions: a connected client, received product details and at least one
// purchase. Otherwise the chain goes straight on.
void UILobbyWindow::AfterGuide() {
    const auto billing = BillingController::Get();
    if (PlatformAPI::IsAndroid && billing) {
        const BillingClient& client = billing->Client();
        const bool connected = client.IsConnected(), details = client.isProductDetailsReceived();
        const bool pending = client.Inventory().GetPurchasesCount() > 0;
        Log::Info(Format("BillingManager billingConnected = {} productDetailsReceived = {} hasPurchases = {}",
                         connected, details, pending));
        // Purchases paid for but not yet granted go first, so that their rewards are there before any offer.
        if (connected && details && pending)
            return LogicMgr::Get()->m_PayReOrderLogic->StartReOrder({this, &UILobbyWindow::RunLobbyPopUps});
    }
    RunLobbyPopUps();
}

void UILobbyWindow::RunLobbyPopUps() {
    // The popups wait for the permission check to call back, so the two do not open over each
    // other.
    LogicMgr::Get()->m_DevicePermissionsLogic->CheckPermissionsWindow(
        {this, [] { LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Lobby); }});
}

void UILobbyWindow::OnFrame() {
    UIWindow::OnFrame();
    m_fUpdateTime += Time::Delta();
    // While a ticket request is waiting, the time keeps adding up without a refresh, so this path
    // sends no second request and the refresh comes on the first frame after the wait ends.
    if (m_fUpdateTime < RefreshPeriod || LogicMgr::Get()->m_LobbyLogic->m_bSendRecoverWaiting) return;
    OneSecondRefresh();
    m_fUpdateTime = 0;
}

void UILobbyWindow::Show() {
    UIWindow::Show();
    // Done at once on showing, as the bar would otherwise keep old numbers and dots until the next
    // periodic refresh.
    RefreshTopUI();
    OneSecondRefresh();
    RefreshEventState();
    if (const auto profile = LogicMgr::Get()->m_ProfileLogic) profile->RefreshRedPoint();
}

void UILobbyWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    if (PerfManager::Get()) PerfManager::Get()->StartCheckFPS();
}

void UILobbyWindow::OnShowEffectObject() {
    UIWindow::OnShowEffectObject();
    for (const Ref<Node>& effect : {kanbanEff, zuanshiEff1, zuanshiEff2}) effect->SetActive(true);
}

void UILobbyWindow::OnHideEffectObject() {
    UIWindow::OnHideEffectObject();
    for (const Ref<Node>& effect : {kanbanEff, zuanshiEff1, zuanshiEff2}) effect->SetActive(false);
}

// The one-second refresh

void UILobbyWindow::OneSecondRefresh() {
    RefreshTicketTimer();
    RefreshEventBox();
    RefreshTaskCenterDot();
}

void UILobbyWindow::RefreshTicketTimer() {
    DataCenterUser& user = UserData();
    // No countdown with the ticket button hidden or the tickets at or above the recovery limit.
    // Leaving here also means that no recovery request is sent in those cases.
    if (!btnTicket->GetNode()->IsActive() || user.GetTicket() >= user.GetMaxRecoverTicket())
        return ticketTimer->SetActive(false);
    const int remaining = user.GetRecoverTicketRemainTime();
    // The countdown has run out, so the server is asked for the tickets. The label keeps its last
    // text until a later refresh finds new time remaining or a full count.
    if (remaining < 1) return LogicMgr::Get()->m_LobbyLogic->SendRecoverTicket();
    timer->SetLiteralText(UtilString::ConvertSeconds(remaining, 1));
    ticketTimer->SetActive(true);
}

void UILobbyWindow::RefreshEventBox() {
    // The event tab's dot is the one that bobs over the gift box; its layout gives it no plain one beside it.
    const bool hasPoint = DataCenter::Get()->m_dataCenterActivity->HavePoint();
    if (const Ref<BottomBtn> tab = m_listBottomBtns.Get(ELobbyBottomBtnType::Event)) tab->SetRedPoint(hasPoint);
    eventRedGo->SetActive(hasPoint);
    const int wanted = hasPoint ? EventIdleWithPoint : EventIdleQuiet;
    // The box is left alone while the event tab is selected and until its closing animation has
    // ended. Otherwise an idle animation starts only when the wanted one changes; restarting it
    // every second would make it jump back to its first frame.
    if (m_iBottomBtnIndex == ELobbyBottomBtnType::Event || isFromEvent || wanted == eventAnimState) return;
    eventAnimState = wanted;
    hasPoint ? PlayEventBox("close_idle", true) : PlayEventBox("idle", false);
}

void UILobbyWindow::RefreshTaskCenterDot() {
    const auto logics = LogicMgr::Get();
    SetRedDot(ERedDotType::TaskCenter,
              logics->m_TaskCenterLogic->HasClaimableRewards() || logics->m_AchievementLogic->HasFinished());
}

// What the bar shows

void UILobbyWindow::RefreshTopUI() {
    labTicket->SetText("{0}", UserData().GetTicket());
    labDiamond->SetText("{0}", UserData().GetDiamond());
    labRMoney->SetText("{0}", UserData().GetRMoney());
}

void UILobbyWindow::RefreshUI() {
    RefreshTopUI();
}

void UILobbyWindow::RefreshEventState() {}

void UILobbyWindow::ShieldTop(bool enable) {
    topMask->SetActive(!enable);
}

void UILobbyWindow::SetRedDot(ERedDotType type, bool state) {
    // A type for which the layout has no dot is passed over.
    if (const Ref<Node> dot = m_dicRedDot.Get(type)) dot->SetActive(state);
}

// Gives an empty reference for any other prop, so callers must check it.
Ref<Node> UILobbyWindow::FlyTargetOf(int propId) {
    switch (propId) {
        case EPropId::Diamond: return imgDiamond;
        case EPropId::Ticket: return imgTicket;
        case EPropId::RMoney: return imgRMoney;
        default: return {};
    }
}

void UILobbyWindow::AddTicket(int addNum) {
    UserData().AddTicket(addNum, true);
    // Read back from the player's data rather than added to the label, so the bar shows the stored
    // count.
    labTicket->SetText("{0}", UserData().GetTicket());
}

void UILobbyWindow::AddDiamond(int addNum) {
    UserData().AddDiamond(addNum, true, true);
    labDiamond->SetText("{0}", UserData().GetDiamond());
}

void UILobbyWindow::AddRMoney(int addNum) {
    UserData().AddRMoney(addNum, true);
    labRMoney->SetText("{0}", UserData().GetRMoney());
}

void UILobbyWindow::CheckBigRewardTime() {
    const int remaining = UserData().GetBigVideoRemainTime();
    if (remaining > 0) labBigRewardTime->SetLiteralText(UtilString::ConvertSeconds(remaining, 1));
}

// Plays the reward effect on one currency without changing the player's data. The icon jumps at
// 0.02 s and the number at 0.11 s, and the label changes with that second jump: a start of 100 and
// a gain of 30 show 130. Props other than the three currencies end the routine at once.
Routine UILobbyWindow::NumJump(int propId, int addNum, int startCount) {
    struct Parts {
        Ref<Node> icon, feedback;
        Ref<SkeletonGraphic> sweep;
        Ref<Label> label;
        const char* animation;
    };
    std::optional<Parts> parts;
    switch (propId) {
        case EPropId::Diamond:
            parts = Parts{imgDiamond, zuanshi_fankui, zuanshi_saoguang, labDiamond, "zuanshi"};
            break;
        case EPropId::Ticket: parts = Parts{imgTicket, shupiao_fankui, shupiao_saoguang, labTicket, "shupiao"}; break;
        case EPropId::RMoney: parts = Parts{imgRMoney, rbi_fankui, rbi_saoguang, labRMoney, "rbi"}; break;
        default: co_return;
    }
    // Switching it off first restarts the effect if it is still on from an earlier reward.
    parts->feedback->SetActive(false);
    parts->feedback->SetActive(true);
    const Ref<SkeletonGraphic> sweep = parts->sweep;
    sweep->SetActive(true);
    DynamicEffectManager::PlaySpineAnimationCallBack(sweep, parts->animation,
                                                     {sweep, [sweep] { sweep->SetActive(false); }});
    co_await Seconds(IconJumpDelay);
    Jump(parts->icon, m_fOriginIconRate, IconJump);
    co_await Seconds(NumberJumpDelay);
    // Widened before adding, so that a sum beyond the range of int does not overflow.
    parts->label->SetText("{0}", int64_t(startCount) + addNum);
    Jump(parts->label->GetNode(), m_fOriginLabRate, NumberJump);
}

// The top bar's motion

void UILobbyWindow::PlayHideAnim(Action<> endCallBack, float time) {
    // The slide starts from the resting place wherever an earlier motion left the parts. Both
    // slides take the same time, so the callback on one of them serves for both.
    currencyPanel->SetAnchoredPosition({currencyPanel->AnchoredPosition().x, m_fTopPanelOriginY});
    closeRect->SetAnchoredPosition({closeRectX, closeRect->AnchoredPosition().y});
    Tweens::SlideY(currencyPanel, m_fTopPanelOriginY + StripAway, time);
    Tweens::SlideX(closeRect, closeRectX - BackAway, time).OnComplete(endCallBack);
}

void UILobbyWindow::PlayShowAnim(Action<> endCallBack, float time) {
    // Starts from the place where PlayHideAnim ends: a panel resting at 0 is put at 250 and slides
    // down to 0.
    currencyPanel->SetAnchoredPosition({currencyPanel->AnchoredPosition().x, m_fTopPanelOriginY + StripAway});
    closeRect->SetAnchoredPosition({closeRectX - BackAway, closeRect->AnchoredPosition().y});
    Tweens::SlideY(currencyPanel, m_fTopPanelOriginY, time);
    Tweens::SlideX(closeRect, closeRectX, time).OnComplete(endCallBack);
}

void UILobbyWindow::ResetTopPanel() {
    // The slides must stop before the parts are placed, or a running one would carry them off
    // again on its next step.
    Tweens::Kill(currencyPanel);
    Tweens::Kill(closeRect);
    currencyPanel->SetAnchoredPosition({currencyPanel->AnchoredPosition().x, m_fTopPanelOriginY});
    closeRect->SetAnchoredPosition({closeRectX, closeRect->AnchoredPosition().y});
}

void UILobbyWindow::PlaceLogo(float y) {
    Tweens::Kill(logoRect);
    logoRect->SetAnchoredPosition({logoRect->AnchoredPosition().x, y});
}

// Tabs

void UILobbyWindow::OnClickBottomBtn(int type) {
    OnClickBottomBtn(ELobbyBottomBtnType(type), false);
}

// Two presses on the selected home tab within homeClickDiff milliseconds scroll the page back to
// its start. With presses at 1000 and 1200, the second counts if homeClickDiff is at least 200. A
// match clears the stored time, where 0 means no first press, so a third press begins a new pair.
// Presses while the page is hidden or scrolling are not counted.
bool UILobbyWindow::HandleHomeDoubleTap(ELobbyBottomBtnType index) {
    if (index != ELobbyBottomBtnType::BookShelf || m_iBottomBtnIndex != ELobbyBottomBtnType::BookShelf) return false;
    const auto home = LobbyWindow();
    if (!home || !home->IsVisible() || home->IsBookCaseScorlling()) return false;
    const int64_t now = UtilTime::GetServerMSTime();
    if (lastHomeClick != 0 && now - lastHomeClick <= homeClickDiff) {
        home->ResetScroll();
        lastHomeClick = 0;
    } else {
        lastHomeClick = now;
    }
    return true;
}

void UILobbyWindow::ResetTopBar() {
    btnMenu->SetActive(false);
    btn_back->SetActive(false);
    btn_close->SetActive(false);
    btnPanel->SetActive(true);
    logoInfo->SetActive(true);
    PlaceLogo(m_fLogoOriginY);
    // The waiting back actions are dropped without being run, as choosing a tab leaves the
    // sub-pages altogether.
    m_topBackBtnCallBacks.clear();
    bottomMask->SetActive(true);
}

void UILobbyWindow::OnClickBottomBtn(ELobbyBottomBtnType index, bool force) {
    // Must come before the test below, which returns for the tab already selected, and that is the
    // very press a double tap consists of.
    HandleHomeDoubleTap(index);
    if ((index == m_iBottomBtnIndex || index == ELobbyBottomBtnType::None) && !force) return;
    ResetTopBar();
    OpenPage(index);
}

void UILobbyWindow::OpenPage(ELobbyBottomBtnType index) {
    using enum ELobbyBottomBtnType;
    // Read before a page is opened, as the event and profile pages select their tab through a
    // callback, which may already have changed the index when the animation is chosen below.
    const ELobbyBottomBtnType leaving = m_iBottomBtnIndex;
    // Once the event tab has been opened, the tips stay away; until then they come back with the
    // shelf.
    if (index == Event) m_eventTipsPending = false;
    panelEventTips->SetActive(m_eventTipsPending && index == BookShelf);
    switch (index) {
        case BookShelf:
            if (const auto home = LobbyWindow()) home->Show();
            // ResetTopBar has just switched this mask on for every tab; the shelf alone goes
            // without it.
            bottomMask->SetActive(false);
            TATools::SendBtnClick(BtnName::home);
            break;
        case Event:
            LogicMgr::Get()->m_LobbyLogic->ShowActivityWindow({this, [this] { SelectTab(Event); }});
            TATools::SendBtnClick(BtnName::events);
            break;
        case Profile: LogicMgr::Get()->m_ProfileLogic->ShowProfileWindow({this, [this] { SelectTab(Profile); }}); break;
        case Update: UI::Get()->GetWindow<UIUpdateWindow>()->ShowAsTab(); break;
        case TaskCenter: UI::Get()->ShowWindow(TaskCenterWindow); break;
        case None: break;
    }
    // Going to the event tab opens the box and going from it to another closes it. A change
    // between two other tabs leaves it alone.
    if (index == Event)
        PlayEventOpen();
    else if (leaving == Event)
        PlayEventClose();
    // The event and profile pages select their tab themselves, as they open.
    if (index != Event && index != Profile) SelectTab(index);
}

void UILobbyWindow::ClosePage(ELobbyBottomBtnType index) {
    using enum ELobbyBottomBtnType;
    switch (index) {
        case BookShelf:
            if (const auto home = LobbyWindow()) home->Hide();
            break;
        case Event: LogicMgr::Get()->m_LobbyLogic->HideActivityWindow(); break;
        case Profile: HideWindowNamed(ProfileWindow); break;
        case Update: HideWindowNamed(UpdateWindow); break;
        case TaskCenter: HideWindowNamed(TaskCenterWindow); break;
        case None: break;
    }
}

// The old page is closed here and not in OpenPage, so that it stays up until an event or profile
// page that opens later calls back. Selecting the current tab again skips the closing, which would
// hide the page just shown.
void UILobbyWindow::SelectTab(ELobbyBottomBtnType index) {
    if (index != m_iBottomBtnIndex) ClosePage(m_iBottomBtnIndex);
    // The old tab goes first: when both are the same tab, the last call wins and it ends up
    // selected.
    if (const Ref<BottomBtn> old = m_listBottomBtns.Get(m_iBottomBtnIndex)) old->OnSelected(false);
    if (const Ref<BottomBtn> chosen = m_listBottomBtns.Get(index)) chosen->OnSelected(true);
    m_iBottomBtnIndex = index;
}

// The event box

void UILobbyWindow::PlayEventBox(std::string_view animation, bool loop, Action<> completed) {
    // Without a skeleton nothing plays and `completed` is not called.
    if (!skeletonGraphic->HasSkeleton()) return;
    // Clearing the tracks leaves the skeleton in its last pose, so the setup pose is restored too;
    // otherwise parts that the new animation does not key would keep the old one's position.
    skeletonGraphic->Tracks().ClearAll();
    skeletonGraphic->GetSkeleton().SetToSetupPose();
    const auto entry = skeletonGraphic->Play(animation, loop);
    if (entry && completed) entry->OnComplete.Add(this, completed);
}

void UILobbyWindow::PlayEventOpen() {
    // Stays set from here until the closing animation completes, which keeps RefreshEventBox from
    // cutting in with an idle. Forgetting the idle state makes the first refresh after that choose
    // one afresh.
    isFromEvent = true;
    eventAnimState = EventIdleUnchosen;
    PlayEventBox("open", false, {this, [this] { PlayEventBox("open_idle", true); }});
}

void UILobbyWindow::PlayEventClose() {
    PlayEventBox("close", false, {this, [this] { isFromEvent = false; }});
}

// Sub-pages

void UILobbyWindow::HideBottomWithBackBtn(Action<> callBack, bool append, bool justBack, bool showHideAnim) {
    bottomPanel->SetActive(false);
    btnPanel->SetActive(false);
    btn_back->SetActive(true);
    btnMenu->SetActive(false);
    btn_close->SetActive(false);
    if (!append) m_topBackBtnCallBacks.clear();
    if (justBack)
        for (const Ref<Button>& currency : {btnTicket, btnDiamond, btnRMoney}) currency->SetActive(false);
    // Has to follow the switching of the currency buttons, as it hides the countdown when the
    // ticket button is off.
    RefreshTicketTimer();
    m_topBackBtnCallBacks.push_back(std::move(callBack));
    // Remembered for the way back, so that OnClickBtnBack slides the parts only if the latest
    // sub-page slid them in.
    ShowHideAnim = showHideAnim;
    Tweens::Kill(closeRect);
    if (showHideAnim) {
        logoInfo->SetActive(true);
        closeRect->SetActive(true);
        closeRect->SetAnchoredPosition({closeRectX - BackAway, closeRect->AnchoredPosition().y});
        Tweens::SlideX(closeRect, closeRectX, BackInSeconds).Delay(BackInDelay);
        PlaceLogo(m_fLogoOriginY);
        // The logo is switched off only once it has slid out of the way, and it starts from its
        // resting place even if an earlier slide was cut short.
        Tweens::SlideY(logoRect, m_fLogoOriginY + LogoAway, LogoSeconds).OnComplete({this, [this] {
                                                                                         logoInfo->SetActive(false);
                                                                                     }});
    } else {
        logoInfo->SetActive(false);
        closeRect->SetAnchoredPosition({closeRectX, closeRect->AnchoredPosition().y});
    }
}

void UILobbyWindow::OnClickBtnBack() {
    if (!m_topBackBtnCallBacks.empty()) {
        m_btnBackCallBack = m_topBackBtnCallBacks.back();
        m_topBackBtnCallBacks.pop_back();
    }
    // The tabs and currencies return only with the last action. While deeper ones remain, the
    // header stays as it is and only the popped action runs.
    if (m_topBackBtnCallBacks.empty()) {
        bottomPanel->SetActive(true);
        btnPanel->SetActive(true);
        btnMenu->SetActive(false);
        btn_close->SetActive(false);
        for (const Ref<Button>& currency : {btnTicket, btnDiamond, btnRMoney}) currency->SetActive(true);
        if (const auto home = LobbyWindow(); home && home->categoryGo) home->categoryGo->SetActive(true);
        Tweens::Kill(closeRect);
        if (ShowHideAnim) {
            logoInfo->SetActive(true);
            closeRect->SetActive(true);
            Tweens::SlideX(closeRect, closeRectX - BackAwayOnReturn, BackInSeconds)
                .OnComplete({this, [this] {
                                 // The button is hidden first and its holder then put back to
                                 // rest, so the jump from 150 to the left is not seen and the next
                                 // header starts from a known place.
                                 btn_back->SetActive(false);
                                 closeRect->SetAnchoredPosition({closeRectX, closeRect->AnchoredPosition().y});
                             }});
            Tweens::SlideY(logoRect, m_fLogoOriginY, LogoSeconds).Delay(LogoReturnDelay);
        } else {
            logoInfo->SetActive(true);
            PlaceLogo(m_fLogoOriginY);
            closeRect->SetAnchoredPosition({closeRectX, closeRect->AnchoredPosition().y});
            btn_back->SetActive(false);
        }
        RefreshTicketTimer();
    }
    // A copy, as the action may open another sub-page.
    if (const Action<> back = m_btnBackCallBack) back();
}

void UILobbyWindow::InitLobbyNav() {
    btnMenu->SetActive(false);
    btn_back->SetActive(false);
    btn_close->SetActive(false);
    btnPanel->SetActive(true);
    bottomPanel->SetActive(true);
    // Like a tab change, this forgets the sub-pages without running their back actions.
    m_topBackBtnCallBacks.clear();
}

void UILobbyWindow::SetBottomAlpha(float alpha) {
    // A fade still running would overwrite the value set here.
    Tweens::Kill(canvasBottom);
    canvasBottom->SetAlpha(alpha);
}

Tween UILobbyWindow::FadeBottom(float alpha, float time) {
    Tweens::Kill(canvasBottom);
    // Returned so that the caller can add to the fade, such as an action on its end.
    return Tweens::Fade(canvasBottom, alpha, time);
}

// The blur behind a window that opens over the lobby

void UILobbyWindow::ShowMask() {
    Tweens::Kill(maskImg);
    // On low-end devices, or before the level can be asked for, the blur is left out altogether.
    if (!PerfManager::Get() || PerfManager::Get()->GetPerformanceLevel() == EPerfLevel::Low)
        return maskImg->SetActive(false);
    maskImg->SetActive(true);
    const Shared<Material> material = maskImg->OwnMaterial();
    material->SetFloat("_Size", 0);
    // The tween changes the material but is filed under the mask, which is what lets Kill(maskImg)
    // at the top of both methods stop it.
    Tweens::Property(material, "_Size", BlurSize, BlurSeconds).Target(maskImg).OnComplete({this, [this] {
                                                                                               maskImg->SetActive(
                                                                                                   false);
                                                                                           }});
}

void UILobbyWindow::HideMask() {
    Tweens::Kill(maskImg);
    if (!PerfManager::Get() || PerfManager::Get()->GetPerformanceLevel() == EPerfLevel::Low)
        return maskImg->SetActive(false);
    maskImg->SetActive(true);
    const Shared<Material> material = maskImg->OwnMaterial();
    // Starts from the full blur, whatever size an interrupted ShowMask had reached, and hides the
    // mask once it is clear.
    material->SetFloat("_Size", BlurSize);
    Tweens::Property(material, "_Size", 0, BlurSeconds).Target(maskImg).OnComplete({this, [this] {
                                                                                        maskImg->SetActive(false);
                                                                                    }});
}

Ref<Node> UILobbyWindow::GetMaskParent() const {
    return maskImg->GetNode();
}

Ref<UINewLobbyWindow> UILobbyWindow::LobbyWindow() {
    // Fetched on first use and again whenever the reference is empty. The result can still be
    // empty, so callers check it.
    if (!lobbyWindow) lobbyWindow = UI::Get()->GetWindow<UINewLobbyWindow>();
    return lobbyWindow;
}

// Controls

void UILobbyWindow::OnClickMenu() {
    LogicMgr::Get()->m_LobbyLogic->SetIsStopVisibleCheck(true);
    // Its hide resumes the checks.
    if (!UI::Get()->ShowWindow<UINavigationPopupWindow>()) LogicMgr::Get()->m_LobbyLogic->SetIsStopVisibleCheck(false);
    TATools::SendBtnClick(BtnName::left_panel);
}

// Slides the bar away and hands the shop the action that slides it back in. The two shops do not
// stand in for each other: if the chosen one is missing, the bar simply returns.
void UILobbyWindow::OpenShop(bool rShop) {
    PlayHideAnim({}, ShopSlideSeconds);
    const Action<> back{this, [this] { PlayShowAnim({}, ShopSlideSeconds); }};
    bool opened = false;
    if (rShop) {
        if (const auto shop = UI::Get()->GetWindow<UIRShopWindow>()) {
            shop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby, {}, true, back);
            opened = true;
        }
    } else if (const auto shop = UI::Get()->GetWindow<UIShopWindow>()) {
        shop->ShowWindow({}, EVipSourceType::Lobby, {}, true, back);
        opened = true;
    }
    // Without a shop window the bar comes back at once.
    if (!opened)
        Delay::After(0, {this, [this, back] {
                             // Put off with a delay so that DisableTopBanenr below comes before
                             // EnableTopBanner here; in the other order the banner would stay
                             // disabled.
                             RefreshTopUI();
                             back();
                             LogicMgr::Get()->m_newLobbyLogic->EnableTopBanner();
                         }});
    LogicMgr::Get()->m_newLobbyLogic->DisableTopBanenr();
}

void UILobbyWindow::OnClickDiamond() {
    OpenShop(false);
}

void UILobbyWindow::OnClickTicket() {
    OpenShop(false);
}

void UILobbyWindow::OnClickRMoney() {
    // Opening this shop counts as having seen its red dot, so the dot goes out even if no window
    // opens.
    SetRedDot(ERedDotType::LobbyTopRMoney, false);
    OpenShop(true);
    TATools::SendBtnClick(BtnName::rshop);
}

} // namespace Zandrel
