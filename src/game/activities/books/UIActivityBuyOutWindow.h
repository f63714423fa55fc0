#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class DataOfficialBook;
class UIBookIcon;
class UIBookTitlePos;
class UIBuyOutLogic;
class ObjectVisibilityChecker;
class UIActivityBuyOutWindow;
struct BookExposureData;
struct DataCustomActivity;

/// One book of the buy-out carousel: its big cover with its title placed over it. A tap opens its details, paging
/// over the window's books.
class UIActivityBuyOutItem : public Component {
public:
    void InitData(Ref<UIActivityBuyOutWindow> window, Shared<DataOfficialBook> book, int index);
    void OnClickItem();
    void OnVisibleChange(bool visible);
    /// The book at `index` of the window's list; its big book id reads 0.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;

private:
    void OnCreated() override;

    Ref<UIBookIcon> imgCoverBg;
    Ref<UIBookIcon> imgCoverTitle;
    FIELDS(UIActivityBuyOutItem, imgCoverBg, imgCoverTitle)

    /// Places the title over the cover; on the title's node.
    Ref<UIBookTitlePos> uiBookTiltePos;
    Ref<UIActivityBuyOutWindow> m_window;
    Shared<DataOfficialBook> m_book;
    int m_iIndex = 0;
    Shared<BookExposureData> bookExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

/// The books of a buy-out activity on a carousel, with the time it has left. Its rules open once for each activity, at
/// the first showing after it began; the window closes itself the second after the activity stops.
class UIActivityBuyOutWindow : public UIPopupWindow {
public:
    void ShowWindow(Shared<DataCustomActivity> activity);
    /// Book ids, in carousel order.
    const List<int>& GetLoadBooks() const { return mBooks; }
    void OnClickRuleButton();
    void OnClickCloseButton();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;
    void RefreshTime();

    Ref<CardCollection> cardCollection;
    Ref<Label> txtLeftTime;
    Ref<Button> btnRule;
    FIELDS(UIActivityBuyOutWindow, cardCollection, txtLeftTime, btnRule)

    bool m_bIsFirst = true;
    Shared<DataCustomActivity> m_activity;
    List<Ref<UIActivityBuyOutItem>> m_items;
    float m_fDeltaTime = 0;
    Ref<UIBuyOutLogic> m_logic;
    List<int> mBooks;
};

} // namespace Zandrel
