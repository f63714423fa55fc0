#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using FreeDayPassRules = LocalServiceTest;

// A new player who has opened a story is offered the finished ones not yet opened, and gets one of them once.
TEST_F(FreeDayPassRules, ANewPlayerGetsOneOfTheOfferedStoriesOnce) {
    Control("set user.loginDays=2 user.books.1.curChapterId=1");
    Check(117, "'firstReturnLobby':1", "bookList.size=1 bookList.0.BookId=7");
    Check(73, "'bigBookId':1", "code=98");
    Check(73, "'bigBookId':7", "bookId=7 expireDate=now+1d");
    Expect("user.fudpBookId=7 user.dayPassList.0.bookId=7 user.dayPassList.0.getSource=9");
    Check(73, "'bigBookId':7", "code=98");
    Check(117, "'firstReturnLobby':1", "code=98");
}

TEST_F(FreeDayPassRules, NoOfferBeforeAFirstStoryNorAfterTheFirstWeek) {
    Control("set user.loginDays=2");
    Check(117, "'firstReturnLobby':1", "code=98");
    Control("set user.loginDays=8 user.books.1.curChapterId=1");
    Check(117, "'firstReturnLobby':1", "code=98");
    Check(73, "'bigBookId':7", "code=98");
    Expect("user.fudpBookId=0 user.dayPassList.size=0");
}

} // namespace
} // namespace Zandrel::Service
