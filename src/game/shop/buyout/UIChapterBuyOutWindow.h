#pragma once

#include "game/ui/UIPopupWindow.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
struct BookExposureData;

/// A story sold by the chapter for diamonds: the next chapter, or the rest of the story at a discount, unlocked by
/// entering the story with the chosen purchase. Short of diamonds, the diamond offers or the shop.
class UIChapterBuyOutWindow : public UIPopupWindow, public IBalanceDisplay {
public:
    enum class EUnLockType { Chapter = 1, WholeBook = 2 };
    static constexpr std::string_view SELECTIMAGE = "chapter_btn_selected_roll", UNSELECTIMAGRE = "chapter_btn_roll";
    static constexpr int PopupId = 4002;

    void ShowWindow(Shared<DataOfficialBook> book, Shared<BookExposureData> exposureData, std::string openSource);
    void OnClickChapter();
    void OnClickBook();
    void OnClickUnlock();
    void OnClickDiamond();
    EUnLockType UnLockType() const { return m_iUnLockType; }
    /// The chapters from the one to unlock to the last that are still locked.
    int LockedChaptersLeft() const;
    /// The wallet changed while the offer is open: a top-up from its diamond button shows here.
    void RedrawBalances() override { RefreshDiamonds(); }

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    void Select(EUnLockType type);
    void Refresh();
    void RefreshDescription();
    void RefreshDiamonds();

    Ref<Button> imgChapter, imgBook, btnUnlock, btnDiamond;
    Ref<Image> imgChapterBg, imgBookBg;
    Ref<Label> txtDes, txtCOriginPrice, txtCCurrentPrice, txtBOriginPrice, txtBCurrentPrice, txtDiamond, txtSave;
    FIELDS(UIChapterBuyOutWindow, imgChapter, imgBook, btnUnlock, btnDiamond, imgChapterBg, imgBookBg, txtDes,
           txtCOriginPrice, txtCCurrentPrice, txtBOriginPrice, txtBCurrentPrice, txtDiamond, txtSave)

    Shared<DataOfficialBook> m_Book;
    EUnLockType m_iUnLockType = EUnLockType::Chapter;
    Shared<BookExposureData> m_exposureData;
    std::string m_OpenSource;
};

} // namespace Zandrel
