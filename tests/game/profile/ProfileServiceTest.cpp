/*
 * Sends the profile's messages to a local service and checks three things: the reply, the data the
 * client keeps and the values the service stores. Text commands passed to Control create players,
 * set stored fields, inject faults and state expectations, while Sent waits for a message and its
 * reply. Fields that the login has to deliver are set before SignIn. The command "forget" drops
 * the messages recorded so far, so that a later expectation cannot be met by an earlier message.
 * New accounts start with 100 diamonds, which the expected balances build on.
 */
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/card/UIProfileDetailWindow.h"
#include "game/profile/page/LoveItem.h"
#include "game/support/ServiceTest.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {
namespace {

/// The profile's messages against the local service, which decides every count and price.
class ProfileServiceTest : public ServiceTest {
protected:
    // Goes through the login in its fixed order: the user info request needs the user id from the
    // login reply, and the test may go on only when the login has reached GetUserInfo and message
    // 6 has been answered.
    void SignIn() {
        HttpMsgReq::SendLoginReq("profile-guest", "profile-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Sent("6 code=0");
        RunFrames(3);
    }
    /// Waits for the reply to be handled too, so that the next locked request may go.
    void Sent(const std::string& expectation) {
        Control("expect sent " + expectation);
        RunFrames(3);
    }
    static PlayerInfoLogic& Info() { return *LogicMgr::Get()->m_PlayerInfoLogic; }
    // Asks for the player's data again by way of opening the page. Earlier messages are forgotten
    // first, so the reply waited for belongs to this request.
    void Refresh() {
        Control("forget");
        LogicMgr::Get()->m_ProfileLogic->ShowProfileWindow({});
        Sent("551 code=0");
        RunFrames(3);
    }
    // Waits for the reply whatever its code, because refused names come through here as well. The
    // caller checks the code afterwards, and the forgetting leaves this one rename to match.
    void Rename(const std::string& name, int price) {
        Control("forget");
        HttpMsgReq::SendEditNickNameReq(name, price, {});
        Sent("520");
        RunFrames(3);
    }
};

// The page opens only once the service has answered the refresh; the action given runs once, before the page.
TEST_F(ProfileServiceTest, LeadingToTheProfileSwitchesTheTabAndRunsTheActionOnceAsThePageOpens) {
    SignIn();
    // The lobby window has to be up, since leading to the profile switches its bottom tab.
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    const auto lobby = UI::Get()->FindWindow<UILobbyWindow>();
    Control("forget");
    int ran = 0;
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyProfile({Owner::None(), [&] { ++ran; }});
    EXPECT_EQ(ran, 0) << "not before the service has answered";
    Sent("551 count 1");
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UIProfileWindow>(); }));
    EXPECT_EQ(lobby->GetBottomIndex(), ELobbyBottomBtnType::Profile);
    EXPECT_EQ(ran, 1);
    // Leaving the tab and coming back asks the service a second time, but the action belonged to
    // the first opening and must not be kept.
    lobby->OnClickBottomBtn(ELobbyBottomBtnType::BookShelf, false);
    lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, false);
    Sent("551 count 2");
    EXPECT_EQ(ran, 1) << "a later visit by the tab runs nothing";
    TakeErrors();
}

TEST_F(ProfileServiceTest, TodaysLikesPayTheirDiamondsOnce) {
    SignIn();
    // Three players like the user today. A fourth is created without a like, and the like command
    // then dates theirs one day back, so today's count is 3 while the total is 4.
    Control("players 3 like");
    const std::string yesterday = Control("players 1");
    Control(Format("like {} user 1", Strings::Trim(yesterday)));
    Refresh();
    EXPECT_EQ(Info().GetTodayLikeCount(), 3);
    EXPECT_EQ(Info().GetPlayerInfoData().likeCount, 4);
    EXPECT_EQ(Info().GetNewestLikeUser().Count(), 3);
    EXPECT_TRUE(Info().HasLikeReward());

    HttpMsgReq::SendGetUserLikeReward();
    // Each of today's likes pays one diamond, so the balance goes from 100 to 103. The like from
    // yesterday pays nothing.
    Sent("549 reply.reward=1,3 reply.todayLikeDiamond=3");
    Control("expect user.diamond=103");
    Control("forget");
    // The second request will be refused, and the refusal is told in a window, so a scene with its
    // UI must be running first.
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    HttpMsgReq::SendGetUserLikeReward();
    // Today's three likes are already paid for. The service answers with code 210 and the balance
    // stays at 103.
    Sent("549 reply.code=210 reply.todayLikeCount=3");
    Control("expect user.diamond=103");
    // The refusal is told in the player's words.
    const Ref<UIAlertWindow> alert = UI::Get()->GetWindow<UIAlertWindow>();
    ASSERT_TRUE(alert->IsVisible());
    const auto shown = [&](std::string_view id) { return alert->GetNode()->FindDescendant(id)->Get<Label>()->Text(); };
    EXPECT_EQ(shown("labTitle"), Text("^text_tips_title"));
    EXPECT_EQ(shown("labTips"), Text("^text_wardrobe_save_photo_fail_title"));
    alert->OnClickConfirmBtn();
    ASSERT_TRUE(RunUntil([&] { return !alert->IsVisible(); }));
    EXPECT_FALSE(Info().HasLikeReward());
}

