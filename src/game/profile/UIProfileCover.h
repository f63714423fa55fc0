#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookCoverType.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;
struct BookExposureData;

/// One book of a profile shelf: its cover, name and genres. Each time it comes into sight it logs where it was
/// seen, and a tap opens the book's details, paging over the shelf. A position without a known book hides the card.
class UIProfileCover : public Component {
public:
    /// The book whose big id stands at `index` of `bigBookIds`, in the player's language, else in English.
    void RefreshShow(int index, const List<int>& bigBookIds, EBookCoverType bookCoverType);
    void OnClickCover();
    void OnVisibleChange(bool visible);
    /// The details window's pages: the shelf's book at `index`, in the player's language only.
    static Shared<DataOfficialBook> GetBookInfo(const List<int>& bookIds, int index, int& bookId, int& bigBookId);

    const Shared<DataOfficialBook>& GetBook() const { return m_Book; }
    const Shared<BookExposureData>& GetExposure() const { return m_ExposureData; }

private:
    void OnCreated() override;

    Ref<UIBookIcon> CoverImg;
    Ref<Label> BookNameText, categoryText;
    FIELDS(UIProfileCover, CoverImg, BookNameText, categoryText)

    int m_iIndex = 0;
    EBookCoverType m_BookCoverType = EBookCoverType::Undefined;
    Shared<List<int>> m_BookIds;
    Shared<DataOfficialBook> m_Book;
    Shared<BookExposureData> m_ExposureData;
};

} // namespace Zandrel
