/*
 * Drives a window of banner rows spread over the tabs Offers, Events and Festival, with a carousel
 * page for each tab. A tab click moves the carousel, and the carousel's top-change event then
 * leads to ChangeToggle, which sets currentModule and updates tabs and rows. UpdateShow, run on
 * opening, on a tab change and about once a second, creates rows for new banners, updates the
 * front tab and the red points, and adds or removes the festival page. Rows are kept per tab for
 * ordering and display, and in two dictionaries, by activity logic and by gift id, to prevent
 * duplicates and to find a row to open.
 */
#include "game/activities/UIActivityWindow.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/ActivityLogic.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/centre/UIActivityGeneralGiftBanner.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/scrolling/DragEventScrollRect.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {
namespace {

constexpr float UpdateSeconds = 1;
constexpr float EnterSeconds = 0.33f;
constexpr float EnterShift = 0.75f;
constexpr float TabSeconds = 0.23f;
constexpr float LineFadeDelay = 0.3f;
constexpr float TwoTabWidth = 540, ThreeTabWidth = 360;
constexpr float DesignWidth = 1080, DesignHeight = 1920;
// The festival page is card 3 for SpawnRegister and "3" for GetCardByName, but index 2 for MoveTo
// and in Modules: cards are numbered from 1, tabs from 0.
constexpr int FestivalCard = 3;
constexpr auto FestivalCardName = "3";
constexpr auto FestivalClick = "events_festival";
// This is the tab order. The arrays in ChangeToggle and UpdateShow must follow it, since one index
// picks the module, toggle, label and parent node together.
constexpr EActivityModuleType Modules[] = {EActivityModuleType::Offers, EActivityModuleType::Events,
                                           EActivityModuleType::Festival};

DataCenterActivity& Banners() {
    return *DataCenter::Get()->m_dataCenterActivity;
}

// An empty reference means that the banner belongs to neither kind of activity, as with a general
// gift, so callers have to test the result.
Ref<ActivityLogic> LogicOf(const ActivityBanner& banner) {
    if (banner.funcType == int(EFuncType::SystemActivity))
        return LogicMgr::Get()->GetSystemActivityLogic(EActivityType(banner.funcId));
    if (banner.funcType == int(EFuncType::CustomActivity))
        return LogicMgr::Get()->GetCustomActivityLogic(ECustomActivity(banner.funcId));
    return {};
}

} // namespace

REGISTER_COMPONENT(UIActivityWindow)

void UIActivityWindow::OnCreated() {
    UIWindow::OnCreated();
    rectActivity = toggleActivity->GetNode();
    rectEvent = toggleEvent->GetNode();
    rectFestival = toggleFestival->GetNode();
    cardCollection->SpawnRegister(1, activityGroup->GetNode());
    cardCollection->SpawnRegister(2, eventGroup->GetNode());
    // Bound to the window, the listener goes with it.
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int index) { OnTopChange(index); });
    toggleActivity->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickActivity();
    });
    toggleEvent->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickEvent();
    });
    toggleFestival->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickFestival();
    });
    // The festival tab starts hidden and without a card; CheckFestivalModel brings in both once
    // there is a festival row to show.
    SetTabWidths(false);
    festivalGroup->GetNode()->SetActive(false);
    rectFestival->SetActive(false);

    // Added in tab order, because ChangeToggle sends the line to a tab by its index.
    for (const Ref<Node>& image : {imgActivityToggle, imgEventToggle, imgFestivalToggle}) uITweenerLine->Add(image);
    if (const Ref<Graphic> line = uITweenerLine->GetNode()->Get<Graphic>()) {
        line->SetAlpha(0);
        Tweens::Fade(line, 1, TabSeconds).Delay(LineFadeDelay);
    }
}

void UIActivityWindow::OnStarted() {
    UIWindow::OnStarted();
    // The larger ratio makes the background cover the screen, with some overhang on the other
    // axis: 1080 by 2400 gives 1 and 1.25, so the scale it already has is multiplied by 1.25.
    const float scale = std::max(UI::SCREEN_WIDTH / DesignWidth, UI::SCREEN_HEIGHT / DesignHeight);
    imgBg->SetLocalScale(imgBg->LocalScale() * scale);
}