TEST_F(ProfileServiceTest, ALikeCountsOnceADayAndOnlyForAnotherPlayer) {
    SignIn();
    // Control answers in text, here the new player's id. An answer that is not a number becomes 0.
    const int other = Numbers::ParseInt(Strings::Trim(Control("players 1"))).value_or(0);
    for (int i = 0; i < 2; ++i) {
        HttpMsgReq::SendGivesALike(other, {});
        // The repeated like is answered with code 0 as well, but it is not counted: the likeCount
        // read below is 1.
        Sent(Format("548 likeId={} code=0 count {}", other, i + 1));
    }
    HttpMsgReq::SendGetPlayerInfo(other);
    Sent("535 reply.playerInfo.likeCount=1 reply.playerInfo.isLikeUser=1 reply.playerInfo.relation=0");
    Control("forget");
    // A like for oneself is refused with the same code as one for an id that nobody has.
    HttpMsgReq::SendGivesALike(User().m_iUserID, {});
    Sent("548 reply.code=98");
    HttpMsgReq::SendGivesALike(999999, {});
    Sent("548 likeId=999999 reply.code=98");
}

TEST_F(ProfileServiceTest, AnUnknownPlayersCardIsThePlaceholder) {
    SignIn();
    HttpMsgReq::SendGetPlayerInfo(424242);
    Sent("535 reply.playerInfo.exist=0");
    ASSERT_TRUE(RunUntil([] { return bool(LogicMgr::Get()->m_ProfileLogic->curPlayerInfo); }));
    const PlayerInfo& card = *LogicMgr::Get()->m_ProfileLogic->curPlayerInfo;
    // The placeholder does not carry the id that was asked for, yet it has a name to show.
    EXPECT_EQ(card.userId, 0);
    EXPECT_EQ(card.headIcon, -1);
    EXPECT_NE(card.nickName, "");
}

// Another player's card stands them in the outfit they saved last, on its figure; one who never saved wears none.
TEST_F(ProfileServiceTest, AnotherPlayersCardCarriesTheirSavedOutfit) {
    SignIn();
    const auto idOf = [&](const std::string& control) {
        return Numbers::ParseInt(Strings::Trim(Control(control))).value_or(0);
    };
    // This player has saved an outfit for both figures, with the male one current. The reply must
    // pick that figure and its list, not the female one.
    const int dressed = idOf(
        "player tam wardrobe.current=male \"wardrobe.outfits.female='[100002]'\" "
        "\"wardrobe.outfits.male='[200002,200041]'\"");
    const int plain = idOf("player una");
    HttpMsgReq::SendGetPlayerInfo(dressed);
    Sent("535 reply.playerInfo.wardrobeName=male reply.playerInfo.itemList=[200002,200041]");
    Control("forget");
    HttpMsgReq::SendGetPlayerInfo(plain);
    Sent("535 reply.playerInfo.itemList.size=0");
    TakeErrors();
}

