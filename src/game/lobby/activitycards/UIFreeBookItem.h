#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookCoverType.h"

namespace Engine {
class Image;
class Label;
class Slider;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ObjectVisibilityChecker;
class UIActivityFreeBookWindow;
class UIBookIcon;
struct BookExposureData;

/// One book of the ticket-free activity: cover, name, genre, how far the player is into its chapter, and the marks of
/// the book. The marks follow changes within a second; a tap opens the book's details, paging over the activity's
/// books.
class UIFreeBookItem : public Component {
public:
    static constexpr float RefreshSeconds = 1;

    /// Fills the card, unless it shows this book as this kind of cover already; the window is kept in any case.
    void InitData(Ref<UIActivityFreeBookWindow> window, int bookId, EBookCoverType bookCoverType, int priority,
                  int index, int tagIndex);
    void InitBookInfo();
    void RefreshShow();
    void RefreshRedPoint();
    void RefreshDayPass();
    void RefreshUnlockState();
    void OnClickBookGrid();
    /// The book at `index` of the window's ticket-free books, by its id.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    void OnVisibleChange(bool visible);

    const Shared<DataOfficialBook>& GetBook() const { return m_book; }
    float GetProgress() const;
    const Shared<BookExposureData>& GetExposure() const { return bookExposureData; }

private:
    void OnCreated() override;
    void OnFrame() override;
    int BookCount() const;

    Ref<UIBookIcon> imgCover;
    Ref<Image> imgTagSelect;
    Ref<Node> imgRedPoint, imgTask, imgDayPass, imgLockBg;
    Ref<Label> txtTag, txtBookName;
    Ref<Slider> sliProgressBar;
    FIELDS(UIFreeBookItem, imgCover, imgTagSelect, imgRedPoint, imgTask, imgDayPass, imgLockBg, txtTag, txtBookName,
           sliProgressBar)

    EBookCoverType m_type = EBookCoverType::Undefined;
    int m_iBookId = 0;
    int m_iPriority = 255;
    int m_iIndex = 0;
    int m_iTagIndex = 0;
    Shared<DataOfficialBook> m_book;
    float m_fDeltaTime = 0;
    Ref<UIActivityFreeBookWindow> m_Window;
    Shared<BookExposureData> bookExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

} // namespace Zandrel
