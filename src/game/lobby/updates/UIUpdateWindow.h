#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class ScrollView;
class Toggle;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class BaseBanner;
class DataOfficialBook;
class ScrollRectEvent;
struct LobbySchedule;
struct WeeklyUpdateBook;

/// The books of the release schedule, on a page for every book and one for each weekday, Sunday first.
class UIUpdatePanel : public Component {
public:
    /// The key of the page with every book; the days are 0 Sunday to 6 Saturday.
    static constexpr int AllBooks = -1;
    static constexpr auto m_sCanNotChooseColor = "a9a7c1";
    static constexpr auto m_sTagNotChooseColor = "b6869e";
    static constexpr auto m_sTagChooseColor = "ffffff";

    /// Groups by day; the page of every book has each finished book and the first day of each updating one.
    static Dict<int, List<LobbySchedule>> ParseWeekly(const List<LobbySchedule>& schedule);

    void ShowPanel(const List<LobbySchedule>& schedule);
    /// The book at a position of the page shown.
    Shared<DataOfficialBook> GetBookInfo(int position, int& bookId, int& bigBookId) const;
    int ShownKey() const;
    bool IsTabEnabled(int key) const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTab(int key, bool on);
    void MoveLine(int tab);
    void ScrollToWeek(int key);
    void MoveToWeek(int position);
    void SetScrollToday();
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void AfterDrag();

    Ref<Node> weekToggleGroup, UpdateContent, coverBlueprint, bannerBlueprint, bg_NoUpdate, uITweenerLine;
    List<Ref<Node>> WeekScrolls, lines;
    List<Ref<Label>> dayTexts;
    Ref<ScrollRectEvent> UpdateScrollParent;
    FIELDS(UIUpdatePanel, weekToggleGroup, UpdateContent, coverBlueprint, bannerBlueprint, bg_NoUpdate, uITweenerLine,
           WeekScrolls, lines, dayTexts, UpdateScrollParent)

    Dict<int, List<LobbySchedule>> dicWeekly;
    List<int> m_listWeek;
    List<Ref<Node>> m_listGo;
    int m_iCurIndex = 0;
    float m_fScrollPos = 0;
    bool m_bMoveEnd = false;
};

/// The release schedule as a lobby page: it slides up over the home page, and down again when it closes.
class UIUpdateWindow : public UIWindow {
public:
    void ShowWindow(const std::string& title);
    /// As the lobby's tab: the schedule without the slide, and no back action of its own.
    void ShowAsTab();
    void Hide() override;
    void HandleEscape() override;
    void OnUpdatePanelClick();

    Ref<UIUpdatePanel> Panel() const { return m_Update; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void OnSlidIn();

    Ref<UIUpdatePanel> m_Update;
    Ref<Node> animContent, selfRect;
    Ref<Label> titleText;
    FIELDS(UIUpdateWindow, m_Update, animContent, selfRect, titleText)

    List<LobbySchedule> bookUpdateList;
    Dict<int, List<Shared<WeeklyUpdateBook>>> m_dicWeeklyUpdate;
    /// Where the slid parts rest; every slide goes to or from these, never by a relative step.
    Vec2 m_contentRest, m_selfRest;
    bool m_isTab = false;
};

} // namespace Zandrel
