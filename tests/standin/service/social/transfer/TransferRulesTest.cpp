/*
 * Follows a request to merge an old account into the player's own, from the check of the source to
 * the review that moves it. The request goes by message and costs 20 diamonds; the review is run
 * by a control line that names the request's id and gives back 1 for a move or 2 for a refusal.
 * The player's records show the same numbers, with 0 while a request is open and 3 once it is
 * withdrawn. Wallets, comments, board entries, mail and the outfit picture are checked on the
 * player's side after a move.
 */
#include "engine/io/Encoding.h"
#include "standin/service/handlers/social/BoardStore.h"
#include "standin/service/handlers/social/CommentStore.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int MailList = 64;
constexpr int Check336 = 336;
constexpr int Records = 337;
constexpr int Apply = 338;
constexpr int Withdraw = 339;
constexpr int MyComments = 135;

/// The player of the test has 100 diamonds; "old" is an account of 10 login days with 240 diamonds and a mail.
class TransferRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player old nickName=Marlowe diamond=240 loginDays=10");
        Control("mail old awardStr=1,10");
        old = m_service->GetWorld().store.FindCredential(EChannel::Seed, "old")->userId;
    }
    // The first eight bytes are the PNG signature and the rest is no picture data. The requests
    // below are accepted with it, while text without such a beginning is refused.
    static std::string Photo() { return Base64::Encode(std::string("\x89PNG\r\n\x1A\n", 8) + "pixels"); }
    Json Ask(int fromId, const std::string& method, const std::string& note, const List<std::string>& photos,
             const std::string& conditions = {}) {
        std::string images;
        // Photos are quoted because they travel as strings, and an empty list is sent as [].
        for (const std::string& photo : photos) images += Concat(images.empty() ? "" : ",", "'", photo, "'");
        return Check(Apply,
                     Format("'fromId':{},'method':'{}','evidenceContent':'{}','evidenceImage':[{}]", fromId, method,
                            note, images),
                     conditions);
    }
    // The source's id is kept from the setup because the tests still name the account after a move
    // has removed it.
    int old = 0;
};

TEST_F(TransferRules, ARequestIsCheckedChargedOnceAndMovesTheAccountWhenApproved) {
    Check(Check336, "'fromUserId':99999", "code=128");
    Check(Check336, Format("'fromUserId':{}", m_player.userId), "code=129");
    Check(Check336, Format("'fromUserId':{}", old), "userName=Marlowe");

    const std::string note = "My old phone";
    // Rows that give no code expect 98, which is why that member has a default and stands last.
    // The limit for the description is 300 units: 301 letters are one too many, and 101 question
    // marks count three each, making 303. The doubled backslashes send a JSON escape, so the
    // forbidden characters appear only once the service has parsed the message.
    const struct {
        int fromId;
        const char* method;
        std::string note;
        List<std::string> photos;
        const char* why;
        int code = 98;
    } refused[] = {
        {old, "GOOGLE", note, {Photo()}, "both the id and the method"},
        {0, "", note, {Photo()}, "neither"},
        {0, "MYSPACE", note, {Photo()}, "an unknown method"},
        {99999, "", note, {Photo()}, "an unknown id", 128},
        {m_player.userId, "", note, {Photo()}, "the player's own id", 129},
        {old, "", "", {Photo()}, "no description"},
        {old, "", std::string(301, 'a'), {Photo()}, "301 units"},
        {old, "", std::string(101, '?'), {Photo()}, "a question mark counts three"},
        {old, "", "     ", {Photo()}, "only spaces"},
        {old, "", "My old \\u0007phone", {Photo()}, "a control character"},
        {old, "", "My old \\u202Ephone", {Photo()}, "a change of direction"},
        {old, "", note, {Photo(), Photo(), Photo(), Photo()}, "four photos"},
        {old, "", note, {}, "no photo"},
        {old, "", note, {Base64::Encode("not a picture")}, "not a picture"},
    };
    for (const auto& ask : refused) {
        SCOPED_TRACE(ask.why);
        Ask(ask.fromId, ask.method, ask.note, ask.photos, Concat("code=", ask.code));
    }
    Expect("user.diamond=100");

    // Exactly 300 units pass. The balance of 80 shows the single charge of 20, with nothing taken
    // for the refusals above.
    const int utrId = Ask(old, "", std::string(300, 'a'), {Photo()})["utrId"].AsInt();
    Expect("user.diamond=80");
    // While a request is open a second one is refused, and the check of its source answers 129,
    // the code also given for the player's own id. Neither costs anything, as the balance after
    // the move confirms.
    Ask(old, "", note, {Photo()}, "code=98");
    Check(Check336, Format("'fromUserId':{}", old), "code=129");
    Check(Records, "", Format("recordList.size=1 recordList.0.utrId={} recordList.0.processResult=0", utrId));

    Control("photo old");
    // The picture's path holds the account id, so the move has to bring it under the player's id
    // and leave nothing under the old one.
    const auto picture = [](int userId) {
        return Http::Fetch({Format("{}cover/wardrobe/{}_photo.png", Settings::Text("contentUrl"), userId)});
    };
    const std::string outfit = picture(old).body;
    ASSERT_FALSE(outfit.empty());
    EXPECT_EQ(Strings::Trim(Control(Concat("transfer ", utrId, " approve"))), "1");
    // The 80 diamonds left after the charge and the source's 240 make 320, and the source's name
    // replaces the player's.
    Expect("user.diamond=320 user.nickName=Marlowe");
    EXPECT_FALSE(m_service->GetWorld().store.FindAccount(old));
    // The outfit came with the account, and so did its picture.
    EXPECT_EQ(picture(m_player.userId).body, outfit);
    EXPECT_EQ(picture(old).status, 404);
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "mailList.size=1");
    Check(Records, "", "recordList.0.processResult=1");
    Check(Withdraw, Format("'utrId':{}", utrId), "code=98");
}

