/*
 * Shows the release schedule as pages side by side, one of all books and one for each day that has
 * some, under a row of tabs. `ShowPanel` groups the entries, builds the cards and turns on the
 * first tab, whose handler scrolls to the page, moves the line and colours the texts. A drag
 * between pages also ends by turning a tab on, so it runs through `OnTab` too. A day's key is one
 * less than its tab's index, while `m_iCurIndex` is a position in the sorted `m_listWeek`. The
 * window opens as a sliding sub-page or, without a slide, as a tab.
 */
#include "game/lobby/updates/UIUpdateWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"

namespace Zandrel {
namespace {

constexpr float PageTime = 0.3f;
constexpr float LineTime = 0.23f;
/// Long enough for the tab row to have been laid out.
constexpr float LayoutWait = 0.05f;
constexpr float SlideInTime = 0.4f;
constexpr float SlideOutTime = 0.3f;
constexpr auto OpenSource = "ReleaseSchedule";

Color ColorOf(std::string_view hex) {
    Color color;
    ParseValue(Concat("#", hex), color);
    return color;
}

Ref<NewLobbyLogic> HomePage() {
    return LogicMgr::Get()->m_newLobbyLogic;
}

} // namespace

REGISTER_COMPONENT(UIUpdatePanel)
REGISTER_COMPONENT(UIUpdateWindow)

Dict<int, List<LobbySchedule>> UIUpdatePanel::ParseWeekly(const List<LobbySchedule>& schedule) {
    Dict<int, List<LobbySchedule>> weekly;
    // Set first, so that the page of all books exists even for an empty schedule. With book 7 on
    // days 2 and 4 and book 9 on day 2, day 2 gets 7 and 9, day 4 gets 7, and this list gets 7 and
    // 9, each once.
    weekly.Set(AllBooks, {});
    List<int> listed;
    for (const LobbySchedule& entry : schedule) {
        if (!weekly.Contains(entry.index)) weekly.Set(entry.index, {});
        weekly[entry.index].push_back(entry);
        if (entry.index == AllBooks || listed.Contains(entry.bookId)) continue;
        listed.push_back(entry.bookId);
        weekly[AllBooks].push_back(entry);
    }
    return weekly;
}

void UIUpdatePanel::OnCreated() {
    coverBlueprint->SetActive(false);
    bannerBlueprint->SetActive(false);
    const auto tabs = weekToggleGroup->GetAllInChildren<Toggle>(true);
    for (int k = 0; k < tabs.Count(); ++k) {
        const int key = k - 1;
        tabs[k]->onValueChanged.Add(this, [this, key](bool on) { OnTab(key, on); });
    }
    UpdateScrollParent->OnBeginDragEvt = {this, &UIUpdatePanel::OnBeginDrag};
    UpdateScrollParent->OnEndDragEvt = {this, &UIUpdatePanel::OnEndDrag};
}

void UIUpdatePanel::OnActivated() {
    SetScrollToday();
}

void UIUpdatePanel::OnDeactivated() {
    for (const auto& tab : weekToggleGroup->GetAllInChildren<Toggle>(true)) tab->SetOnWithoutNotify(false);
}

void UIUpdatePanel::ShowPanel(const List<LobbySchedule>& schedule) {
    for (const Ref<Node>& entry : m_listGo)
        if (entry) entry->Destroy();
    m_listGo.clear();
    dicWeekly = ParseWeekly(schedule);
    // Days without entries are not listed, so positions close up over them: with keys -1, 1 and 4,
    // day 4 is at position 2.
    m_listWeek = dicWeekly.Keys();
    std::sort(m_listWeek.begin(), m_listWeek.end());
    bg_NoUpdate->SetActive(false);

    const auto tabs = weekToggleGroup->GetAllInChildren<Toggle>(true);
    // The page index is the key plus one, so eight pages would end at key 6.
    for (int key = AllBooks; key <= WeekScrolls.Count() - 2; ++key) {
        const int page = key + 1;
        const List<LobbySchedule>* entries = dicWeekly.Find(key);
        if (!entries) {
            // A greyed day stays greyed while the window lives.
            if (page < tabs.Count()) tabs[page]->SetInteractable(false);
            if (page < dayTexts.Count()) dayTexts[page]->SetColor(ColorOf(m_sCanNotChooseColor));
            // Hidden, as `ScrollToWeek` spreads the scroll over the listed pages alone.
            WeekScrolls[page]->SetActive(false);
            continue;
        }
        const Ref<Node> content = WeekScrolls[page]->FindDescendant("Content");
        if (!content) continue;
        const auto ids = MakeShared<List<int>>();
        for (const LobbySchedule& entry : *entries) ids->push_back(entry.bookId);
        const Ref<Node> blueprint = key == AllBooks ? coverBlueprint : bannerBlueprint;
        for (int i = 0; i < entries->Count(); ++i) {
            const Ref<Node> made = blueprint->Clone(content);
            made->SetActive(true);
            const Ref<BaseBookBanner> card = made->GetInChildren<BaseBookBanner>(true);
            card->InitBookInfo((*entries)[i].bookId, key == AllBooks ? MoudleType::Cover : MoudleType::Banner,
                               MoudleName::ReleaseSchedule, ids);
            card->InitBookExposureData(EnumName(EBookLinkPage::UIUpdateWindow), Concat(key), i);
            card->SetOpenSource(OpenSource);
            card->RefreshFinish();
            m_listGo.push_back(made);
        }
    }
    // Last, because the tab handler reads `m_listWeek` and the tabs' enabled state set above.
    SetScrollToday();
}

Shared<DataOfficialBook> UIUpdatePanel::GetBookInfo(int position, int& bookId, int& bigBookId) const {
    const List<LobbySchedule>* entries = dicWeekly.Find(ShownKey());
    // The position counts within the page now shown; outside it the result is null and both
    // outputs are left untouched.
    if (!entries || position < 0 || position >= entries->Count()) return nullptr;
    bookId = (*entries)[position].bookId;
    bigBookId = 0;
    return BookData().GetBookDataById(bookId);
}

int UIUpdatePanel::ShownKey() const {
    // The index can outlive a longer schedule; past the end, the page of all books stands in.
    return m_iCurIndex < m_listWeek.Count() ? m_listWeek[m_iCurIndex] : AllBooks;
}

bool UIUpdatePanel::IsTabEnabled(int key) const {
    const auto tabs = weekToggleGroup->GetAllInChildren<Toggle>(true);
    return key + 1 < tabs.Count() && tabs[key + 1]->IsInteractableSelf();
}

// The schedule opens on the page of every book, whatever the day.
void UIUpdatePanel::SetScrollToday() {
    const auto tabs = weekToggleGroup->GetAllInChildren<Toggle>(true);
    // Cleared silently, so that turning the first tab on is a change, and reaches `OnTab`, even
    // when it was on before.
    for (const auto& tab : tabs) tab->SetOnWithoutNotify(false);
    if (!tabs.empty()) tabs[0]->SetOn(true);
}

void UIUpdatePanel::OnTab(int key, bool on) {
    if (!on) return;
    ScrollToWeek(key);
    const int tab = key + 1;
    // On the next frame, when the tabs have their places.
    Delay::After(LayoutWait, {this, [this, tab] { MoveLine(tab); }});
    for (int i = 0; i < dayTexts.Count(); ++i) {
        // A day without books keeps the grey that `ShowPanel` gave it.
        if (!IsTabEnabled(i - 1)) continue;
        dayTexts[i]->SetColor(ColorOf(i == tab ? m_sTagChooseColor : m_sTagNotChooseColor));
    }
}

void UIUpdatePanel::MoveLine(int tab) {
    if (tab >= lines.Count()) return;
    const Vec3 world = lines[tab]->Position();
    // The marker and the line may have different parents, so the place goes through world space;
    // only x is taken from it.
    const Vec2 there = uITweenerLine->Parent()->ToLocal({world.x, world.y});
    Tweens::Move(uITweenerLine, {there.x, uITweenerLine->LocalPosition().y, 0}, LineTime);
}

void UIUpdatePanel::ScrollToWeek(int key) {
    const int at = m_listWeek.IndexOf(key);
    if (at < 0) return;
    m_iCurIndex = at;
    // Runs from 0 at the first page to 1 at the last: the third of five is at 2 / 4 = 0.5. A
    // single page gives 0, without a division by zero.
    const float position = m_listWeek.Count() > 1 ? float(at) / float(m_listWeek.Count() - 1) : 0.f;
    Tweens::ScrollX(UpdateScrollParent, position, PageTime).Ease(EEase::OutSine);
}

void UIUpdatePanel::MoveToWeek(int position) {
    Tweens::Kill(UpdateScrollParent);
    const auto tabs = weekToggleGroup->GetAllInChildren<Toggle>(true);
    // Silent for the same reason as in `SetScrollToday`: a drag that settles on the current page
    // turns on the tab already on, and still has to scroll back.
    for (const auto& tab : tabs) tab->SetOnWithoutNotify(false);
    const int tab = m_listWeek[position] + 1;
    if (tab < tabs.Count()) tabs[tab]->SetOn(true);
}

void UIUpdatePanel::OnBeginDrag(const PointerEvent&) {
    m_fScrollPos = UpdateScrollParent->HorizontalPosition();
}

void UIUpdatePanel::OnEndDrag(const PointerEvent&) {
    m_bMoveEnd = true;
    Delay::After(0, {this, &UIUpdatePanel::AfterDrag});
}

void UIUpdatePanel::AfterDrag() {
    // Several drag ends before this runs lead to one page change: the first call takes the flag,
    // the others return.
    if (!std::exchange(m_bMoveEnd, false)) return;
    const float now = UpdateScrollParent->HorizontalPosition();
    if (now <= 0 || now >= 1) return;
    // Direction alone decides, however short the drag. With three pages, a drag from 0.5 to 0.6
    // goes to the last and one to 0.4 to the first; ending at 0.5 again settles on the same page.
    if (now > m_fScrollPos && m_iCurIndex + 1 < m_listWeek.Count()) return MoveToWeek(m_iCurIndex + 1);
    if (now < m_fScrollPos && m_iCurIndex > 0) return MoveToWeek(m_iCurIndex - 1);
    MoveToWeek(m_iCurIndex);
}

void UIUpdateWindow::OnCreated() {
    UIWindow::OnCreated();
    m_contentRest = animContent->AnchoredPosition();
    m_selfRest = selfRect->AnchoredPosition();
}

void UIUpdateWindow::ShowWindow(const std::string& title) {
    m_isTab = false;
    Show();
    if (const auto shell = UI::Get()->FindWindow<UILobbyWindow>())
        shell->HideBottomWithBackBtn({this, &UIUpdateWindow::Hide}, true, false, true);
    bookUpdateList = HomePage()->GetLobbySchedules();
    m_Update->ShowPanel(bookUpdateList);
    OnUpdatePanelClick();
    Tweens::Kill(animContent);
    animContent->SetAnchoredPosition(m_contentRest - Vec2{0, UI::SCREEN_HEIGHT});
    Tweens::Slide(animContent, m_contentRest, SlideInTime).OnComplete({this, &UIUpdateWindow::OnSlidIn});
    // Stops the closing slide of a window opened again at once, as its end would hide it.
    Tweens::Kill(selfRect);
    selfRect->SetAnchoredPosition(m_selfRest);
    titleText->SetLiteralText(title);
}

void UIUpdateWindow::ShowAsTab() {
    m_isTab = true;
    Show();
    // No back action and no slide here, but one left over from a sub-page opening must not go on
    // moving the nodes or hide the home page later.
    Tweens::Kill(animContent);
    Tweens::Kill(selfRect);
    animContent->SetAnchoredPosition(m_contentRest);
    selfRect->SetAnchoredPosition(m_selfRest);
    bookUpdateList = HomePage()->GetLobbySchedules();
    m_Update->ShowPanel(bookUpdateList);
    titleText->SetText("^text_update_title");
}

void UIUpdateWindow::OnSlidIn() {
    HomePage()->HideLobbyWindow();
}

void UIUpdateWindow::OnUpdatePanelClick() {
    // Both values are set before the red dots are refreshed, so that the refresh runs with the
    // schedule already marked as opened.
    UserData().m_iUpdateCount = 0;
    UserData().m_iFirstShowUpdateRedPoint = 1;
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
}

// A slide that is still coming in is stopped first, or its end would make the home page transparent after the close.
void UIUpdateWindow::Hide() {
    Tweens::Kill(animContent);
    animContent->SetAnchoredPosition(m_contentRest);
    HomePage()->ShowLobbyWindow();
    Tweens::Kill(selfRect);
    // The base `Hide` waits for the end of the slide, so the window stays up while it moves down.
    Tweens::Slide(selfRect, m_selfRest - Vec2{0, UI::SCREEN_HEIGHT}, SlideOutTime).OnComplete({this, [this] {
                                                                                                   UIWindow::Hide();
                                                                                               }});
    HomePage()->EnableTopBanner();
}

void UIUpdateWindow::HandleEscape() {
    // As a tab there is nothing to go back from.
    if (m_isTab) return;
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

void UIUpdateWindow::OnDeactivated() {
    UIWindow::OnDeactivated();
    // Without this, a closing slide cut short by deactivation could still reach its end and call
    // the base `Hide`.
    Tweens::Kill(selfRect);
}

} // namespace Zandrel
