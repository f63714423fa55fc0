#include "standin/service/handlers/social/ChatRoom.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// The room's rules as the push channel applies them, for the signed-in player and Ava.
class ChatRoomRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player ava nickName=Ava profile.level.e=1700");
        Control("set user.profile.level.e=5100");
    }
    Account Named(const std::string& path) {
        World& world = m_service->GetWorld();
        const int id = Numbers::ParseInt(Strings::Trim(Control("get " + path + ".userId"))).value_or(0);
        return world.store.FindAccount(id).value();
    }
    ChatRoom::Sent Send(const std::string& path, uint8_t type, const std::string& text) {
        World& world = m_service->GetWorld();
        const Account account = Named(path);
        ChatRoom::Sent sent;
        world.Transact([&] { sent = ChatRoom::Send(world, account, type, text); });
        return sent;
    }
};

// The level and the name are the service's, whatever the client sends.
TEST_F(ChatRoomRules, TheLevelOpensTheRoomAndTheTextRulesAndWaitsHold) {
    const ChatRoom::Sent first = Send("user", ChatRoom::Text, "  hello  ");
    ASSERT_EQ(first.refusal, "");
    EXPECT_EQ(first.line.chatMsg, "hello");
    EXPECT_GE(first.line.lv, 3);
    EXPECT_EQ(first.waits.nextChat - m_service->GetWorld().clock.Milliseconds(), ChatRoom::ChatWaitMs);
    EXPECT_NE(Send("user", ChatRoom::Text, "again").refusal, "") << "within five seconds";
    Control("clock +6");
    EXPECT_NE(Send("user", ChatRoom::Text, std::string(501, 'a')).refusal, "");
    EXPECT_NE(Send("user", ChatRoom::Text, "\u202Eevil").refusal, "");
    EXPECT_NE(Send("user", ChatRoom::Text, "   ").refusal, "");
    EXPECT_EQ(Send("user", ChatRoom::Text, std::string(500, 'a')).refusal, "");
    Control("set user.profile.level.e=0");
    EXPECT_NE(Send("user", ChatRoom::Text, "locked").refusal, "");
}

TEST_F(ChatRoomRules, ASharedPictureIsTheSendersOwnAndWaitsAMinute) {
    World& world = m_service->GetWorld();
    const Account me = Named("user");
    const int ava = Named("user:ava").userId;
    EXPECT_NE(Send("user", ChatRoom::Share, ChatRoom::PictureOf(world, ava)).refusal, "");
    EXPECT_EQ(Send("user", ChatRoom::Share, ChatRoom::PictureOf(world, me.userId)).refusal, "");
    Control("clock +6");
    EXPECT_NE(Send("user", ChatRoom::Share, ChatRoom::PictureOf(world, me.userId)).refusal, "");
    EXPECT_EQ(Send("user", ChatRoom::Text, "text goes").refusal, "");
    Control("clock +60");
    EXPECT_EQ(Send("user", ChatRoom::Share, ChatRoom::PictureOf(world, me.userId)).refusal, "");
    constexpr int CountShare = 536;
    Check(CountShare, "");
    Check(CountShare, "");
    Check(CountShare, "", "code=98");
}

TEST_F(ChatRoomRules, HistoryPagesByTwentyNewestFirstAndAReportFromTheOpenRoomCountsOnce) {
    World& world = m_service->GetWorld();
    const Account me = Named("user"), ava = Named("user:ava");
    world.Transact([&] {
        for (int i = 0; i < 25; ++i) ChatRoom::Store(world, ava, ChatRoom::Text, Format("line {}", i), 1000 + i);
    });
    List<std::string> first, second;
    world.Transact([&] {
        first = ChatRoom::History(world, 1);
        second = ChatRoom::History(world, 2);
    });
    ASSERT_EQ(first.Count(), 20);
    EXPECT_EQ(second.Count(), 5);
    EXPECT_EQ(Json::Read<TcpChatMessageResDef>(first[0]).chatMsg, "line 24");
    EXPECT_EQ(Json::Read<TcpChatMessageResDef>(first[0]).nickName, "Ava");
    Control("player cora nickName=Cora");
    const Account locked = Named("user:cora");
    std::string own, below, once, again, gone;
    world.Transact([&] {
        own = ChatRoom::Report(world, ava, ava.userId, ChatRoom::Text, "line 3");
        below = ChatRoom::Report(world, locked, ava.userId, ChatRoom::Text, "line 3");
        once = ChatRoom::Report(world, me, ava.userId, ChatRoom::Text, "line 3");
        again = ChatRoom::Report(world, me, ava.userId, ChatRoom::Text, "line 3");
        gone = ChatRoom::Report(world, me, ava.userId, ChatRoom::Text, "never said");
    });
    EXPECT_NE(own, "");
    EXPECT_TRUE(below.starts_with("The chat room opens at level")) << below;
    EXPECT_EQ(once, "");
    EXPECT_EQ(again, "");
    EXPECT_NE(gone, "");
    const std::optional<Database::Row> count = world.store.Sql().Run("SELECT COUNT(*) FROM chat_reports");
    EXPECT_EQ(count->front(), "1");
}

} // namespace
} // namespace Zandrel::Service
