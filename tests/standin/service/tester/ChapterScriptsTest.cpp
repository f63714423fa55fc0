#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using TesterRules = LocalServiceTest;

TEST_F(TesterRules, OnlyAnAccountMarkedAsATesterGetsAnEditionsScripts) {
    // The request's own marks count for nothing.
    Check(85, "'bookId':7,'Tester':true,'isAuto':1", "code=98 errorMsg~testers");
    Expect("user.diamond=100 user.ticket=2");

    Control("set user.tester=true");
    const Json reply =
        Check(85, "'bookId':7", "code=0 chapterList.0.id=1 chapterList.0.content~yard chapterList.1.content=en/2");
    const Json& chapters = reply["chapterList"];
    for (int i = 0; i < chapters.Count(); ++i) EXPECT_EQ(chapters[i]["id"].AsInt(), i + 1);
    Check(85, "'bookId':703", "code=98");
    Expect("user.diamond=100 user.ticket=2");
}

} // namespace
} // namespace Zandrel::Service
