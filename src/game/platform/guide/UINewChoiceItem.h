#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class RawImage;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
struct BookExposureData;
class UINewChoiceWindow;

/// One book of the first-book choice: its wide cover. One without a book stays empty and chooses none.
class UINewChoiceItem : public Component {
public:
    /// Looks the book up in the player's book data; 0 or an unknown id gives an empty banner.
    void SetBook(const Ref<UINewChoiceWindow>& window, int bigBookId, int position);
    void OnClickChoice();

    const Shared<DataOfficialBook>& Book() const { return m_bookInfo; }

protected:
    void OnCreated() override;

private:
    Ref<RawImage> imgBanner;
    Ref<Button> btnChoice;
    FIELDS(UINewChoiceItem, imgBanner, btnChoice)

    Ref<UINewChoiceWindow> m_window;
    Shared<DataOfficialBook> m_bookInfo;
    Shared<BookExposureData> m_exposureData;
};

} // namespace Zandrel
