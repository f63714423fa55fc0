/*
 * Drives a lobby card from its data to its picture, its log entries and its tap. SetPorperty
 * stores the data, works out a resource path and hands it to RefreshImg, which loads the file and
 * applies it in a callback. The path in resPath is the state that ties request and callback
 * together. InitBookExposureData needs the book to be set already, and it creates the record that
 * shows and clicks are logged with. BaseBookBanner finds the book by id and adds the texts that
 * depend on it.
 */
#include "game/lobby/banners/BaseBanner.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "game/activities/ActivityLogic.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/category/UICategoryWindow.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"
#include "game/widgets/text/TextExtension.h"

namespace Zandrel {

REGISTER_COMPONENT(BaseBanner)
REGISTER_COMPONENT(BaseBookBanner)

namespace {

constexpr auto BannerFolder = "lobby/banner/";
constexpr auto CategoryFolder = "lobby/misc/categoryIcon/";
constexpr std::string_view EnglishEnding = "_en";
constexpr int PicturePriority = 255;

/// The prefix of a book card's picture, by style; styles without one have none.
const char* PrefixOf(MoudleType type) {
    switch (type) {
        case MoudleType::Cover: return "book_";
        case MoudleType::Banner:
        case MoudleType::ShortBanner: return "information_";
        case MoudleType::MiniBanner: return "mini_banner_";
        // These three styles share one picture, so switching a card among them keeps the same
        // path.
        case MoudleType::MegaCover:
        case MoudleType::MiniCover:
        case MoudleType::MegaBanner: return "banner_";
        // A null prefix makes GetBookResName return an empty path, which leaves the card with its
        // template's picture.
        default: return nullptr;
    }
}

ELanguageType Language() {
    return UserData().m_curLanguage.value();
}

} // namespace

void BaseBanner::OnCreated() {
    // References the template filled in take precedence; the card's own node is searched only for
    // those left empty.
    if (!bannerImg) bannerImg = GetNode()->Get<RawImage>();
    if (!objVisibleCheck) objVisibleCheck = GetNode()->Get<ObjectVisibilityChecker>();
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &BaseBanner::OnVisibleChange);
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->onClick.Add(this, &BaseBanner::OnClickBanner);
    // Must be read before the first RefreshImg replaces the texture, as this is the picture that
    // later path changes put back.
    if (bannerImg) m_templatePicture = bannerImg->GetTexture();
}

void BaseBanner::SetPorperty(const std::string& name, MoudleType type, MoudleName moudle,
                             Shared<DataOfficialBook> bookData) {
    imgName = name;
    moudleType = type;
    moudleName = moudle;
    book = std::move(bookData);
    // Last, because GetShowImgRes reads the four members set above.
    RefreshImg(GetShowImgRes());
}

void BaseBanner::SetExtraParam(MoudleFunctionType functionType, int parma) {
    // Nothing is shown or loaded here; OnClickBanner reads both values on a tap when the card has
    // no book.
    moudleFunctionType = functionType;
    extendParma = parma;
}

void BaseBanner::SetBookProperty(Shared<DataOfficialBook> bookData, MoudleType type, MoudleName moudle,
                                 Shared<List<int>> ids) {
    // The image name is emptied, so the picture depends on the book alone. The id list can follow
    // afterwards, since choosing the picture doesn't use it.
    SetPorperty({}, type, moudle, std::move(bookData));
    bookIds = std::move(ids);
}

std::string BaseBanner::GetBookResName(MoudleType type) const {
    const char* prefix = PrefixOf(type);
    if (!book || !prefix) return {};
    const std::string& name = book->m_sGlobalName;
    // The language decides both the folder and the file ending. For a book named "Rose" as a mini
    // banner the file is "mini_banner_Rose" plus the ending, inside the language's folder under
    // "Books/Rose/cover/".
    const auto pathIn = [&](ELanguageType language) {
        return "Books/" + name + "/cover/" + DataCenter::GetLanguageFolderName(language, false) + prefix + name +
               DataCenter::GetLanguage2LastName(language, false);
    };
    std::string path = pathIn(Language());
    // A language that the content has no card of the book in shows the English one.
    if (Language() != ELanguageType::EN && !UIBookIcon::IsListed(path)) path = pathIn(ELanguageType::EN);
    // The name comes from the service.
    if (!UIBookIcon::IsPlainName(name) || !Files::StaysInside(path)) return {};
    return path;
}

