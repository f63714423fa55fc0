#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/banners/BookCardLinks.h"

namespace Engine {
class Label;
class RawImage;
class Texture;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ObjectVisibilityChecker;
enum class MoudleFunctionType;
enum class MoudleName;
enum class MoudleType;
enum class EBookLinkPage;
struct BookExposureData;

/// One card of a lobby list: a book, or an activity, category, function or gift that the module names. It loads its
/// picture, logs when it is seen and tapped, and on a tap opens the book's details, the category page or the activity.
///
/// A card that is given another picture path first gets its template's picture back, so that a card reused for
/// another book never keeps the last one's cover while the new one loads, or when it has none.
class BaseBanner : public Component {
public:
    virtual void SetPorperty(const std::string& imgName, MoudleType type, MoudleName name,
                             Shared<DataOfficialBook> book);
    virtual void SetExtraParam(MoudleFunctionType functionType, int parma);
    virtual void HideExtra() {}
    virtual void RefreshFinish() {}

    void SetBookProperty(Shared<DataOfficialBook> book, MoudleType type, MoudleName name, Shared<List<int>> ids);
    void SetOpenSource(const std::string& source) { realModelName = source; }
    /// On book cards only; arms the card's visibility checker.
    void InitBookExposureData(const std::string& page, const std::string& module, int bookPos);
    /// The details window's pager over `bookIds`, or the card's own book.
    BookCardLinks::GetBookInfo GetBookInfo() const;
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    /// The picture of a book card of that style; empty for styles without one.
    std::string GetBookResName(MoudleType type) const;
    void RefreshImg(const std::string& path);
    void OnClickBanner();
    void OnVisibleChange(bool visible);

    bool IsBookRes() const { return bool(book); }
    const Shared<DataOfficialBook>& GetBook() const { return book; }
    const Shared<BookExposureData>& GetExposure() const { return bookExposureData; }
    const Shared<List<int>>& GetBookIds() const { return bookIds; }
    const std::string& GetResPath() const { return resPath; }
    const std::string& GetOpenSource() const { return realModelName; }
    MoudleType GetMoudleType() const { return moudleType; }

protected:
    void OnCreated() override;
    std::string GetShowImgRes();
    std::string GetBannerName();

    OptionalRef<RawImage> bannerImg;
    /// By default the one on the card's node.
    OptionalRef<ObjectVisibilityChecker> objVisibleCheck;
    FIELDS(BaseBanner, bannerImg, objVisibleCheck)

    MoudleType moudleType{};
    MoudleName moudleName{};
    Shared<DataOfficialBook> book;
    std::string imgName;
    std::string resPath;
    MoudleFunctionType moudleFunctionType{};
    int extendParma = 0;
    Shared<BookExposureData> bookExposureData;
    Shared<List<int>> bookIds;
    std::string realModelName;
    std::string openSource;

private:
    void OnImgloadCallBack(const std::string& path);

    /// What the template showed, put back whenever the path changes.
    Shared<Texture> m_templatePicture;
};

/// A card that stands for a book: adds the genre and the book's tags.
class BaseBookBanner : public BaseBanner {
public:
    /// The book from the player's data, else from the release schedule; with neither the card stays empty.
    void InitBookInfo(int bookId, MoudleType type, MoudleName name, Shared<List<int>> ids);
    void SetBookInfo(Shared<DataOfficialBook> book, MoudleType type, MoudleName name, Shared<List<int>> ids);
    void SetExtraParam(MoudleFunctionType functionType, int parma) override;
    virtual void RefreshExtraBookInfo(const Shared<DataOfficialBook>& book) {}
    virtual void RefreshFree() {}

protected:
    OptionalRef<Label> categoryText;
    FIELDS(BaseBookBanner, categoryText)
};

} // namespace Zandrel
