#pragma once

#include "game/lobby/charts/TopCharts.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
class ScrollView;
class Toggle;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class NormalCover;
class UITweenerLine;

/// One chart in the chart window: covers, 10 a page. The all-time list asks the service for more as the player pulls
/// past its end, and asks again for a page that failed; the trending list is its first page alone.
class TopChartList : public Component {
public:
    static constexpr int PageNum = 10;
    /// The all-time chart's order on the service.
    static constexpr int AllTimeOrder = 5;

    /// The first time only, asks for the first page.
    void Show(ChartType type);
    int CoverCount() const { return bookItems.Count(); }
    int CurrentPage() const { return curPage; }
    bool IsLoading() const { return m_bLoading; }
    ChartType Type() const { return showType; }
    /// What a pull past the end does.
    void PullNextPage();

private:
    void OnCreated() override;
    void OnFrame() override;
    void AskForPage();
    void DrawPage();
    void OnPageFailed();

    Ref<Node> content;
    Ref<ScrollView> scroll;
    Ref<NormalCover> bookCoverItem;
    FIELDS(TopChartList, content, scroll, bookCoverItem)

    ChartType showType = ChartType::Trending;
    int curPage = 1;
    List<Shared<DataOfficialBook>> books;
    List<Ref<NormalCover>> bookItems;
    bool m_bLoading = false;
    bool init = false;
    /// A failed page waits for the next pull, not the next frame.
    bool m_waitForPull = false;
};

/// The two charts under two tabs, as a full page over the lobby.
class UITopChartWindow : public UIWindow {
public:
    void ShowWindow(const std::string& title);
    void Hide() override;
    void HandleEscape() override;
    void OnToggleClick(bool on, int tab);

    int ShownTab() const { return index; }
    Ref<TopChartList> PopularList() const { return Popular; }
    Ref<TopChartList> TrendingList() const { return Trending; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void SetUp();
    void SlideIn();

    Ref<Toggle> toggleAllTimePopular, toggleTrending;
    Ref<TopChartList> Popular, Trending;
    Ref<CardCollection> cardCollection;
    Ref<UITweenerLine> uITweenerLine;
    Ref<Label> rank1Text, rank2Text, titleText;
    Ref<Node> animContent, selfRect;
    FIELDS(UITopChartWindow, toggleAllTimePopular, toggleTrending, Popular, Trending, cardCollection, uITweenerLine,
           rank1Text, rank2Text, titleText, animContent, selfRect)

    int index = -1;
    bool isInit = false;
    /// Where the body rests; slides start from here, never from where the last one stopped.
    std::optional<float> m_restY;
};

/// Marks a cover of the chart window; it does nothing.
class UITopChartBookItem : public Component {};

} // namespace Zandrel