TEST_F(ProfileServiceTest, FollowsAreCountedFromTheirRowsAndSeenFromBothSides) {
    SignIn();
    // The two new players both follow the user, and their ids come back one to a line.
    const List<std::string> ids = Strings::SplitNonEmpty(Control("players 2 follow"), '\n');
    HttpMsgReq::SendFriendFollowReq(Numbers::ParseInt(ids[0]).value_or(0), {});
    Sent("224 code=0");
    // The second argument picks the list: 2 asks for the followers and 1 for those the user
    // follows.
    HttpMsgReq::SendFirendGetListReq(0, 2, 1, 20, {});
    Sent("226 reply.fan=2 reply.follow=1 reply.userList.size=2");
    // Following the first player back makes the relation mutual, which is 3.
    Sent(Format("226 reply.userList.*.relation=3 reply.userList.*.userId={}", ids[0]));
    Control("forget");
    HttpMsgReq::SendFriendCancelFollowReq(Numbers::ParseInt(ids[0]).value_or(0), {});
    Sent("225 code=0");
    HttpMsgReq::SendFirendGetListReq(0, 1, 1, 20, {});
    Sent("226 reply.follow=0 reply.userList.size=0");
    Refresh();
    // Cancelling the follow removes the user's own row and leaves both followers in place.
    EXPECT_EQ(Info().GetPlayerInfoData().fan, 2);
    EXPECT_EQ(Info().GetPlayerInfoData().follower, 0);
}

TEST_F(ProfileServiceTest, TheFirstRenameIsFreeAndLaterOnesCostTheTablesPrice) {
    SignIn();
    // The price sent has to match what the service expects at that point: 0 for the first rename
    // and 20 after it. Refused names do not use up the free one, which is why "Rowan Vale" still
    // goes through at 0 after three refusals.
    struct Case {
        const char* name;
        int price;
        const char* expected;
    } cases[] = {
        {"Zoë<b>", 0, "code=98"},         // not a character of a name
        {"Ro  wan", 0, "code=98"},        // two spaces
        {"Rowan Vale", 20, "code=98"},    // the first is free, and no other price will do
        {"  Rowan Vale  ", 0, "code=0"},  // trimmed
        {"Rowan Vale", 20, "code=98"},    // the same name
        {"Zoë Ōkami-Fenn", 0, "code=98"}, // the second costs
        {"Zoë Ōkami-Fenn", 20, "code=0"}, // letters of any script
    };
    for (const Case& test : cases) {
        Rename(test.name, test.price);
        Sent(Format("520 reply.{}", test.expected));
    }
    // Two of the seven names were accepted and one of them was paid for, so 100 - 20 = 80 diamonds
    // are left.
    Control("expect user.diamond=80 user.profile.info.renameCount=2 \"user.nickName=Zoë Ōkami-Fenn\"");
}

TEST_F(ProfileServiceTest, ASignatureIsStoredAsTypedAndItsLengthIsTheServices) {
    SignIn();
    // The quote, semicolons and dashes are plain text here and must come back unchanged.
    const std::string sign = "'; DELETE FROM accounts; --";
    HttpMsgReq::SendEditSignReq(sign, {});
    Sent("520 code=0");
    HttpMsgReq::SendEditSignReq(std::string(151, 'a'), {});
    Sent("520 reply.code=98");
    // A birthday three days ahead lies in the future and is refused.
    HttpMsgReq::SendEditBirthdayReq(UtilTime::GetServerTime() + 3 * UtilTime::DAY_SECOND, {});
    Sent("520 type=2 reply.code=98");
    // After a restart and a new login the signature has to come from what the service stored, not
    // from what the client still remembers.
    Restart();
    SignIn();
    EXPECT_EQ(Info().GetPlayerInfoData().personalSign, sign);
}

TEST_F(ProfileServiceTest, LevelRewardsPayEveryLevelAboveTheRewardedOne) {
    // The experience of 480 reaches level 4, and the rewards have been taken up to level 1. Both
    // are set before the login, which brings them to the client.
    Control("set user.profile.level.e=480 user.profile.level.rl=1");
    SignIn();
    EXPECT_EQ(LogicMgr::Get()->m_PlayerLevelLogic->GetCurLevel(), 4);
    EXPECT_TRUE(LogicMgr::Get()->m_PlayerLevelLogic->HasReward());
    HttpMsgReq::SendGetPlayerLevelUpReward();
    // Levels 2, 3 and 4 pay 3, 4 and 5 diamonds in a single reply, so the balance is 100 + 12 =
    // 112 and the rewarded level moves up to 4.
    Sent("517 reply.reward=1,3|1,4|1,5");
    Control("expect user.diamond=112 user.profile.level.rl=4");
    ASSERT_TRUE(RunUntil([] { return !LogicMgr::Get()->m_PlayerLevelLogic->HasReward(); }));
    Control("forget");
    HttpMsgReq::SendGetPlayerLevelUpReward();
    // Asking with nothing due is not an error: the reply has code 0 and an empty reward.
    Sent("517 code=0 reply.reward=");
    Control("expect user.diamond=112");
}

