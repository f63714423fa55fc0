#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class UIBookIcon;
class UISearchRecommendBookItem;
struct BookExposureData;

/// Five popular books, shown while the player has not searched.
class UISearchRecommendBook : public Component {
public:
    static constexpr int Shown = 5;
    /// Keeps what it shows when there are fewer than five.
    void Init();

private:
    List<Ref<UISearchRecommendBookItem>> recommendBookItems;
    FIELDS(UISearchRecommendBook, recommendBookItems)

    List<int> bookList;
    Shared<List<Shared<DataOfficialBook>>> bookInfos;
};

class UISearchRecommendBookItem : public Component {
public:
    void SetBookInfo(Shared<DataOfficialBook> book, int index, Shared<List<Shared<DataOfficialBook>>> bookInfos);
    void OnClick();
    void OnVisibleChange(bool visible);

protected:
    void OnCreated() override;

private:
    Ref<Button> btnItem;
    Ref<UIBookIcon> cover;
    Ref<Label> bookNameText;
    FIELDS(UISearchRecommendBookItem, btnItem, cover, bookNameText)

    Shared<DataOfficialBook> mBook;
    int m_iIndex = 0;
    Shared<List<Shared<DataOfficialBook>>> bookInfos;
    Shared<BookExposureData> m_ExposureData;
};

} // namespace Zandrel
