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

/// One book of a profile shelf: its cover, name and genre. It logs when it is seen and opens the book's details,
/// paging over the shelf, when tapped. A position without a known book hides the card.
class UIProfileCover : public Component {
public:
    /// The book whose big id stands at `index` of `bigBookIds`, in the player's language, else in English.
    void RefreshShow(int index, const List<int>& bigBookIds, EBookCoverType bookCoverType);
    void OnClickCover();
    void OnVisibleChange(bool visible);

    const Shared<DataOfficialBook>& GetBook() const { return m_book; }

private:
    void OnCreated() override;

    Ref<UIBookIcon> imgCover;
    Ref<Label> txtBookName, txtGenre;
    FIELDS(UIProfileCover, imgCover, txtBookName, txtGenre)

    int m_iIndex = 0;
    EBookCoverType m_eBookCoverType = EBookCoverType::Undefined;
    Shared<List<int>> m_bigBookIds;
    Shared<DataOfficialBook> m_book;
    Shared<BookExposureData> m_exposure;
};

} // namespace Zandrel