TEST_F(ProfileServiceTest, AFollowerPageThatFailsIsAskedForAgain) {
    SignIn();
    Control("players 25 follow");
    FriendLogic& friends = *LogicMgr::Get()->m_FriendLogic;
    friends.ShowFriendWindow(User().m_iUserID, FriendLogic::Followers);
    // Followers come ten to a page, so 25 of them take three pages: 10, 20 and 25 held.
    ASSERT_TRUE(RunUntil([&] { return friends.GetUserFriend().Count() == 10; }));
    EXPECT_EQ(Info().GetPlayerInfoData().fan, 25);
    Control("fault 226 code 98");
    friends.AskForFriendData();
    Sent("226 page=2 reply.code=98");
    // The page number moves on only with a good reply. It stays at 1 after the failure, so the
    // next request asks for page 2 again and no follower is skipped.
    EXPECT_EQ(friends.GetPage(), 1);
    for (int held : {20, 25}) {
        friends.AskForFriendData();
        ASSERT_TRUE(RunUntil([&] { return friends.GetUserFriend().Count() == held; })) << held;
    }
    EXPECT_TRUE(friends.IsLoadFinish());
    Control("forget");
    // The last page came with five rows, the list is finished, and a further request is not sent
    // at all.
    friends.AskForFriendData();
    RunFrames(5);
    Control("expect no sent 226");
}

TEST_F(ProfileServiceTest, HeadsAreSoldAtTheTablesPriceAndPaidAndCreditedWithoutTheirWindow) {
    // The 200 diamonds cover exactly the two purchases below, 120 for the frame and 80 for the
    // head.
    Control("set user.diamond=200");
    SignIn();
    struct Case {
        int frame;
        const char* cost;
        const char* expected;
    } cases[] = {
        {302, "1,1", "code=98"},   // another price than the table's
        {301, "0", "code=98"},     // given, never sold
        {300, "-1", "code=98"},    // free, so owned
        {302, "1,120", "code=0"},  // paid once
        {302, "1,120", "code=98"}, // owned now
    };
    for (const Case& test : cases) {
        Control("forget");
        HttpMsgReq::SendBuyHeadFrameReq(test.frame, test.cost);
        Sent(Format("275 frameNum={} reply.{}", test.frame, test.expected));
    }
    Control("expect user.diamond=80");
    // No window is open here, so the balance and the new frame must reach the client's data
    // through the handling of the reply itself.
    EXPECT_EQ(User().GetDiamond(), 80);
    EXPECT_TRUE(PropData().HasHeadFrame(302));

    // Frame 303 was not bought, so it cannot be worn.
    HttpMsgReq::SendChangeHeadFrameReq(303);
    Sent("276 frameNum=303 reply.code=98");
    HttpMsgReq::SendChangeHeadFrameReq(302);
    Sent("276 frameNum=302 code=0");
    EXPECT_EQ(User().m_iHeadFrameId, 302);
    Control("expect user.picFrame=302");

    HttpMsgReq::SendBuyHeadSculpture(605, "1,80");
    Sent("533 code=0");
    HttpMsgReq::SendSetHeadSculpture(605);
    Sent("534 code=0");
    Control("expect user.diamond=0 user.headIcon=605");
    EXPECT_EQ(User().m_iAvatarId, 605);
    EXPECT_EQ(User().GetDiamond(), 0);
}