std::string BaseBanner::GetShowImgRes() {
    // A book wins over the module name and the image name, so those are looked at only on cards
    // without one.
    if (book) return GetBookResName(moudleType);
    if (moudleName == MoudleName::Category) {
        if (imgName.empty() || !Files::StaysInside(imgName)) {
            Log::Warning("错误的category图片名");
            return {};
        }
        // Category icons have one path for all languages, unlike the banners below.
        return CategoryFolder + imgName;
    }
    if (!imgName.empty()) return GetBannerName();
    Log::Warning("请检查配置");
    return {};
}

std::string BaseBanner::GetBannerName() {
    if (imgName.empty() || !Files::StaysInside(imgName)) {
        Log::Warning("错误的banner图片名");
        return {};
    }
    const ELanguageType language = Language();
    if (language == ELanguageType::EN) return BannerFolder + imgName;
    // Configured names may carry the English ending. In another language "summer_en" is cut to
    // "summer", and the localized file is used if the lobby's file list has it; otherwise the
    // result is "lobby/banner/summer_en". A plain "summer" ends up the same way. The member itself
    // is shortened, which does no harm to a repeated call because the ending is added again.
    if (imgName.ends_with(EnglishEnding)) imgName.resize(imgName.size() - EnglishEnding.size());
    const std::string candidate = BannerFolder + DataCenter::GetLanguageFolderName(language, false) + imgName +
                                  DataCenter::GetLanguage2LastName(language, false);
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    const Ref<FileSystem> lobby = files ? files->lobbyFileSystem() : Ref<FileSystem>();
    if (lobby && lobby->IsFileExistInNetFileList(candidate)) return candidate;
    return BannerFolder + imgName + std::string(EnglishEnding);
}

void BaseBanner::RefreshImg(const std::string& path) {
    // The same path again leaves the current picture up while it reloads, which avoids a flash of
    // the template's picture.
    if (path != resPath && bannerImg) bannerImg->SetTexture(m_templatePicture);
    // Set before the load starts, because the callback compares its path with this one and drops
    // the result if they differ.
    resPath = path;
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    // Without a file system, as between scenes, the card keeps its template's picture.
    if (path.empty() || !files) return;
    const FileSystemMgr::OnFileDone done{this, [this, path] { OnImgloadCallBack(path); }};
    // Book pictures and lobby pictures are loaded through different calls, so whether the card has
    // a book must be settled before this point.
    book ? files->LoadFileFromDiskAB(path, done, PicturePriority)
         : files->LoadFileFromLobby(path, done, PicturePriority);
}

void BaseBanner::OnImgloadCallBack(const std::string& path) {
    // A later path has taken this one's place.
    if (path != resPath || !bannerImg) return;
    const Shared<Texture> texture = ResLoader::LoadTexture(path);
    // A file that can't be loaded as a texture leaves the picture that RefreshImg put in place.
    if (!texture) return;
    bannerImg->SetTexture(texture);
}

void BaseBanner::InitBookExposureData(const std::string& page, const std::string& module, int bookPos) {
    if (!book) return;
    // Created before the checker is made ready, since LogShow writes nothing without a record.
    bookExposureData = MakeShared<BookExposureData>(page, module, bookPos, book->m_iId);
    // Every card that shows a book logs its shows: one that its template gave no checker takes the one its list
    // added, or else one of its own, which leaves a list that is already scrolled where it is.
    if (!objVisibleCheck) {
        objVisibleCheck = GetNode()->Get<ObjectVisibilityChecker>();
        if (!objVisibleCheck) {
            objVisibleCheck = GetNode()->Add<ObjectVisibilityChecker>();
            objVisibleCheck->isResetPos = false;
        }
        // Reached only when the card had no checker until now. One found in OnCreated is
        // subscribed there, and after this line the member is set, so repeated calls don't add the
        // handler twice and a show is logged once.
        objVisibleCheck->OnVisibilityChangedEvent.Add(this, &BaseBanner::OnVisibleChange);
    }
    objVisibleCheck->SetReady(true);
}