void UIActivityWindow::SetTabWidths(bool withFestival) {
    // Either way the visible tabs fill the design width of 1080: two of 540 or three of 360.
    const float width = withFestival ? ThreeTabWidth : TwoTabWidth;
    rectActivity->SetWidth(width);
    rectEvent->SetWidth(width);
    if (withFestival) rectFestival->SetWidth(width);
}

void UIActivityWindow::ShowWindow() {
    Show();
    // Banners refreshed less than a day apart from the server's time are shown at once; older ones
    // are requested again first, while the window is already open.
    if (UtilTime::GetAbsDaysDifference(Banners().mRefreshTime, UtilTime::GetServerTime()) < 1) return OpenFunc();
    // The reply updates the banners and calls `OpenFunc`; a failure leaves what the centre had.
    HttpMsgReq::SendGetLobbyInfoControlReq();
}

void UIActivityWindow::OpenFunc() {
    if (!m_init) {
        const bool offers = Banners().CheckRedPoint(int(EActivityModuleType::Offers));
        const bool events = Banners().CheckRedPoint(int(EActivityModuleType::Events));
        // Events goes in front only if it alone has a red point; with both or neither, Offers
        // does.
        const int front = offers || !events ? 0 : 1;
        cardCollection->MoveTo(front, TabSeconds);
        // Called directly, so currentModule, the toggles and the rows are set even if the carousel
        // already stands on this page and has no change to report.
        ChangeToggle(front);
        m_init = true;
    }
    // The service names the festival by a text key; one that no table has keeps the tab's own title.
    if (!Banners().m_festivalName.empty())
        if (const std::string festival = Text(Banners().m_festivalName); !festival.empty())
            toggleFestivalLabel->SetText(festival);
    // Has to run before the steps below: RefreshShow, HasShowItem and StartAnimation all work on
    // the rows it creates.
    UpdateShow();
    RefreshShow();
    eventNoneFrame->SetActive(!HasShowItem(EActivityModuleType::Offers));
    activityNoneFrame->SetActive(!HasShowItem(EActivityModuleType::Events));
    festivalNoneFrame->SetActive(false);
    for (const Ref<Node>& content : {activityContent, eventContent, festivalContent})
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    StartAnimation();
}

void UIActivityWindow::OnFrame() {
    UIWindow::OnFrame();
    // Time beyond the full second is dropped at the reset, so the interval is slightly longer than
    // UpdateSeconds. The repeated pass lets rows appear for activities that start while the window
    // is open.
    m_fDeltaSecondTime += Time::Delta();
    if (m_fDeltaSecondTime < UpdateSeconds) return;
    m_fDeltaSecondTime = 0;
    UpdateShow();
}

void UIActivityWindow::OnClickActivity() {
    // Moves the carousel alone; currentModule and the rows follow when its change event reaches
    // ChangeToggle.
    cardCollection->MoveTo(0, TabSeconds);
}

void UIActivityWindow::OnClickEvent() {
    cardCollection->MoveTo(1, TabSeconds);
}

void UIActivityWindow::OnClickFestival() {
    cardCollection->MoveTo(2, TabSeconds);
}

void UIActivityWindow::OnTopChange(int index) {
    ChangeToggle(index);
}

void UIActivityWindow::ChangeToggle(int index) {
    // Guards the three-element arrays below, which an index outside 0 to 2 would overrun.
    if (index < 0 || index > 2) return;
    // Set before UpdateShow and RefreshShow, which both take their rows from currentModule.
    currentModule = Modules[index];
    const Ref<Toggle> toggles[] = {toggleActivity, toggleEvent, toggleFestival};
    const Ref<Label> labels[] = {toggleActivityLabel, toggleEventLabel, toggleFestivalLabel};
    for (int i = 0; i < 3; ++i) {
        // A change with notification would fire onValueChanged, whose listener calls MoveTo and
        // would start another round.
        toggles[i]->SetOnWithoutNotify(i == index);
        labels[i]->SetColor(Util::HexToColor(i == index ? SELECTFONTCOLOR : UNSELECTFONTCOLOR));
    }
    if (currentModule == EActivityModuleType::Festival) TATools::SendBtnClick(FestivalClick);
    uITweenerLine->JumpTo(index, TabSeconds);
    UpdateShow();
    RefreshShow();
}

