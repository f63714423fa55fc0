/*
 * Drives a service through numbered messages and compares its replies and stored accounts with
 * expected values. Check sends a message for m_player, Open asks for a chapter, Control changes
 * accounts, books, rules or the clock between messages, and Expect reads the stored state
 * afterwards. The steps of a test build on each other, because balances, purchases and the clock
 * carry over: a paid step that is added or moved changes the numbers expected below it. Those
 * numbers start from 100 diamonds and 2 tickets.
 */
#include "standin/SocialProof.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using ServiceRules = LocalServiceTest;

TEST_F(ServiceRules, OnlyTheRightPasswordAndTheLatestTokenGetIn) {
    Player other;
    EXPECT_EQ(other.SignIn("guest", "wrong")["code"].AsInt(), 103);
    Check(6, "", "newUser=1 firstLogin=1 keyTester= regCountry=US pushServer~127.0.0.1:");
    // A message that no handler answers.
    Check(9999, "", "code=98");

    // Signing in to the same account again issues a newer token, so the one m_player still holds
    // is outdated and its message 105 gets code 97.
    EXPECT_EQ(other.SignIn()["userId"].AsInt(), m_player.userId);
    Check(105, "", "code=97");
    Check(186, "");
    EXPECT_NE(Player().SignIn("stranger")["userId"].AsInt(), m_player.userId);
}

TEST_F(ServiceRules, ASocialIdentityBelongsToOneAccountAndPaysOnce) {
    // The token is derived from the id, so the two match; a made-up token is refused whatever id
    // it comes with.
    const auto google = [](std::string id) {
        return Format("'googleUserID':'{}','googleIdToken':'{}'", id, SocialProof(id));
    };
    Control("set config.bindAward=1,20");
    Check(180, "'openId':'me','openKey':'made-up'", "code=109");
    Check(3, "'loginChannel':7,'googleUserID':'me','googleIdToken':'made-up'", "code=112");
    Check(190, google("bound-player"), "code=111");
    Check(190, google("me"), "awardStr=1,20");
    // A second kind of identity can be bound to the same account, but the award is empty this
    // time, which leaves 100 + 20 = 120 diamonds.
    Check(189, Format("'appleUserID':'me','appleIdentityToken':'{}'", SocialProof("me")), "awardStr=");
    Check(3, "'loginChannel':7," + google("me"), Concat("openId=me userId=", m_player.userId));
    Expect("user.diamond=120");
}

TEST_F(ServiceRules, NoticesAndBookDescriptionsAreSentOnlyWhenTheyChanged) {
    const std::string notices = Format("'noticeKey':'{}'", Check(1, "", "same=0")["noticeKey"].AsString());
    Check(14, notices, "same=1");
    Control("set config.maintain.title=Repairs");
    Check(14, notices, "same=0 maintain.title=Repairs");

    const Json info = Check(6, "", "recommend292.topBanner=[7] bookList.0.bookBase.olBookId=[7,704]");
    // Sends back the key the service gave for book 7. While the key still matches, the reply
    // leaves out the description: bookKey is empty and bookBase is null.
    const std::string cached = Concat("'bookCacheIndex':{'7':'", info["bookList"][0]["bookKey"].AsString(), "'}");
    Check(6, cached, "bookList.0.bookKey= bookList.0.bookBase=null");
    // Leaving the book out empties the lobby's list, yet message 104 still answers for it. The
    // adult flag also changed the description, so the cached key no longer matches and bookBase is
    // sent again.
    Control("set book:tale.adult=true lobby.leftOut=[7]");
    Check(6, cached, "bookList.size=0");
    Check(104, "'bookId':7," + cached, "bookInfo.bookBase.IsAdult=1");
    Check(104, "'bookId':703", "code=98");
    Check(106, "'newLanguage':4");
    Check(6, "", "language=4 recommend292.topBanner=[704]");
}

TEST_F(ServiceRules, ANewPlayersFirstBooksAreNamedByBigBookIdInEveryLanguage) {
    // The game looks them up by big book id; the French edition is among the books described.
    Check(106, "'newLanguage':4");
    Control("set user.lastLoginTime=0 lobby.newUserBook=7 lobby.newUserChoices=[7,8,7]");
    Check(6, "",
          "newUser=1 newUserIntoBookId=7 newUserChooseBook.size=4 newUserChooseBook.0=7 newUserChooseBook.2=7 "
          "bookList.0.BookId=704");
}

