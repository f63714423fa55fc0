#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ObjectVisibilityChecker;
class UIActivityBookWindow;
class UIBookIcon;
struct BookExposureData;

/// One book of an activity's list: its information banner and name. A book the client lacks is asked for; the card
/// stays hidden until it has one. A tap opens the book's details, paging over the activity's books.
class UIActivityBookItem : public Component {
public:
    void Init(Ref<UIActivityBookWindow> win, Ref<UIActivityBookWindow> window, int bigBookId, int actType, int index);
    void RefreshShow();
    void GetBookCallBback(Shared<DataOfficialBook> dataOfficialBook);
    void OnClickItem();
    /// The edition in the player's language of the big book at `index` of the window's list; no English stand-in.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    void OnVisibleChange(bool visible);

    const Shared<DataOfficialBook>& GetBook() const { return m_officalBook; }
    const Shared<BookExposureData>& GetExposure() const { return bookExposureData; }

    int m_iBigBookId = 0;

private:
    void OnCreated() override;

    Ref<UIBookIcon> imgBanner;
    Ref<Label> txtNote;
    FIELDS(UIActivityBookItem, imgBanner, txtNote)

    Ref<UIActivityBookWindow> m_window, m_ActivityWindow;
    Shared<DataOfficialBook> m_officalBook;
    int m_iActiType = 0;
    int m_iIndex = 0;
    Shared<BookExposureData> bookExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

} // namespace Zandrel
