#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookCoverType.h"

namespace Engine {
class Image;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class UIBookIcon;

struct BookExposureData;
class DataOfficialBook;
class UIBookEndingWindow;

/// A book recommended at the end of a story: its cover, name, slogan and score. A tap opens its details, paging
/// through the whole recommendation. Showing and tapping it are logged as the book's exposure.
class UIEndRecommendItem : public Component {
public:
    /// Loads the cover and texts again only for another book or kind of cover.
    void InitData(Ref<UIBookEndingWindow> window, int index, int bookId, EBookCoverType type, bool isFirstEndReading);
    void ShowFreeBadge(bool shown);
    void OnClickItem();
    void OnVisibleChange(bool visible);
    /// The record of the `index`-th book of the recommendation; empty when the books lack it.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;

    int m_iBookId = 0;
    Shared<DataOfficialBook> m_book;
    EBookCoverType m_type = EBookCoverType::Undefined;
    int m_iIndex = 0;
    bool m_bIsFirstEndReading = false;
    Shared<BookExposureData> m_BookExposureData;

private:
    void OnCreated() override;

    Ref<UIBookIcon> imgCover;
    Ref<Label> txtBookName, txtSummary, txtScore, txtDiamondCount;
    Ref<Node> btnDiamond, imgLockBg, imgFree;
    Ref<Image> imgBadgeDiamond;
    FIELDS(UIEndRecommendItem, imgCover, txtBookName, txtSummary, txtScore, txtDiamondCount, btnDiamond, imgLockBg,
           imgFree, imgBadgeDiamond)

    Ref<UIBookEndingWindow> m_Window;
};

} // namespace Zandrel