TEST_F(ServiceRules, PagesFollowTheLobbysBlockAndHoldEachBookOnce) {
    Control("catalogue 30");
    // Starts from the ids in the lobby's own block, so a page that repeats one of them fails as
    // surely as two pages that share a book.
    List<int> seen = Check(515, "")["recommend292"]["youMayAlsoLike"].To<List<int>>();
    // Six pages of six have room for 36 ids, more than the 30 books, so the block and the pages
    // together must reach every book and then run out without repeating.
    for (int page = 1; page <= 6; ++page)
        for (const Json& id : ValuesAt(Check(76, Format("'page':{},'count':6", page)), "bookList.*.BookId")) {
            EXPECT_FALSE(seen.Contains(id.AsInt()));
            seen.push_back(id.AsInt());
        }
    EXPECT_EQ(seen.Count(), 30);
    // Two pages of 12 skip 24 of the 30 books, which leaves 6 for the third.
    Check(107, "'BookTag':3,'page':3,'count':12", "bookList.size=6");
    // The offset of this page is far beyond 32 bits; the answer must be an empty list, not a
    // wrapped offset that lands on real books.
    Check(108, "'orderType':5,'page':2147483647,'count':2147483647", "bookList.size=0");
    Check(221, "'bookName':'TALE 3','page':1,'count':9", "bookList.size=2 bookList.0.BookSource=1");

    // 704 and 7 are editions of one book: collecting the first uses up firstCollect for both, and
    // the list ends with one entry, kept under 7.
    Check(96, "'bookId':704", "firstCollect=1");
    Check(97, "'bookId':7");
    Check(96, "'bookId':7", "firstCollect=0");
    Expect("user.likeBookList.size=1 user.likeBookList.0.bookId=7");
}

TEST_F(ServiceRules, OnlyANewChapterCostsATicketAndTicketsComeBack) {
    Check(84, "'bookId':7,'page':1,'count':4", "chapterList.size=4 chapterList.0.Preface=Soon|B");
    const std::string script(TaleChapterOne);
    // The signature is the lower-case hex MD5 of the script followed by the scriptCheck setting,
    // in that order.
    EXPECT_EQ(Open(1, "same=0 sign=" + Hex::Lower(Crypto::Md5(script + Settings::Text("scriptCheck"))))["chapterScript"]
                  .AsString(),
              script);
    const int version = Open(2)["updateTime"].AsInt();
    // Sending the known updateTime back gets same=1 and no script. Opening chapter 2 again is also
    // free, so one of the two tickets is left for chapter 3.
    Open(2, "same=1 chapterScript=", Concat("'updateTime':", version));
    Expect("user.ticket=1");
    Open(3);
    Open(4, "code=98");
    Open(5, "code=98");
    // The refused chapters 4 and 5 must not move the reader on from chapter 3.
    Expect("user.ticket=0 user.books.7.curChapterId=3");

    // One ticket came back at the two-hour mark, and the remaining hour already counts toward the
    // next, hence now-1h. Nine days later the count still stops at 2.
    Control("clock +3h");
    Check(114, "", "LeftTicket=1 LastFreeTicketTime=now-1h");
    Control("clock +9d");
    Check(114, "", "LeftTicket=2");
}

TEST_F(ServiceRules, PassesFreeDaysAndVideosStandInForTickets) {
    // With no ticket and a single pass, the second use of the pass must fail, and chapter 2 can
    // open only through the pass, which no longer helps a day later.
    Control("set user.ticket=0 user.propList=[{'propId':101,'propNum':1}] rules.videoTicketsEachDay=1");
    Check(69, "'propId':101,'propNum':1,'bigBookId':7");
    Check(69, "'propId':101,'propNum':1,'bigBookId':7", "code=98");
    Open(2);
    Control("clock +1d");
    Open(3, "code=98");
    Open(3, "code=98", "'ticketType':1");
    // A video ticket is paid by a video that the ad network saw to its end.
    Control("set user.watches.0.source=videoTicket user.watches.0.times=now user.watches.0.finishedAt=now");
    Open(3, "", "'ticketType':1");
    Open(4, "code=98", "'ticketType':1");
    Control("set lobby.freeBooks=[7] rules.ticketFreeDays=[]");
    Open(4);
}

