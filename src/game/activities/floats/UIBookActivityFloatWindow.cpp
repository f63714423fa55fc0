/*
 * Runs the layer of floats over the reading screen: one offer float, the online-time panel beside
 * it, and the reward effects. Each refresh gathers the state of the feature logics into a
 * `ReadOffers`, lets the rules choose, and shows or hides the panels to match. Touch callbacks
 * drive two separate `Drag` states through shared steps: take hold, follow the pointer, let go
 * inside the band, then slide clear of the other float. `OnFrame` holds a dragged float inside the
 * band between those events. The band is measured in `OnCreated`, so that must have run before a
 * drag.
 */
#include "game/activities/floats/UIBookActivityFloatWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/activities/floats/UIReadFloatPanels.h"
#include "game/activities/limittask/UIGiftPackPanels.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UIAdFreePanel.h"
#include "game/events/UIBattlePassFloatingPanel.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimePanel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/UIDiamondBankFloatPanel.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/tasks/UIHideOptionRewardPanel.h"
#include "game/ui/UI.h"
#include "game/widgets/buttons/UITouch.h"

namespace Zandrel {
namespace {

/// At or below this height for each unit of width a screen is wide, and the offer float starts lower: below the
/// story's message board across the middle, which on such a screen reaches under the float's side.
constexpr float WideScreenShape = 1.5f;
constexpr float WideScreenOfferY = -230;
/// The dragged float is drawn over the other one.
constexpr int OnTopIndex = 3, BelowIndex = 2;
constexpr float SlideSeconds = 1;
/// The online-time panel tucks itself away this long after a drag.
constexpr float PanelTuckWait = 5;

// The waits of the gift effect: two flashes of 0.1 s, 35 steps of 0.01 s and a burst of 0.5 s make
// 1.05 s at the least, and longer where frames are slower than a step.
constexpr float EffectFlash = 0.1f, EffectStep = 0.01f, EffectBurst = 0.5f;
constexpr int EffectSteps = 35;

} // namespace

REGISTER_COMPONENT(UIBookActivityFloatWindow)

void UIBookActivityFloatWindow::OnCreated() {
    UIWindow::OnCreated();
    Touch = touchSceneNode->Get<UITouch>();
    touchAccumOnlineTime = touchAccumOnlineTimeObj->Get<UITouch>();
    // A screen of 1536 by 2048 has a shape of 1.33 and gets the lower start; one of 1080 by 1920
    // has 1.78 and keeps the height set in the scene.
    if (UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH <= WideScreenShape) {
        Vec3 at = touchSceneNode->LocalPosition();
        at.y = WideScreenOfferY;
        touchSceneNode->SetLocalPosition(at);
    }
    // Each handle reports to its own three methods, so the offer float and the panel keep separate
    // drag states.
    Touch->OnBeginDragCallBack = {this, &UIBookActivityFloatWindow::OnOfferBeginDrag};
    Touch->OnDragCallBack = {this, &UIBookActivityFloatWindow::OnOfferDrag};
    Touch->OnEndDragCallBack = {this, &UIBookActivityFloatWindow::OnOfferEndDrag};
    touchAccumOnlineTime->OnBeginDragCallBack = {this, &UIBookActivityFloatWindow::OnPanelBeginDrag};
    touchAccumOnlineTime->OnDragCallBack = {this, &UIBookActivityFloatWindow::OnPanelDrag};
    touchAccumOnlineTime->OnEndDragCallBack = {this, &UIBookActivityFloatWindow::OnPanelEndDrag};
    // Measured once here; a canvas that changed size later would need the band built again.
    m_band = FloatBand::ForCanvas({UI::SCREEN_WIDTH, UI::SCREEN_HEIGHT});
    globalCountDownText->SetActive(false);
    // Sent after every show and hide while a window of the layer `Top` shows, as this one does whenever it matters.
    UI::EventCheckTopLayerLastWindow.Add(this, &UIBookActivityFloatWindow::GiveWayToStoryWindows);
}

void UIBookActivityFloatWindow::OnDestroyed() {
    // Pairs with the `Add` in `OnCreated`, so that the event no longer calls a window that is
    // gone.
    UI::EventCheckTopLayerLastWindow.RemoveAllOf(this);
    UIWindow::OnDestroyed();
}

// Looks through the visible windows afresh on each event and ignores the window passed in, so with
// two such windows open, closing one does not bring the floats back.
void UIBookActivityFloatWindow::GiveWayToStoryWindows(Ref<UIWindow>) {
    const Ref<UI> ui = UI::Get();
    // The event may come while there is no UI to ask; the layer then keeps its present look.
    if (!ui) return;
    const bool giveWay =
        ui->GetVisibleWindows().Any([](const Ref<UIWindow>& window) { return window && window->hidesReadingFloats; });
    // The event comes often, so the group is touched only when the answer changes.
    if (giveWay == m_givingWay) return;
    m_givingWay = giveWay;
    // Faded out rather than switched off, the floats go on counting, sliding and tucking themselves away meanwhile,
    // and are found as they were when they come back.
    const Ref<Group> look = OwnNode().GetOrAdd<Group>();
    look->SetAlpha(giveWay ? 0 : 1);
    look->SetTakesTouches(!giveWay);
}

void UIBookActivityFloatWindow::Show() {
    UIWindow::Show();
    RefreshShow();
}

// Can be called again while the layer shows. It resets the effects, chooses the offer, sets the
// clock and lastly records where both floats stand. The floats' positions are left alone, so one
// that the player has dragged stays where it was put.
void UIBookActivityFloatWindow::RefreshShow() {
    objAdFreePanel->Init();
    objEffTrail->SetActive(false);
    objEffStart->SetActive(false);
    objEffExpode->SetActive(false);
    m_UIReadAdShopFloatPanel->HidePanel();
    ChooseOfferFloat();
    const auto onlineTime = LogicMgr::Get()->m_AccumOnlineTimeLogic;
    const bool clock = onlineTime && onlineTime->IsShowFloatingPanel();
    // The panel is filled before its body is switched on, so it does not appear with old contents.
    if (clock) m_UIAccumOnlineTimePanel->SetPanel();
    touchAccumOnlineTimeObj->SetActive(clock);
    RecordRanges();
}

// A logic that does not exist leaves its offers false. With none of them true the choice falls
// through to the battle pass, so there is always one offer chosen.
void UIBookActivityFloatWindow::ChooseOfferFloat() {
    ReadOffers offers;
    if (const auto ads = LogicMgr::Get()->m_adLogic) offers.adShopGift = ads->ShowReadingAdGiftIcon();
    if (const auto bank = LogicMgr::Get()->m_DiamondBankLogic) offers.diamondBankSwitch = bank->BookPoint();
    if (const auto gifts = LogicMgr::Get()->m_GiftLogic) {
        // The limit pack needs a gift that is enabled and not yet bought. If short diamonds raised
        // it, `m_bIsShowBookLimitGift` must be set as well.
        offers.startPack = gifts->IsIceBreakEnable();
        // A limit gift raised by short diamonds waits for the story's own option before it floats here.
        offers.limitPack = gifts->IsLimitGiftEnable() && gifts->GetLimitBoughtCount() == 0 &&
                           !(gifts->IsLimitGiftDiamondNotEnoughTrigger() && !gifts->m_bIsShowBookLimitGift);
    }
    const auto& user = UserData();
    // The sign-in reward floats from the second login day on: a count of 1 leaves it out even when
    // the sign-in window is due.
    offers.signIn = user.IsShowSignInWindow() && user.m_iLoginDays > 1;
    const EReadOffer chosen = ChooseReadOffer(offers);
    Apply(m_UIReadAdShopFloatPanel, EReadOffer::AdShopGift, chosen);
    // Behind the ad shop's gift the start pack stays as it was.
    if (chosen != EReadOffer::AdShopGift) Apply(m_UIStartPackPanel, EReadOffer::StartPack, chosen);
    Apply(m_UILimitPackPanel, EReadOffer::LimitPack, chosen);
    Apply(m_UIReadSignInFloatPanel, EReadOffer::SignIn, chosen);
    Apply(m_UIDiamondBankFloatPanel, EReadOffer::DiamondBank, chosen);
    Apply(m_UIBattlePassFloatingPanel, EReadOffer::BattlePass, chosen);
}

// Each panel is compared with the same choice, so showing the chosen one and hiding the others
// needs no record of what was shown before.
void UIBookActivityFloatWindow::Apply(const Ref<UIFloatPanel>& panel, EReadOffer its, EReadOffer chosen) {
    if (its == chosen) {
        panel->ShowPanel();
    } else {
        panel->HidePanel();
    }
}

void UIBookActivityFloatWindow::RecordRanges() {
    const float panelY = touchAccumOnlineTimeObj->LocalPosition().y, offerY = touchSceneNode->LocalPosition().y;
    onlineTimeYBottom = panelY - FloatBand::PanelReach;
    onlineTimeYTop = panelY + FloatBand::PanelReach;
    touchYBottom = offerY - FloatBand::OfferReach;
    touchYTop = offerY + FloatBand::OfferReach;
}

bool UIBookActivityFloatWindow::AdFreeShown() const {
    return objAdFreePanel->IsShown();
}

Vec3 UIBookActivityFloatWindow::OfferPosition() const {
    return touchSceneNode->LocalPosition();
}

// Turns the pointer's screen position into this layer's own space. Taking hold and following both
// measure through here, which keeps the drag offset valid.
Vec3 UIBookActivityFloatWindow::PointerOnLayer(const PointerEvent& event) const {
    const Vec2 at = Canvas::ScreenToLocal(OwnNode(), event.position);
    return {at.x, at.y, 0};
}

// Dragging

void UIBookActivityFloatWindow::TakeHold(Drag& drag, const Ref<Node>& body, const Ref<Node>& other,
                                         const PointerEvent& event) {
    drag.dragging = true;
    // Remembers how far the body stands from the pointer, so that it does not jump to the finger.
    // With the body at y 100 and the pointer at 130 the offset is -30; when the pointer reaches
    // 200, `Follow` puts the body at 170.
    drag.offset = body->LocalPosition() - PointerOnLayer(event);
    body->SetSiblingIndex(OnTopIndex);
    other->SetSiblingIndex(BelowIndex);
}

void UIBookActivityFloatWindow::Follow(const Drag& drag, const Ref<Node>& body, const PointerEvent& event) {
    if (!drag.dragging) return;
    Vec3 at = body->LocalPosition();
    // Only the height follows the pointer; x stays as it was. The band is not applied here but in
    // `OnFrame` and `LetGo`.
    at.y = PointerOnLayer(event).y + drag.offset.y;
    body->SetLocalPosition(at);
}

void UIBookActivityFloatWindow::LetGo(Drag& drag, const Ref<Node>& body) {
    // Clearing the state also ends the clamping in `OnFrame`, so the position is held inside the
    // band one last time here.
    drag = {};
    KeepInBand(body);
}

void UIBookActivityFloatWindow::KeepInBand(const Ref<Node>& body) {
    // The floor is asked for on each call, since the ad-free entrance may appear or go during a
    // drag.
    body->SetLocalPosition(m_band.Clamp(body->LocalPosition(), AdFreeShown()));
}

void UIBookActivityFloatWindow::OnOfferBeginDrag(const PointerEvent& event) {
    TakeHold(m_offerDrag, touchSceneNode, touchAccumOnlineTimeObj, event);
}

void UIBookActivityFloatWindow::OnOfferDrag(const PointerEvent& event) {
    Follow(m_offerDrag, touchSceneNode, event);
}

void UIBookActivityFloatWindow::OnOfferEndDrag(const PointerEvent& event) {
    // An end without a begin has nothing to let go.
    if (!m_offerDrag.dragging) return;
    LetGo(m_offerDrag, touchSceneNode);
    // Comes after `LetGo`, so that the overlap is judged from the position inside the band and not
    // from where the finger was.
    ResolveOverlap(true);
}

bool UIBookActivityFloatWindow::PanelDraggable() const {
    return m_UIAccumOnlineTimePanel->canDrag;
}

void UIBookActivityFloatWindow::OnPanelBeginDrag(const PointerEvent& event) {
    // The panel itself decides whether it can be dragged, and each of the three drag events asks
    // it again.
    if (!PanelDraggable()) return;
    // A slide still running from an earlier drop would go on setting the height and pull the panel
    // away from the finger.
    Tweens::Kill(touchAccumOnlineTimeObj);
    TakeHold(m_panelDrag, touchAccumOnlineTimeObj, touchSceneNode, event);
}

void UIBookActivityFloatWindow::OnPanelDrag(const PointerEvent& event) {
    if (!PanelDraggable()) return;
    // The panel's own animations would work against the drag, and one may start after the drag has
    // begun, so they are stopped on each move.
    m_UIAccumOnlineTimePanel->StopAllTweens();
    Follow(m_panelDrag, touchAccumOnlineTimeObj, event);
}

Ref<UIAccumOnlineTimePanel> UIBookActivityFloatWindow::OnlineTimePanel() const {
    return touchAccumOnlineTimeObj->IsActive() ? m_UIAccumOnlineTimePanel : nullptr;
}

void UIBookActivityFloatWindow::OnPanelEndDrag(const PointerEvent& event) {
    if (!PanelDraggable() || !m_panelDrag.dragging) return;
    LetGo(m_panelDrag, touchAccumOnlineTimeObj);
    // Starts the wait before the panel tucks itself away; the slide out of an overlap runs within
    // that time.
    m_UIAccumOnlineTimePanel->HidePanel(PanelTuckWait);
    ResolveOverlap(false);
}

// Moves the float just dropped and leaves the other in place. On a design-size canvas, a panel
// dropped at -30 onto an offer at 0 spans -110 to 50 against -100 to 100. It lies below the
// offer's middle, so it slides down to -100 - 180 = -280.
void UIBookActivityFloatWindow::ResolveOverlap(bool offerDropped) {
    RecordRanges();
    // A float that is not shown takes no room.
    if (!touchSceneNode->IsActive() || !touchAccumOnlineTimeObj->IsActive()) return;
    const float offerY = touchSceneNode->LocalPosition().y, panelY = touchAccumOnlineTimeObj->LocalPosition().y;
    const Ref<Node> dropped = offerDropped ? touchSceneNode : touchAccumOnlineTimeObj;
    const float target = offerDropped ? m_band.SlideAway(offerY, FloatBand::OfferReach, panelY, FloatBand::PanelReach)
                                      : m_band.SlideAway(panelY, FloatBand::PanelReach, offerY, FloatBand::OfferReach);
    // `SlideAway` returns the height it was given when the two do not meet, so an exact comparison
    // is enough to tell that no slide is needed.
    if (target != dropped->LocalPosition().y) Tweens::MoveY(dropped, target, SlideSeconds);
}

void UIBookActivityFloatWindow::OnFrame() {
    UIWindow::OnFrame();
    // Drag events set the raw pointer height, so a finger that leaves the band would take the
    // float along without this.
    if (m_offerDrag.dragging) KeepInBand(touchSceneNode);
    if (m_panelDrag.dragging) KeepInBand(touchAccumOnlineTimeObj);
    objAdFreePanel->UpdateAdFreeEntrance();
}

void UIBookActivityFloatWindow::OnDeactivated() {
    UIWindow::OnDeactivated();
    objAdFreePanel->PanelOnDisable();
}

// What others ask of the layer

void UIBookActivityFloatWindow::HideAllFloat() {
    // Switches off the body that carries the drag handle, not a single panel. `ResolveOverlap`
    // then treats the offer as taking no room.
    touchSceneNode->SetActive(false);
}

void UIBookActivityFloatWindow::ShowEffectObject() {
    for (const auto& node : listEffectObj) node->SetActive(true);
}

void UIBookActivityFloatWindow::HideEffectObject() {
    for (const auto& node : listEffectObj) node->SetActive(false);
}

void UIBookActivityFloatWindow::ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr) {
    m_UIHideOptionRewardPanel->ShowHideOptionReward(worldPos, awardStr);
}

