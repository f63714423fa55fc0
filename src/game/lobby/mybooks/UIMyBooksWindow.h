#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class ScrollView;
class Toggle;
} // namespace Engine

namespace Zandrel {

class BaseBookBanner;
class CardCollection;
class UITweenerLine;
class GameEventArgs;
enum class EBookCoverType;

/// One of the player's lists as a grid that draws 18 more books each time it is pulled past its end, fetching first
/// the books that the client does not know.
class UIMyBooksListPanel : public Component {
public:
    static constexpr int pageNum = 18;
    static constexpr int Favourites = 0, History = 1;

    void InitPanel(int showType);
    void ShowPanel();
    void AskForGrids();
    void RefreshShow();
    void CheckMsgCallBack();
    int GetLoadCount() const;
    void MoveToTop();
    bool IsLoadFinish() const { return m_bLoadFinish; }

protected:
    void OnFrame() override;

private:
    void OnPageFailed(int page);
    const List<int>& BigBookIds() const;

    Ref<Node> content, bookCoverItem, uiProfileBookPlace;
    Ref<ScrollView> scroll;
    Ref<Label> placeText;
    FIELDS(UIMyBooksListPanel, content, bookCoverItem, uiProfileBookPlace, scroll, placeText)

    int m_iType = Favourites;
    int curPage = 1;
    List<Ref<BaseBookBanner>> bookItems;
    bool m_bLoading = false;
    bool m_bLoadFinish = false;
    /// The player data's own list, so that later shows see books added or removed.
    const List<int>* bigBookIds = nullptr;
    List<int> loadBookIds;
    bool m_bIsShow = false;
    /// A page failed: the grid waits to be let go and pulled again.
    bool m_waitForPull = false;
};

/// The player's favourites and reading history, each a grid of its own under a tab.
class UIMyBooksWindow : public UIPopupWindow {
public:
    /// `ContinueReading` opens the history, `Favorite` the favourites; any other keeps the last tab.
    void ShowWindow(EBookCoverType bookCoverType);
    void RefreshShow();
    void RefreshTips();
    void ShowPanel();
    void ChangeToggle();
    void OnClickFavortie();
    void OnClickHistory();
    void OnTopChange(int index);
    void BookFavoriteEvent(Ref<Object> sender, const GameEventArgs& args);
    void HandleEscape() override;

    Ref<UIMyBooksListPanel> Grid(int index) const { return index == 0 ? uiFavortieListPanel : uiHistoryListPanel; }
    int ShownTab() const { return m_iIndex; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<Label> txtFavorites, txtHistory;
    Ref<Node> imgFavoriteLine, imgHistoryLine;
    Ref<UITweenerLine> imageLine;
    Ref<Button> btnFavorites, btnHistory;
    /// Card 0 is the favourites grid, card 1 the history.
    Ref<CardCollection> cardCollection;
    Ref<UIMyBooksListPanel> uiFavortieListPanel, uiHistoryListPanel;
    FIELDS(UIMyBooksWindow, txtFavorites, txtHistory, imgFavoriteLine, imgHistoryLine, imageLine, btnFavorites,
           btnHistory, cardCollection, uiFavortieListPanel, uiHistoryListPanel)

    int m_iIndex = 0;
    bool m_bInit = false;
};

} // namespace Zandrel