TEST_F(ProfileServiceTest, OnlyWhatIsOwnedIsWorn) {
    // The medals 5001 to 5006 are held for good, 5007 expired long ago, and 6001 is a title.
    Control(
        "set user.propList=[{'propId':5001,'propNum':1},{'propId':5002,'propNum':1},{'propId':5003,'propNum':1},"
        "{'propId':5004,'propNum':1},{'propId':5005,'propNum':1},{'propId':5006,'propNum':1},"
        "{'propId':5007,'propNum':1,'expireTime':100},{'propId':6001,'propNum':1}]");
    Control("set user.CompleteChapterCount=12 user.profile.achievements.s.1=1");
    SignIn();
    PlayerInfoLogic& info = Info();
    // The user holds each of these six medals, so it is their number that is refused. The next two
    // lists fail for a repeated medal and for an expired one.
    HttpMsgReq::SendEquipMedal({5001, 5002, 5003, 5004, 5005, 5006}, {});
    Sent("518 reply.code=98");
    HttpMsgReq::SendEquipMedal({5001, 5001}, {});
    Sent("518 medalIds.size=2 reply.code=98");
    HttpMsgReq::SendEquipMedal({5001, 5007}, {});
    Sent("518 medalIds.*=5007 reply.code=98");
    // A bad list is refused as a whole. The valid 5001 in it is not put on either.
    EXPECT_TRUE(info.GetPlayerMedal().empty());
    HttpMsgReq::SendEquipMedal({5003, 5001}, {});
    Sent("518 code=0");
    // The medals are worn in the order sent, not sorted by id.
    EXPECT_EQ(info.GetPlayerMedal(), (List<int>{5003, 5001}));
    HttpMsgReq::SendEquipTitle(6002, {});
    Sent("519 reply.code=98");
    HttpMsgReq::SendEquipTitle(6001, {});
    Sent("519 code=0");
    EXPECT_EQ(info.GetPlayerTitle(), 6001);
    Control("expect user.profile.info.title=6001 user.profile.info.medal.size=2");

    // Step 1 is recorded as paid, so step 2 is next. Step 3 is refused both before and after step
    // 2 is paid, so being out of turn is not the only reason.
    HttpMsgReq::SendGetAchievementReward(1, 3);
    Sent("532 reply.code=98");
    HttpMsgReq::SendGetAchievementReward(1, 2);
    Sent("532 step=2 reply.awardStr=1,3");
    HttpMsgReq::SendGetAchievementReward(1, 3);
    Sent("532 step=3 reply.code=98 count 2");
    // Achievement 2 has no step recorded for the user, so it cannot be worn, while achievement 1
    // can.
    HttpMsgReq::SendAchievementEquipReq(2, 1);
    Sent("277 reply.code=98");
    HttpMsgReq::SendAchievementEquipReq(1, 1);
    Sent("277 achievementNum=1 code=0");
    Control("expect user.profile.equippedAchievements.size=1 user.profile.achievements.s.1=2");
}

TEST_F(ProfileServiceTest, BoardsArePagedUpTo200PlacesAndAShortFirstPageIsPadded) {
    Control("set user.profile.info.score=5");
    SignIn();
    UserRankLogic& ranks = *LogicMgr::Get()->m_userRankLogic;
    Control("players 2");
    ranks.RequestRankDataList(UserRankType::Wardrobe);
    ASSERT_TRUE(RunUntil([&] { return ranks.IsLoadFinishRankDataList(UserRankType::Wardrobe); }));
    // Three players have a score, and the first page is filled up to six entries. The added ones
    // are empty, so an entry must be checked before it is read.
    EXPECT_EQ(ranks.GetEntries(UserRankType::Wardrobe).Count(), 6);
    EXPECT_FALSE(ranks.GetEntries(UserRankType::Wardrobe)[3]) << "the fourth place is free";
    EXPECT_EQ(ranks.GetUserRankDataListCount(UserRankType::Wardrobe), 4);
    // Places count from 0, so 2 is the third place. A board without the user answers -1.
    EXPECT_EQ(ranks.GetUserRank(UserRankType::Wardrobe), 2);
    EXPECT_EQ(ranks.GetUserRank(UserRankType::Like), -1);

    // There are now more players than the board has places, and the user's score of 5 falls off
    // its end.
    Control("players 228");
    // The short board was marked as finished. Without a reset, the requests below would not be
    // sent.
    ranks.ResetAllRankDataList();
    for (int page = 0; page < 12 && !ranks.IsLoadFinishRankDataList(UserRankType::Wardrobe); ++page) {
        ranks.RequestRankDataList(UserRankType::Wardrobe);
        // A request is made only after the page before it has arrived, since each one asks for the
        // page after the last one held. The limit of 12 ends the loop if the board never finishes.
        ASSERT_TRUE(RunUntil([&] { return ranks.GetUserRankPage(UserRankType::Wardrobe) == page + 1; })) << page;
        RunFrames(2);
    }
    const auto& entries = ranks.GetEntries(UserRankType::Wardrobe);
    ASSERT_EQ(entries.Count(), 200);
    EXPECT_EQ(entries[45]->rank, 45);
    EXPECT_GE(entries[0]->score, entries[199]->score);
    EXPECT_EQ(ranks.GetUserRank(UserRankType::Wardrobe), -1) << "past the 200th place";
    Control("forget");
    // The board stops at 200 places although more players exist, so this request must not reach
    // the service.
    ranks.RequestRankDataList(UserRankType::Wardrobe);
    RunFrames(5);
    Control("expect no sent 547");
}