// Two full wallets moved into one stop at the largest count the wire carries instead of turning negative.
TEST_F(TransferRules, AMoveOfTwoFullWalletsStopsAtTheTop) {
    Control("player old diamond=2147483000 ticket=2147483000 rMoney=2147483000");
    Control("set user.diamond=2147483000 user.ticket=2147483000 user.rMoney=2147483000");
    // The charge leaves 2147482980 diamonds, and adding the source's 2147483000 makes 4294965980.
    // In 32 signed bits that would wrap to -1316, so the sum has to stop at 2147483647.
    const int utrId = Ask(old, "", "My old phone", {Photo()})["utrId"].AsInt();
    EXPECT_EQ(Strings::Trim(Control(Concat("transfer ", utrId, " approve"))), "1");
    Expect("user.diamond=2147483647 user.ticket=2147483647 user.rMoney=2147483647");
}

// The old account's comments and board go to the player, named as the player and listed among the player's own.
TEST_F(TransferRules, TheSourcesCommentsAndBoardComeAlong) {
    Database& sql = m_service->GetWorld().store.Sql();
    const auto id = [&](std::string_view line) { return Numbers::ParseInt(Strings::Trim(Control(line))).value_or(0); };
    const int comment = id("comment old 7 Lovely");
    // The first name writes and the second owns the board. One entry has the source as author and
    // the other has it as owner, so the move must rewrite both columns; afterwards both entries
    // stand on the player's board.
    const int post = id("board old user Hello");
    const int onOld = id("board user old Hi");
    const int utrId = Ask(old, "", "My old phone", {Photo()})["utrId"].AsInt();
    EXPECT_EQ(Strings::Trim(Control(Concat("transfer ", utrId, " approve"))), "1");

    EXPECT_EQ(CommentStore::Find(sql, comment)->author, m_player.userId);
    EXPECT_EQ(BoardStore::Find(sql, post)->author, m_player.userId);
    EXPECT_EQ(BoardStore::Find(sql, onOld)->owner, m_player.userId);
    EXPECT_EQ(BoardStore::CountOn(sql, m_player.userId), 2);
    Check(MyComments, "'type':2,'page':1,'count':10",
          Format("commentList.size=1 commentList.0.id={} commentList.0.userId={}", comment, m_player.userId));
}

TEST_F(TransferRules, OnlyTheOwnOpenRequestIsWithdrawnAndNothingIsGivenBack) {
    const int utrId = Ask(old, "", "My old phone", {Photo()})["utrId"].AsInt();
    // The next id belongs to no request of the player, and a refused withdrawal leaves the open
    // one as it was.
    Check(Withdraw, Format("'utrId':{}", utrId + 1), "code=98");
    Check(Withdraw, Format("'utrId':{}", utrId));
    Check(Withdraw, Format("'utrId':{}", utrId), "code=98");
    Expect("user.diamond=80");
    Check(Records, "", "recordList.0.processResult=3");
    // A withdrawn request can't be reviewed any more: the control line throws instead of giving a
    // result.
    EXPECT_ANY_THROW(Control(Concat("transfer ", utrId, " approve")));
}

TEST_F(TransferRules, TheReviewRefusesASourceOfTooFewLoginDays) {
    Control("set user:old.loginDays=2");
    // The request is accepted and charged in spite of the two login days, because they are judged
    // only at the review.
    const int utrId = Ask(old, "", "My old phone", {Photo()})["utrId"].AsInt();
    EXPECT_EQ(Strings::Trim(Control(Concat("transfer ", utrId, " approve"))), "2");
    const Json records = Check(Records, "", "recordList.0.processResult=2");
    // The evidence text is JSON inside a string, and after a refusal it also carries the number of
    // the reason.
    EXPECT_EQ(Json::Parse(records["recordList"][0]["evidenceContent"].AsString())["refuse"].AsInt(), 4);
    // A refusal moves nothing: the player stays at 80 without the charge back, and the source
    // keeps its 240.
    Expect("user.diamond=80 user:old.diamond=240");
}

} // namespace
} // namespace Zandrel::Service