void BaseBanner::OnVisibleChange(bool visible) {
    if (visible && book) BookCardLinks::LogShow(book->m_iId, bookExposureData);
}

Shared<DataOfficialBook> BaseBanner::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    if (!bookIds) return BookCardLinks::OfBook(book)(index, bookId, bigBookId);
    return BookCardLinks::OverIds(bookIds)(index, bookId, bigBookId);
}

BookCardLinks::GetBookInfo BaseBanner::GetBookInfo() const {
    // The list, not the card: a refresh of the page may destroy the card while the window pages.
    return bookIds ? BookCardLinks::OverIds(bookIds) : BookCardLinks::OfBook(book);
}

// A book takes the tap whatever function type is set; only cards without one go on to the category
// page or an activity. Other function types do nothing.
void BaseBanner::OnClickBanner() {
    if (book) {
        // The window opens at this book's place in the list: with ids 11, 12, 13 and book 12 it
        // gets index 1 of 3. Without a list it gets index 0 of 1.
        const int index = BookCardLinks::IndexIn(bookIds, book->m_iId);
        BookCardLinks::LogClick(book->m_iId, bookExposureData);
        BookCardLinks::OpenDetails(GetBookInfo(), bookIds ? bookIds->Count() : 1, index, realModelName,
                                   bookExposureData);
        return;
    }
    if (moudleFunctionType == MoudleFunctionType::Category) {
        if (const Ref<UICategoryWindow> window = UI::Get()->GetWindow<UICategoryWindow>())
            window->ShowWindow(extendParma);
        return;
    }
    if (moudleFunctionType == MoudleFunctionType::SystemActivity ||
        moudleFunctionType == MoudleFunctionType::CustemActivity) {
        const Ref<ActivityLogic> activity =
            LogicMgr::Get()->m_newLobbyLogic->GetActLogic(moudleFunctionType, extendParma);
        // The lobby logic may have no activity for this type and parameter, and then the tap has
        // no effect.
        if (activity) activity->OnClickItem({});
    }
}

void BaseBookBanner::InitBookInfo(int bookId, MoudleType type, MoudleName moudle, Shared<List<int>> ids) {
    // Looked up quietly, because a miss here is normal while the schedule can still supply the
    // book. If both miss, the warning is logged and the method returns before the card's data or
    // picture is touched.
    Shared<DataOfficialBook> found = DataCenter::Get()->m_dataCenterBook->GetBookDataById(bookId, true);
    if (!found) found = LogicMgr::Get()->m_newLobbyLogic->ParseScheduleBook(bookId);
    if (!found) return Log::Warning("错误的书籍信息，请查看 {}", bookId);
    SetBookInfo(std::move(found), type, moudle, std::move(ids));
}

void BaseBookBanner::SetBookInfo(Shared<DataOfficialBook> bookData, MoudleType type, MoudleName moudle,
                                 Shared<List<int>> ids) {
    SetBookProperty(bookData, type, moudle, std::move(ids));
    // Follows SetBookProperty because overrides read the stored book and module name as well as
    // the argument, as NormalCover does for its marks.
    RefreshExtraBookInfo(book);
}

void BaseBookBanner::SetExtraParam(MoudleFunctionType functionType, int parma) {
    // The base call stores the values the tap needs; the label is an addition for category cards,
    // which have no book to take a genre from.
    BaseBanner::SetExtraParam(functionType, parma);
    if (functionType == MoudleFunctionType::Category && categoryText)
        TextExtension::SetTextWithPerfectWidth(categoryText, LogicMgr::Get()->m_newLobbyLogic->GetBookTags(parma));
}

} // namespace Zandrel
