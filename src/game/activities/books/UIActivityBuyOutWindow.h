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

/// One book of an activity's carousel: its big cover with its title placed over it. A tap opens its details, paging
/// over the window's books; each showing is logged with the window's page.
class UIActivityCarouselItem : public Component {
public:
    void InitData(Shared<DataOfficialBook> book, int index);
    void OnClickItem();
    void OnVisibleChange(bool visible);
    /// The book at `index` of the window's list; its big book id reads 0.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;

protected:
    void OnCreated() override;
    /// The window's book ids, in carousel order.
    virtual List<int> WindowBooks() const = 0;
    virtual const char* ExposurePage() const = 0;
    virtual const char* OpenSource() const = 0;

    Shared<DataOfficialBook> m_book;

private:
    Ref<UIBookIcon> imgCoverBg;
    Ref<UIBookIcon> imgCoverTitle;
    FIELDS(UIActivityCarouselItem, imgCoverBg, imgCoverTitle)

    /// Places the title over the cover; on the title's node.
    Ref<UIBookTitlePos> uiBookTiltePos;
    int m_iIndex = 0;
    Shared<BookExposureData> bookExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

class UIActivityBuyOutItem : public UIActivityCarouselItem {
public:
    void InitData(Ref<UIActivityBuyOutWindow> window, Shared<DataOfficialBook> book, int index);

private:
    List<int> WindowBooks() const override;
    const char* ExposurePage() const override { return "UIActivityBuyOutWindow"; }
    const char* OpenSource() const override { return "Buyout"; }

    Ref<UIActivityBuyOutWindow> m_window;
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
