#pragma once

#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/home/BaseMoudle.h"

namespace Engine {
class Button;
class Image;
class Label;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class MiniCover;
class ObjectVisibilityChecker;
class ScrollRectEvent;
class TopChartsItem;
struct BookExposureData;

enum class ChartType { AllTimePopular, Trending };
ENUM_NAMES(ChartType, AllTimePopular, Trending)

/// The home page's two charts, side by side on a strip of two pages that snaps to one of them: the first books of
/// each as ranked rows. Its banner opens the chart window.
class TopCharts : public BaseMoudle {
public:
    static constexpr auto PopularModule = "Top_Chart_All_Time_Popular";
    static constexpr auto TrendingModule = "Top_Chart_Trending";

    float GetHeight() override { return 0; }
    void Refresh() override { Init(); }
    void ResizeContent() override;
    void ShowAnim() override;
    void HideAnim() override {}

    void Init();
    void OnClickBanner();
    void OnClickMoudle() {}

    const List<Ref<TopChartsItem>>& PopularRows() const { return popularItemList; }
    const List<Ref<TopChartsItem>>& TrendingRows() const { return trendingItemList; }
    bool IsMoreShown() const;

protected:
    void OnCreated() override;

private:
    void FillStrip(const List<int>& chart, const char* module, const Ref<Node>& container,
                   List<Ref<TopChartsItem>>& rows);
    void OnDragBegin(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnDragEnd(const PointerEvent& event);

    Ref<TopChartsItem> topChartsBlueprint;
    Ref<Node> popularItemTransform, trendingItemTransform, btnMore, content;
    Ref<Label> titleText;
    Ref<ScrollRectEvent> scroller;
    FIELDS(TopCharts, topChartsBlueprint, popularItemTransform, trendingItemTransform, btnMore, content, titleText,
           scroller)

    List<Ref<TopChartsItem>> popularItemList, trendingItemList;
    Vec2 dragPos;
    bool isLeft = true;
};

/// One ranked row of a chart strip.
class TopChartsItem : public Component {
public:
    void Refersh(int bookId, int index, Shared<List<int>> ids, std::string module);
    void OnClickBanner();
    void OnVisibleChange(bool visible);
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    void Busy() { isFree = false; }
    void Free() { isFree = true; }
    bool IsFree() const { return isFree; }

    const Shared<DataOfficialBook>& GetBook() const { return book; }
    const Shared<BookExposureData>& GetExposure() const { return mExposureData; }
    int GetIndex() const { return index; }

private:
    void OnCreated() override;
    void Draw(Shared<DataOfficialBook> drawn);

    Ref<Image> rankImg, rankTextImg, rankTextNumImg;
    Ref<Label> bookNameText, bookCatgrayText;
    Ref<MiniCover> miniCoverBookIcon;
    OptionalRef<ObjectVisibilityChecker> objVisibleCheck;
    FIELDS(TopChartsItem, rankImg, rankTextImg, rankTextNumImg, bookNameText, bookCatgrayText, miniCoverBookIcon,
           objVisibleCheck)

    bool isFree = true;
    Shared<DataOfficialBook> book;
    int index = 0;
    Shared<List<int>> bookIds;
    Shared<BookExposureData> mExposureData;
    std::string mModule;
    /// Counts the binds, so that a book that arrives for an earlier one is not drawn.
    int m_binding = 0;
};

} // namespace Zandrel