TEST_F(ServiceRules, ABuyOutCostsItsListedPrice) {
    Control("set book:7.buyoutPrices=[0,5,6,7]");
    Open(1, "", "'buyoutType':1");
    Open(2, "code=98");
    Open(2, "code=98", "'buyoutType':2,'buyoutPrice':1");
    // The price sent must equal the one the service works out: 1 is refused, 13 is taken, leaving
    // 87. Chapter 4 then opens as part of the buy-out, so both tickets remain.
    Open(2, "", "'buyoutType':2,'buyoutPrice':13");
    Open(4);
    Check(95, "'bookId':7,'chapterId':4");
    Expect("user.diamond=87 user.ticket=2 user.books.7.buyout.u.7=[1,2,3,4]");
}

TEST_F(ServiceRules, AnOptionIsPaidOnceAndOnlyIfSignedAndAffordable) {
    Control("set user.propList=[{'propId':102,'propNum':1}] book:7.optionItems={'1:gate_b':'key'}");
    Open(1, "choiced=0 BuyItemList=[]");
    Check(98, m_player.Choice(7, 1, "gate", 20), "payDiamond=20");
    Check(98, m_player.Choice(7, 1, "gate", 20), "payDiamond=0");
    // 80 diamonds are left after the gate, so 81 is the smallest price that cannot be paid.
    Check(98, m_player.Choice(7, 1, "tower", 81), "code=98");
    Check(98, m_player.Choice(7, 1, "well", -5), "code=98");
    // The price is changed after Choice has signed it, so the signature no longer fits.
    Check(98, Strings::Replace(m_player.Choice(7, 1, "well", 30), "'price':30", "'price':1"), "code=98");
    Check(98, m_player.Choice(7, 1, "well", 30) + ",'propId':102", "payDiamond=0");
    // The only item 102 went on the well. An order naming an item that is not held is refused, not
    // charged in diamonds, although 80 would cover the 30.
    Check(98, m_player.Choice(7, 1, "roof", 30) + ",'propId':102", "code=98");
    Check(101, "'bookId':7,'payItemId':'hat','price':5");
    Check(101, "'bookId':7,'payItemId':'cape','price':-5", "code=98");
    // The key comes from optionItems, which ties it to gate_b, and the hat was bought outright.
    // Only the gate and the hat cost diamonds: 100 - 20 - 5 = 75.
    Open(1, "choiced=1 BuyItemList=['gate_b','well_b'] payItemList=['key','hat']");
    Expect("user.diamond=75 user.propList=[]");
}