void UIActivityWindow::UpdateShow() {
    bool created = false;
    const Ref<Node> parents[] = {activityContent, eventContent, festivalContent};
    // The call stands to the left of ||, so it runs for all three tabs. The other way round, one
    // new row would keep the remaining tabs from being filled in this pass.
    for (int i = 0; i < 3; ++i) created = RefreshBannerItem(Modules[i], parents[i]) || created;
    if (created) RefreshOrder();
    for (const auto& row : Rows(currentModule))
        if (IActivityComparator* shown = Comparator(row)) shown->UpdateShow();
    toggleActivityRedPoint->SetActive(Banners().CheckRedPoint(int(EActivityModuleType::Offers)));
    toggleEventRedPoint->SetActive(Banners().CheckRedPoint(int(EActivityModuleType::Events)));
    toggleFestivalRedPoint->SetActive(Banners().CheckRedPoint(int(EActivityModuleType::Festival)));
    // Comes last because it can lead back here: removing the festival card may bring another page
    // to the front, and OnTopChange and ChangeToggle then call UpdateShow again. By now the loop
    // over the rows is finished.
    CheckFestivalModel();
}

void UIActivityWindow::RefreshShow() {
    for (const auto& row : Rows(currentModule))
        if (IActivityComparator* shown = Comparator(row)) shown->RefreshShow();
}

void UIActivityWindow::RefreshGeneralGiftItems() {
    // Covers the gifts of the hidden tabs too, unlike RefreshShow, which stays with the front tab.
    for (const auto& [giftId, row] : activityGiftDic)
        if (row) row->RefreshShow();
}

// Adds the rows that are still absent and tells UpdateShow whether there were any, so that it
// sorts again. Existing rows are left alone, which makes repeated calls harmless; a module without
// a banner list gives false.
bool UIActivityWindow::RefreshBannerItem(EActivityModuleType moduleType, const Ref<Node>& parent) {
    const List<ActivityBanner>* banners = Banners().GetActivityList(int(moduleType));
    if (!banners) return false;
    bool created = false;
    for (const ActivityBanner& banner : *banners) {
        if (banner.funcType != int(EFuncType::SystemActivity) && banner.funcType != int(EFuncType::CustomActivity)) {
            created = AddGiftRow(banner.funcId, moduleType, parent) || created;
            continue;
        }
        const Ref<ActivityLogic> logic = LogicOf(banner);
        // A logic that is not shown yet is passed over without being recorded, so a later pass can
        // still give it a row. Banners that lead to the same logic share one row.
        if (!logic || activityItemDic.Contains(logic.Get()) || !logic->IsShow()) continue;
        const Ref<Node> node = profActivityItem->Clone(parent);
        node->SetActive(true);
        const Ref<UIActivityItem> row = node->Get<UIActivityItem>();
        row->Init(Ref<UIActivityWindow>(this), logic);
        activityItemDic.Set(logic.Get(), row);
        Rows(moduleType).push_back(row);
        created = true;
    }
    return created;
}

// A banner of any other function type names a general gift; without a gift of that id it makes no row.
bool UIActivityWindow::AddGiftRow(int giftId, EActivityModuleType moduleType, const Ref<Node>& parent) {
    // The dictionary spans the tabs, so a gift listed in two of them gets its row in the tab that
    // is filled first.
    if (activityGiftDic.Contains(giftId)) return false;
    const Shared<DataGeneralGift> gift = LogicMgr::Get()->m_GeneralGiftLogic->GetDataGeneralGift(giftId);
    // Nothing is recorded here, so the next pass tries this id again.
    if (!gift) return false;
    const Ref<Node> node = profGeneralGiftBanner->Clone(parent);
    node->SetActive(true);
    const Ref<UIActivityGeneralGiftBanner> row = node->Get<UIActivityGeneralGiftBanner>();
    row->InitBanner(gift);
    activityGiftDic.Set(giftId, row);
    Rows(moduleType).push_back(Ref<BaseBanner>(row.Get()));
    return true;
}

