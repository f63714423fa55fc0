#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class BaseMoudle;
class CustomScrollRect;
class TopBanner;
class YouMayAlsoLike;
struct ConfigLobbyMoudle;

/// The scrolling content of the home page: the modules that the home page model picks, in order, built from the
/// templates placed in it. The top banner is its own and is never copied. It keeps the pull-down limit, the header
/// card's parallax, and asks the feed for its next page near the bottom.
class UINewBookCaseWindow : public Component {
public:
    static constexpr float DownLimit = -530;
    static constexpr float ParallaxDivisor = 5;
    static constexpr float FeedPrefetch = -1500;
    static constexpr float BgExtra = 400;

    /// Builds the page the first time, and again when forced.
    void ShowWindow(bool forceInit);
    void RefreshModel();
    void Clear();
    Ref<Node> GetMoudleBlueprint(const std::string& moudleName) const;
    void RefreshTopBanner();
    void EnableTopBanner();
    void DisableTopBanner();
    void ShowMoudleAnim();
    void HideMoudleAnim();
    void ResetScroll();
    void OnClickCategory() { OpenCategories(); }
    /// The category shortcut: stops the banner and shows the category page at its first tag, unless it is shown.
    static void OpenCategories();
    void OnScrollChangeValue(Vec2 data);
    void LetterRefreshContentLayout();

    const List<Ref<BaseMoudle>>& Moudles() const { return moudleList; }
    Ref<CustomScrollRect> GetScroll() const { return scroll; }
    Ref<TopBanner> GetTopBanner() const { return myTopBanner; }
    bool IsScrolling() const { return isScrolling; }
    bool IsInit() const { return isInit; }

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    Routine RefreshContentLayout();

    Ref<Node> topBanner, topCharts, youMayAlsoLike;
    OptionalRef<Node> commonMoudle;
    Ref<Node> modelParent, cardTransform, bgRect;
    Ref<CustomScrollRect> scroll;
    FIELDS(UINewBookCaseWindow, topBanner, topCharts, youMayAlsoLike, commonMoudle, modelParent, cardTransform, bgRect,
           scroll)

    List<Ref<BaseMoudle>> moudleList;
    List<Ref<Node>> clearList;
    Ref<TopBanner> myTopBanner;
    float cardTransY = 0;
    bool isInit = false;
    bool isScrolling = false;
    Ref<YouMayAlsoLike> m_youMapAlsoLikeInstance;
};

} // namespace Zandrel
