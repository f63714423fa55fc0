#pragma once

#include "game/lobby/banners/BaseBanner.h"

namespace Zandrel {

/// Cards whose shape is all in their template.
class NormalBanner : public BaseBookBanner {};
class MegaBanner : public BaseBookBanner {};
class MegaCover : public BaseBookBanner {};
class MiniBanner : public BaseBookBanner {};

/// A wide card with the genre and the name; one without a book is only a picture.
class ShortBanner : public BaseBookBanner {
public:
    static constexpr float PictureOnlyHeight = 335;

    void RefreshExtraBookInfo(const Shared<DataOfficialBook>& book) override;
    void HideExtra() override;

private:
    OptionalRef<Label> bookNameText;
    FIELDS(ShortBanner, bookNameText)
};

/// A small card with the genre; the charts show a book on it with its banner picture.
class MiniCover : public BaseBookBanner {
public:
    void RefreshExtraBookInfo(const Shared<DataOfficialBook>& book) override;
    /// Hides the genre.
    void SetPorpertyMiniCover(Shared<DataOfficialBook> book);
};

/// A book cover with the genre, the name, and the marks of the release schedule, ticket-free and finished books.
class NormalCover : public BaseBookBanner {
public:
    void RefreshExtraBookInfo(const Shared<DataOfficialBook>& book) override;
    void RefreshFree() override;
    void RefreshFinish() override;
    void SetLoadBooks(Shared<List<int>> ids) { bookIds = std::move(ids); }

private:
    void OnCreated() override;
    void RefreshType();

    OptionalRef<Label> bookNameText;
    OptionalRef<Node> newGoSign, ticketFree, dayGO, finishGo;
    List<Ref<Node>> dayGoList;
    FIELDS(NormalCover, bookNameText, newGoSign, ticketFree, dayGO, finishGo, dayGoList)
};

} // namespace Zandrel