void UIActivityWindow::RefreshOrder() {
    List<Ref<BaseBanner>>& rows = Rows(currentModule);
    // Has to come first: the sort and the ReOrder loop dereference the result of Comparator
    // without a test.
    rows.RemoveIf([](const Ref<BaseBanner>& row) { return !Comparator(row); });
    // Being stable, the sort leaves rows that compare equal in their present order, so they do not
    // trade places when a new row arrives.
    std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
        return m_itemOrderComparer(*Comparator(a), *Comparator(b));
    });
    for (int i = 0; i < rows.Count(); ++i) Comparator(rows[i])->ReOrder(i);
}

// Rows stay in the list when their activity is no longer shown, so a filled list is not enough and
// each row is asked.
bool UIActivityWindow::HasShowItem(EActivityModuleType moduleType) {
    return Rows(moduleType).Any([](const Ref<BaseBanner>& row) {
        IActivityComparator* shown = Comparator(row);
        return shown && shown->IsShow();
    });
}

void UIActivityWindow::CheckFestivalModel() {
    const bool festival = HasShowItem(EActivityModuleType::Festival);
    const bool isCard = bool(cardCollection->GetCardByName(FestivalCardName));
    // Card and rows already agree. As this runs with each UpdateShow, the layout below changes
    // only when the festival comes or goes.
    if (isCard == festival) return;
    if (festival) {
        cardCollection->SpawnRegister(FestivalCard, festivalGroup->GetNode());
    } else {
        // The carousel turns to a remaining page when it loses the one in front, and says so.
        cardCollection->Remove(FestivalCardName);
        festivalGroup->GetNode()->SetActive(false);
    }
    SetTabWidths(festival);
    rectFestival->SetActive(festival);
}

void UIActivityWindow::StartAnimation() {
    const float spacings[] = {ani_banner_space_1, ani_banner_space_2, ani_banner_space_3, ani_banner_space_4,
                              ani_banner_space_5};
    const List<Ref<BaseBanner>>& rows = Rows(currentModule);
    for (int i = 0; i < rows.Count(); ++i) {
        if (!Comparator(rows[i])) continue;
        float wait = 0;
        // Adds up the gaps so that rows enter one after another: row 0 waits for the first gap,
        // row 2 for the first three. The index stops at the fifth gap, so rows from 4 on share one
        // wait and enter together.
        for (int k = 0; k <= std::min<int>(i, std::size(spacings) - 1); ++k) wait += spacings[k];
        const Ref<Node> content = Comparator(rows[i])->GetContent();
        const Ref<Group> fade = content->GetOrAdd<Group>();
        const Vec3 rest = content->LocalPosition();
        // Starts three quarters of its width to the right, at 750 for a width of 1000, and slides
        // to x 0 whatever x it had before. The fixed target lets a later opening start over from
        // any position.
        content->SetLocalPosition({content->Size().x * EnterShift, rest.y, rest.z});
        fade->SetAlpha(0);
        Tweens::MoveX(content, 0, EnterSeconds).Ease(EEase::OutQuad).Delay(wait);
        Tweens::Fade(fade, 1, EnterSeconds).Ease(EEase::InSine).Delay(wait);
    }
}

void UIActivityWindow::OpenActivityItem(EFuncType funcType, int funcId) {
    if (funcType == EFuncType::GeneralGift) {
        if (const Ref<UIActivityGeneralGiftBanner>* row = activityGiftDic.Find(funcId))
            if (*row) (*row)->OnClickItem();
        return;
    }
    // Builds a banner just to reuse the lookup in LogicOf. Without a logic or a row nothing
    // happens, so UpdateShow must have created the row before this call.
    const Ref<ActivityLogic> logic = LogicOf({.funcId = funcId, .funcType = int(funcType)});
    if (const Ref<UIActivityItem>* row = logic ? activityItemDic.Find(logic.Get()) : nullptr)
        if (*row) (*row)->OnClickItem();
}

List<Ref<BaseBanner>>& UIActivityWindow::Rows(EActivityModuleType moduleType) {
    // Makes an empty list at first use, so callers can loop over a tab that has no rows yet.
    return comparators.GetOrAdd(int(moduleType));
}

IActivityComparator* UIActivityWindow::Comparator(const Ref<BaseBanner>& row) {
    // Casts across from the banner base to the interface. The result is null for an empty
    // reference or a row that does not implement it, and it does not own the row.
    return row ? dynamic_cast<IActivityComparator*>(row.Get()) : nullptr;
}

} // namespace Zandrel
