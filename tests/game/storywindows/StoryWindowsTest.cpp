/*
 * Puts a player in the middle of one story by parsing hand-made user records in SetUp, which
 * ReadChapter relies on when it rewrites the parsed book's chapters and reading place.
 */
#include "game/storywindows/StoryWindowsTest.h"

#include "game/net/records/account/UserInfoRecords.h"
#include "game/support/InstalledContent.h"

namespace Zandrel {

void StoryWindowsTest::SetUp() {
    WindowTest::SetUp();
    InstallPackedContent();
    User().m_iUserID = 100;
    User().m_iCurBookId = English;
    UserInfoResDef res;
    BookBase base;
    base.BookName = "The Salt Letter";
    base.BookTags = "1#2";
    base.OpenDate = 1;
    base.Language = int(ELanguageType::EN);
    base.BigBookId = Story;
    base.olBookId = {English};
    base.OpenLanguages = {2};
    base.olChapterCount = {3};
    base.olFinishState = {1};
    res.bookList = {{.BookId = English, .bookKey = "key", .bookBase = MakeShared<BookBase>(base)}};
    res.readBookList = {{.bookId = Story, .curChapterId = 1}};
    // Renewing comes before the parsing, so that the books go into the renewed data.
    DataCenter::Get()->RenewForLogin();
    BookData().ParseUserBooks(res);
    BookData().ParseUserReading(res);
}

void StoryWindowsTest::ReadChapter(int order, bool finished) {
    const auto book = Book();
    book->m_iChapterCount = 3;
    book->m_iIsUpdate = finished ? EBookUpdateType::TheEnd : EBookUpdateType::Update;
    book->m_listChapter.clear();
    // Ids run from 1 like the order numbers, so one value, such as 2, serves as both below.
    for (int i = 1; i <= 3; ++i) book->m_listChapter.push_back(MakeShared<DataChapter>(DataChapter{.m_iId = i}));
    book->GetReadRecord()->m_iCurChapterId = order;
    book->GetReadRecord()->m_iCurChapterOrderNum = order;
}

} // namespace Zandrel
