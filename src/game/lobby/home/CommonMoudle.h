#pragma once

#include "game/lobby/home/BaseMoudle.h"

namespace Engine {
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class ActivityLogic;
enum class MoudleFunctionType;

/// Every configured module of the home page but the top banner, the charts and the feed: a custom list of books, the
/// release schedule, recommended for you, ticket free, categories, and rows of functions, activities or gifts. It draws
/// its entries in the style that its row names, each from that style's entry template.
class CommonMoudle : public BaseMoudle {
public:
    float GetHeight() override { return 0; }
    void Refresh() override;
    void ResizeContent() override;
    void ShowAnim() override;
    void HideAnim() override {}
    void OnClickMore();
    /// A book module's books, else the row's own ids; with `limit` no more than the row shows.
    List<int> GetExtendIds(bool limit) const;
    List<int> GetBookIds(bool limit) const;
    bool IsActOrGiftEnable(int id) const;
    Ref<ActivityLogic> GetActLogic(MoudleFunctionType type, int id) const;
    /// The countdown of a row whose show days hold today.
    void RefreshTime();
    int EntryCount() const { return m_entries.Count(); }
    bool IsMoreShown() const;

    // The container and the entry template of each style.
    Ref<Node> coverParent, bannerParent, shortBannerParent, miniBannerParent, megaCoverParent, miniCoverParent,
        megaBannerParent;
    Ref<Node> cover, banner, shortBanner, miniBanner, megaCover, miniCover, megaBanner;
    OptionalRef<Node> activityBannerItem, giftActivityBannerItem;
    /// The module's own rectangle, whose height follows its entries.
    Ref<Node> selfRect;
    Ref<Label> titleText, bannerTitleCommon;
    Ref<Button> moreBtnGo;
    Ref<Node> timeFreeGo;
    Ref<Label> timeText;
    Ref<Node> releaseGo;
    FIELDS(CommonMoudle, coverParent, bannerParent, shortBannerParent, miniBannerParent, megaCoverParent,
           miniCoverParent, megaBannerParent, cover, banner, shortBanner, miniBanner, megaCover, miniCover, megaBanner,
           activityBannerItem, giftActivityBannerItem, titleText, bannerTitleCommon, moreBtnGo, timeFreeGo, timeText,
           releaseGo)

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Style {
        Ref<Node> parent, entry;
    };
    Style StyleOf(MoudleType type) const;
    void FirstRefresh();
    void RefreshTitle();
    void RefreshMoreButton();
    void BuildEntries();
    void AddEntry(const Style& style, int id, int position, const Shared<List<int>>& ids);
    Routine ResizeLater();
    Routine ShowAnimLater();
    void ClearEntries();

    float topRectHeight = 0;
    bool isInit = false;
    bool m_hasTitle = true;
    Ref<Node> curBaseBannerParentRect;
    List<Ref<Node>> m_entries;
    int m_activityFrames = 0;
    /// The second of the service's clock that the countdown was last written for.
    int m_timeShownAt = 0;
};

} // namespace Zandrel
