#include "game/reader/BookReaderMgr.h"

#include "engine/assets/Assets.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/roles/layered/StaticRoleData.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptParserList.h"

namespace Zandrel {
namespace {

constexpr int LayeredRoles = 1;

Shared<DataOfficialBook> CurrentBook() {
    return BookData().GetBookDataById(UserData().m_iCurBookId, true);
}

} // namespace

REGISTER_COMPONENT(BookReaderMgr)

BookReaderMgr::BookReaderMgr()
    : storyResLoader(MakeShared<BookResLoader>()), staticRoleData(MakeShared<StaticRoleData>()) {
    storyData = MakeShared<StoryDataMgr>();
}

void BookReaderMgr::OnCreated() {
    SingletonObject::OnCreated();
    MakeCurrent();
}

void BookReaderMgr::OpenBook(const std::string& bookName) {
    if (const auto book = CurrentBook()) mBookId = book->m_iBigBookId;
    Log::Info("打开书名:{0}", bookName);
    storyResLoader = MakeShared<BookResLoader>();
    storyResLoader->SetProperty(bookName, {});
    LoadScriptTables(bookName);
    if (const auto roles = storyResLoader->LoadConfig("staticRole"); roles && IsStaticRoleBook())
        staticRoleData->Load(roles->text);
}

Shared<BookScriptCmdFrame> BookReaderMgr::StartParsing(int chapterId, const std::string& content) {
    const auto compiler = BookScriptParserList::Get();
    if (!compiler->ParseContent(mBookName, chapterId, content)) return {};
    storyData->Load(mBookName);
    return compiler->GetInitialFrame();
}

bool BookReaderMgr::IsOldStoryBook() const {
    return !configAvatarEnList.values().empty();
}

bool BookReaderMgr::IsStaticRoleBook() const {
    const auto book = CurrentBook();
    return book && book->m_iRoleResType == LayeredRoles;
}

bool BookReaderMgr::IsMainPlayer(std::string_view roleName) const {
    return mMainPlayerNames.Contains(Strings::ToLower(roleName));
}

void BookReaderMgr::AddMainPlayer(const std::string& roleName) {
    if (!mMainPlayerNames.Contains(roleName)) mMainPlayerNames.push_back(roleName);
    if (!IsPlayerChanged(roleName)) mPlayerChangedList.push_back(roleName);
}

void BookReaderMgr::RemoveMainPlayer(const std::string& roleName) {
    mMainPlayerNames.Remove(roleName);
    if (!IsPlayerChanged(roleName)) mPlayerChangedList.push_back(roleName);
}

bool BookReaderMgr::IsPlayerChanged(std::string_view roleName) const {
    return mPlayerChangedList.Contains(roleName);
}

void BookReaderMgr::RemovePlayerChanged(std::string_view roleName) {
    mPlayerChangedList.Remove(roleName);
}

} // namespace Zandrel
