#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ObjectVisibilityChecker;
class TextScrollTool;
class UIBookIcon;
struct BookExposureData;

/// One found book: cover, name, readers, summary and tags. A tap opens its details.
class UIBookSearchGrid : public Component {
public:
    void SetBookUI(Shared<DataOfficialBook> book, int index, Shared<List<Shared<DataOfficialBook>>> bookInfos);
    void InitBaseInfo();
    void RefreshUnlockState();
    void RefreshShow();
    void CheckTitleAnim();
    void OnClickBook();
    /// The row logs a show entry each time it comes into view.
    void OnVisibleChange(bool visible);
    const Shared<DataOfficialBook>& Book() const { return m_book; }
    /// Made by the row's first show; a tap before it logs a click with no record of where the book was seen.
    const Shared<BookExposureData>& Exposure() const { return m_ExposureData; }

    int trimNum = 26;

protected:
    void OnCreated() override;

private:
    Ref<UIBookIcon> cover;
    /// Moves a title that is too long for its line along it.
    Ref<TextScrollTool> textScrollToop;
    Ref<Label> title, view, content, tags;
    Ref<Image> imgTagSelect;
    Ref<Node> imgTask, imgRedPoint, imgDayPass, imgLockBg;
    FIELDS(UIBookSearchGrid, cover, textScrollToop, title, view, content, tags, imgTagSelect, imgTask, imgRedPoint,
           imgDayPass, imgLockBg)

    Shared<DataOfficialBook> m_book;
    int m_iIndex = 0;
    Shared<List<Shared<DataOfficialBook>>> bookInfos;
    Shared<BookExposureData> m_ExposureData;
    Ref<ObjectVisibilityChecker> objVisibleCheck;
};

/// A book's thumbnail in the player's language, with the placeholder until it comes.
void ShowBookThumbnail(const Ref<UIBookIcon>& icon, const DataOfficialBook& book);

} // namespace Zandrel