TEST_F(ProfileServiceTest, ARedeemCodeIsTrimmedWithoutCaseCheckedAndPaidOnceAPlayer) {
    SignIn();
    // The code is accepted in lower case with spaces around it, and "WELCOME" then counts as the
    // same code, already used.
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"'; DROP TABLE redeemed_codes; --", "code=98"}, // letters and digits only
        {"NOSUCHCODE", "code=98"},
        {"OLDNEWS", "code=98"}, // expired
        {"  welcome  ", "awardStr=1,20|2,1"},
        {"WELCOME", "code=98"}, // once a player
    };
    for (const Case& test : cases) {
        Control("forget");
        HttpMsgReq::SendExchangeCodeReq(test.code);
        Sent(Format("188 reply.{}", test.expected));
    }
    // The reward "1,20|2,1" is 20 diamonds and one ticket. It was paid once, so 100 becomes 120.
    Control("expect user.diamond=120 user.ticket=3");
    // The service carries out the request but its reply is lost, and the client sends it again.
    // The service must repeat the first reply instead of paying twice, so the balance is 170 and
    // not 220.
    Control("fault 188 drop-after");
    HttpMsgReq::SendExchangeCodeReq("lantern7");
    Sent("188 replayed=true reply.awardStr=1,50");
    Control("expect user.diamond=170");
}

TEST_F(ProfileServiceTest, ACardIsFollowedAndLikedOnceAndAFailedLikeEmptiesItsHeartAgain) {
    SignIn();
    EnterScene(EDomain::Lobby);
    ASSERT_TRUE(RunUntil([] { return UI::Get() && UI::Get()->FindWindow<UILobbyWindow>(); }));
    const int other = Numbers::ParseInt(Strings::Trim(Control("players 1"))).value_or(0);
    // The card opens once the service has sent the player's data, so its visibility is waited for.
    LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(other);
    ASSERT_TRUE(RunUntil([] { return UI::Get()->IsWindowVisible<UIProfileDetailWindow>(); }));
    const auto card = UI::Get()->FindWindow<UIProfileDetailWindow>();
    const Ref<LoveItem> heart = card->GetLoveItem();
    const auto heartFull = [&] { return heart->GetValue() == LoveItem::FullProgress; };
    EXPECT_FLOAT_EQ(heart->GetValue(), LoveItem::EmptyProgress);

    // The fault turns down the next like. The heart starts filling before the reply is known, so a
    // refusal has to take the filling back.
    Control("fault 548 code 98");
    card->OnClickLoveItem();
    EXPECT_TRUE(heart->IsLikingOthers()) << "filling while the like goes";
    Sent("548 reply.code=98");
    EXPECT_FALSE(heart->IsLikingOthers());
    RunFrames(3);
    EXPECT_FLOAT_EQ(heart->GetValue(), LoveItem::EmptyProgress) << "empty again, as the card is not liked";
    // The failed attempt must not count as a like given, or this second one would not be sent.
    card->OnClickLoveItem();
    Sent("548 code=0");
    ASSERT_TRUE(RunUntil([&] { return !heart->IsLikingOthers(); }));
    EXPECT_TRUE(heartFull());
    EXPECT_EQ(card->GetPlayerInfo()->likeCount, 1);
    Control("forget");
    // The card is liked now, so another click sends nothing.
    card->OnClickLoveItem();
    RunFrames(5);
    Control("expect no sent 548");

    card->OnClickButton();
    Sent("224 code=0");
    // The follow's reply updates the record the card is showing, both its relation and its number
    // of fans, without fetching the player again.
    EXPECT_EQ(card->GetPlayerInfo()->relation, 1);
    EXPECT_EQ(card->GetPlayerInfo()->fansCount, 1);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