TEST_F(ServiceRules, AChoiceCostsWhatTheRulesMakeOfItsWrittenPriceAndNoOther) {
    struct Case {
        const char* terms;
        const char* block;
        const char* letter;
        int price;
        const char* reply;
        // Rows that leave this out check only that the balance is positive; the refused rows ask
        // for exactly 100, to show that nothing was taken.
        const char* account = "user.diamond>0";
    };
    constexpr const char* Vip = "user.MonthCardOver=now+3d user.discountModel=1";
    // The price sent is the written one, never the reduced one: under Vip 20 pays 14, but sending
    // 14 is refused. Discounts multiply, so Vip with a day pass pays 20 x 0.7 x 0.5 = 7 and uses
    // up one of the pass's discounts. The high and low prices act only when both are set, and
    // pcPrice replaces a price in 'l' by the one at the same place in 'p', as 20 by 15.
    const Case cases[] = {
        {"", "gate", "B", 20, "payDiamond=20"},
        {Vip, "gate", "B", 20, "payDiamond=14"},
        {Vip, "gate", "B", 14, "code=98", "user.diamond=100"},
        {"user.MonthCardOver=now+3d user.discountModel=0", "gate", "B", 20, "payDiamond=20"},
        {"user.MonthCardOver=now+3d user.discountModel=2 book:7.completedDaysAgo=15", "gate", "B", 20, "payDiamond=14"},
        {"user.MonthCardOver=now+3d user.discountModel=2 book:7.completedDaysAgo=13", "gate", "B", 20, "payDiamond=20"},
        {"user.choiceDayPassList=[{'bookId':7,'discountNum':3}] user.choiceDayPassList.0.expireDate=now+1d", "gate",
         "B", 20, "payDiamond=10"},
        {"user.MonthCardOver=now+3d user.discountModel=1 "
         "user.choiceDayPassList=[{'bookId':7,'discountNum':3}] user.choiceDayPassList.0.expireDate=now+1d",
         "gate", "B", 20, "payDiamond=7", "user.diamond=93 user.choiceDayPassList.0.discountNum=2"},
        {"user.choiceDayPassList=[{'bookId':7,'discountNum':3}] user.choiceDayPassList.0.expireDate=now-1", "gate", "B",
         20, "payDiamond=20"},
        {"user.choiceDayPassList=[{'bookId':7,'discountNum':0}] user.choiceDayPassList.0.expireDate=now+1d", "gate",
         "B", 20, "payDiamond=20"},
        {"book:7.highPrice=30 book:7.lowPrice=15", "hall", "B", 25, "payDiamond=30"},
        {"book:7.highPrice=30 book:7.lowPrice=15", "hall", "A", 10, "payDiamond=15"},
        {"book:7.highPrice=30 book:7.lowPrice=0", "hall", "A", 10, "payDiamond=10"},
        {"book:7.highPrice=0 book:7.lowPrice=15", "hall", "B", 25, "payDiamond=25"},
        {"book:7.highPrice=30 book:7.lowPrice=15", "gown", "B", 12, "payDiamond=12"},
        {"book:7.pcPrice={'l':[30,20,10],'p':[25,15,8]}", "gate", "B", 20, "payDiamond=15"},
        {"book:7.pcPrice={'l':[30,20,10],'p':[25]}", "gate", "B", 20, "payDiamond=25"},
        {"", "gate", "B", 0, "code=98", "user.diamond=100"},
        {"", "gate", "B", 1, "code=98", "user.diamond=100"},
        {"", "door", "B", 5, "code=98", "user.diamond=100"},
        {"", "attic", "B", 20, "code=98", "user.diamond=100"},
    };
    for (int i = 0; const Case& test : cases) {
        SCOPED_TRACE(Concat(test.terms, " ", test.block, " ", test.letter, " ", test.price));
        // A new account for each row, since an option bought in an earlier row would be free in
        // this one. The terms are set after the sign-in so that their user fields reach this
        // buyer.
        m_player.SignIn(Concat("buyer", i++));
        // Book settings outlive the account, so each row first clears what the previous one set.
        Control("set book:7.highPrice=0 book:7.lowPrice=0 book:7.pcPrice=null book:7.completedDaysAgo=20");
        if (*test.terms) Control(Concat("set ", test.terms));
        Open(1);
        Check(98, m_player.Choice(7, 1, test.block, test.price, test.letter), test.reply);
        Expect(test.account);
    }
}

TEST_F(ServiceRules, AnOptionBoughtBeforeWithItsItemOrByAnAllowedVideoIsFreeButNoOtherIs) {
    Open(1);
    Check(98, m_player.Choice(7, 1, "roof", 30), "payDiamond=30");
    Check(98, m_player.Choice(7, 1, "roof", 0), "payDiamond=0");
    Check(98, m_player.Choice(7, 1, "gate", 0), "code=98");
    Check(98, m_player.Choice(7, 1, "gate", 0) + ",'f':7", "code=98");
    Check(101, "'bookId':7,'payItemId':'Blue_Dress','price':5");
    Check(98, m_player.Choice(7, 1, "gown", 0), "payDiamond=0");
    Check(98, m_player.Choice(7, 1, "gown", 0, "A"), "code=98");
    // A video makes the choice free only when the book allows it, purchase 550 is absent and the
    // video has been waited out; the three refusals below each lack one of these.
    const std::string byVideo = m_player.Choice(7, 1, "gate", 0) + ",'videoChoice':1,'f':2";
    Check(98, byVideo, "code=98");
    Control("set book:7.allowVideoChoice=true user.infullJson={'550':1}");
    Check(98, byVideo, "code=98");
    Control("set user.infullJson={}");
    Check(98, byVideo, "code=98");
    // The forced video is waited out in the skip window when none can be played.
    Check(116, "'openSource':'VideoChoiceOption','bookId':0,'chapterId':0");
    Control("clock +15");
    Check(98, byVideo, "payDiamond=0");
    // The roof cost 30 and the dress 5; the rope came with the roof.
    Expect("user.diamond=65 user.books.7.payItems=['rope','Blue_Dress']");
}