void UIBookActivityFloatWindow::ShowStartedGiftEffect(Vec3 start, Vec3 end) {
    effStartPos = start;
    effEndPos = end;
    // The middle point stands at the start's x and the end's height: from (0, -400) to (300, 500)
    // it is (0, 500), which bends the path instead of running it straight.
    effMidPos = {start.x, end.y, end.z};
    objEffStart->SetLocalPosition(start);
    objEffTrailRoot->SetLocalPosition(start);
    objEffExpode->SetLocalPosition(end);
    // Two routines at once would move the same trail and switch off each other's nodes.
    m_giftEffect.Stop();
    m_giftEffect = StartRoutine(PlayGiftEffect());
}

// Runs in three stages: a flash at the start, the trail's flight and the burst at the end. The
// points and node positions must be set before it starts, as `ShowStartedGiftEffect` does.
Routine UIBookActivityFloatWindow::PlayGiftEffect() {
    objEffTrailRoot->SetActive(false);
    objEffStart->SetActive(true);
    objEffTrail->SetActive(true);
    objEffTrail2->SetActive(true);
    co_await Seconds(EffectFlash);
    // The trail's root stays off for the first flash and rests at the start for the second, before
    // it moves.
    objEffTrailRoot->SetActive(true);
    co_await Seconds(EffectFlash);
    for (int i = 0; i < EffectSteps; ++i) {
        // The cast keeps the fraction from being cut to 0 by integer division. It runs from 0 to
        // 34/35, about 0.97; the burst then marks the end point itself.
        objEffTrailRoot->SetLocalPosition(Util::ParaCurve(effStartPos, effMidPos, effEndPos, float(i) / EffectSteps));
        co_await Seconds(EffectStep);
    }
    objEffStart->SetActive(false);
    objEffTrail->SetActive(false);
    objEffTrail2->SetActive(false);
    objEffExpode->SetActive(true);
    co_await Seconds(EffectBurst);
    objEffExpode->SetActive(false);
}

} // namespace Zandrel