TEST_F(ServiceRules, APieceOfTheFittingRoomCostsWhatTheGameDeductsForIt) {
    Open(1);
    Check(101, "'bookId':7,'payItemId':'gown','price':20");
    Expect("user.diamond=80");
    // The running card on a finished book lowers 20 to 14, so 80 becomes 66. The repeated purchase
    // is refused without a charge.
    Control("set user.MonthCardOver=now+3d book:7.editions.en.finished=true");
    Check(101, "'bookId':7,'payItemId':'cape','price':20");
    Expect("user.diamond=66");
    Check(101, "'bookId':7,'payItemId':'cape','price':20", "code=98");
    Expect("user.diamond=66");
}

TEST_F(ServiceRules, GiftsAndHiddenRewardsArePaidOnce) {
    Control(
        "set book:7.hiddenOptions=[{'task':1,'chapter':1,'option':'door_b','award':'1,3'}] book:7.hiddenReward=1,4 "
        "config.freeGiftAward=1,5 user.guide.gd=6");
    Open(1);
    Check(71, "'bigBookId':7", "code=98");
    Check(98, m_player.Choice(7, 1, "door", 0), "unlockTask=1 hideDiamondAwardStr=1,3");
    Check(98, m_player.Choice(7, 1, "door", 0), "unlockTask=0 hideDiamondAwardStr=");
    for (const auto& [id, fields] : {std::pair{71, "'bigBookId':7"}, {74, "'operateType':2"}, {513, ""}}) {
        Check(id, fields);
        Check(id, fields, "code=98");
    }
    // The hidden option, the hidden reward, the free gift and the guide add 3 + 4 + 5 + 6 to the
    // first 100.
    Expect("user.diamond=118 user.onetime=2 user.guide.gd=1");
}

TEST_F(ServiceRules, SavesFollowCompletionsAndRestartsAndAwardsArePaidTheFirstTime) {
    const auto save = [&](int chapter, std::string text) {
        Check(87, Format("'bookId':7,'chapterIdArray':[{}],'LocalSaveArray':['{}'],'progressPercentInter':'p'", chapter,
                         text));
    };
    Open(1);
    Check(93, "'bookId':7,'chapterId':1,'LocalSave':'end'", "chapterAwardStr=1,2 bookAwardStr=null");
    // Chapter 1 is already completed, so this late save must not replace the one stored at its
    // completion.
    save(1, "overtaken");
    Open(4, "localSave=end");
    const std::string longSave(20'000, 'x');
    save(4, longSave);
    Check(86, "'bookId':7", "localSave=" + longSave);
    // Message 95 drops the save made inside chapter 4, so the chapter starts again from the end of
    // chapter 1. Opening it again costs the second ticket.
    Check(95, "'bookId':7,'chapterId':4");
    Open(4, "localSave=end");
    Check(93, "'bookId':7,'chapterId':4", "bookAwardStr=1,10|102,1,72");
    Check(93, "'bookId':7,'chapterId':4", "chapterAwardStr=null bookAwardStr=null");
    // Restarting the book moves curChapterId back to 1 but keeps historyChapterId and the
    // completion time. The 114 diamonds are 100, 2 for each completed chapter and 10 for the book.
    Check(94, "'bookId':7");
    Check(6, "",
          "diamond=114 ticket=0 propList.0.expireTime=now+72h readBookList.0.curChapterId=1 "
          "readBookList.0.historyChapterId=4 readBookList.0.firstCompletedTime=now");
}

} // namespace
} // namespace Zandrel::Service
