#include <future>

#include "engine/gfx/Bitmap.h"
#include "engine/net/TcpStream.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

class ServiceNetwork : public LocalServiceTest {
protected:
    static HttpResponse Download(const std::string& path) { return Http::Fetch({Settings::Text("contentUrl") + path}); }

    static Json ReadFrame(TcpStream& stream) {
        constexpr std::size_t prefix = 4;
        std::string bytes;
        while (bytes.size() <= prefix || bytes.size() < prefix + static_cast<unsigned char>(bytes[prefix - 1]))
            bytes += stream.Read(5);
        return Json::Parse(bytes.substr(prefix));
    }

    static Json Exchange(TcpStream& stream, const Json& request) {
        const std::string payload =
            Base64::Encode(Crypto::AesCbcEncrypt(request.Dump(), Settings::Text("pushKey"), Settings::Text("pushIv")));
        stream.Write(std::string(3, '\0') + static_cast<char>(payload.size()) + payload);
        return ReadFrame(stream);
    }
};

TEST_F(ServiceNetwork, AResendGetsTheFirstReplyAlsoAfterARestart) {
    Open(1);
    Control("fault 98 drop");
    Control("fault 98 drop-after");
    const std::string choice = m_player.Request(98, m_player.Choice(7, 1, "gate", 20));
    EXPECT_EQ(Player::Post(choice).state, EHttpState::Error);
    Expect("user.diamond=100");
    EXPECT_EQ(Player::Post(choice, 2).state, EHttpState::Error);
    Expect("user.diamond=80");

    Control("clock +3d");
    Control("restart");
    EXPECT_EQ(Player::Decode(Player::Post(choice, 3).body)["payDiamond"].AsInt(), 20);
    Expect("sent 98 times=3 replayed=true count 1");
    Expect("user.diamond=80");
    EXPECT_EQ(Check(1, "")["serverTime"].AsInt64(), Time::UnixMilliseconds() + 3 * DaySeconds * 1000);
}

TEST_F(ServiceNetwork, FaultsStrikeAsOftenAsTold) {
    Control("fault 105 code 94 Closed times 2");
    Check(105, "", "code=94 errorMsg=Closed");
    Check(105, "", "code=94");
    Check(105, "");
    Control("fault 1 update example.org");
    Check(1, "", "updateLevel=2 updateUrl=example.org");
    for (std::string kind : {"base64", "gzip", "cut", "status 500"}) {
        Control("fault * " + kind);
        EXPECT_THROW(m_player.Send(105), DataError) << kind;
    }
    Control("fault * json");
    EXPECT_THROW(m_player.Send(105), JsonError);

    Control("fault 114 delay 5");
    auto held = std::async(std::launch::async, [&] { return m_player.Send(114); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    Control("fault clear");
    EXPECT_EQ(held.get()["code"].AsInt(), 0);
}

TEST_F(ServiceNetwork, AMessageMayComeByGetAndJunkIsRefused) {
    const std::string url = Settings::Text("serviceUrl");
    EXPECT_EQ(Player::Decode(Http::Fetch({url + Player::Form(m_player.Request(1))}).body)["needStep"].AsInt(), 1);
    EXPECT_EQ(Http::Fetch({url + "v=junk"}).status, 400);
    Check(92, "'bookId':[]", "code=98");
}

TEST_F(ServiceNetwork, DownloadsStayInsideTheServedFolder) {
    const std::string packed = Paths::Home() + "/packed";
    Files::Write(packed + "/service/versions.json", R"({"res_ver": "v9"})");
    Files::Write(packed + "/server/Books/a.txt", "tale");
    m_service->Control({"content", packed});
    Check(1, "", "res_ver=v9");

    Control("fault a.txt corrupt");
    EXPECT_NE(Download("Books/a.txt").body, "tale");
    Control("fault a.txt cut");
    EXPECT_EQ(Download("Books/a.txt").body, "ta");
    EXPECT_EQ(Download("Books/a.txt?v=v9").body, "tale");
    EXPECT_EQ(Download("Books").status, 404);
    EXPECT_EQ(Download("Books%2f..%2f..%2fservice/versions.json").status, 403);
    Expect("download Books/a.txt status=200 count 3");
}

// Every service that runs on one build serves the same packed files, so a player's pictures are kept by the service
// itself: another service on the build neither finds them nor has them replaced.
TEST_F(ServiceNetwork, AnOutfitsPicturesAreServedByTheServiceThatTookThem) {
    const auto jpeg = [](int side) { return Bitmap(side, side).EncodeJpeg(); };
    const auto save = [&](int side) {
        const std::string picture = Base64::Encode(jpeg(side));
        Check(545,
              Format("'wardrobeList':[100021],'curWardrobeName':'female','headIcon':'{0}','photo':'{0}'", picture));
    };
    const std::string photo = Format("cover/wardrobe/{}_photo.png", m_player.userId);
    EXPECT_EQ(Download(photo).status, 404);
    save(4);
    save(6);
    EXPECT_EQ(Download(photo).body, jpeg(6));
    EXPECT_EQ(Download(Format("cover/wardrobe/{}_head_icon.png", m_player.userId)).body, jpeg(6));
    EXPECT_FALSE(Files::Exists(Files::Join(Assets::ContentFolder(), "server/" + photo)));
}

TEST_F(ServiceNetwork, ThePushChannelChecksTheTokenAndCountsOnlineTime) {
    TcpStream stream;
    const std::string address = Check(253, "")["address"].AsString();
    stream.Connect({"127.0.0.1", *Numbers::ParseInt(Strings::Split(address, ':')[1])});
    Json login = Json::Object({{"msgType", 1}, {"requestId", 5}, {"userId", m_player.userId}, {"userToken", "stale"}});
    EXPECT_EQ(Exchange(stream, login)["code"].AsInt(), 0);
    EXPECT_THROW(Control("push 256 msg=Unheard"), NotSo);
    login.Set("userToken", m_player.token);
    EXPECT_EQ(Exchange(stream, login).Dump(), R"({"msgType":1,"requestId":5,"code":1})");

    Control("clock +15");
    EXPECT_EQ(Exchange(stream, Json::Object({{"msgType", 2}, {"requestId", 6}}))["onlineTime"].AsInt(), 15);
    Expect("user.totalOnlineTime=15");
    Control("push split 256 msg=Hello");
    EXPECT_EQ(ReadFrame(stream)["msg"].AsString(), "Hello");
    Control("push stop");
    EXPECT_EQ(stream.Read(5), "");
}

// A device still connected when its account is removed beats and writes on: each frame is told to sign in again, and
// the channel goes on serving.
TEST_F(ServiceNetwork, ThePushChannelOfARemovedAccountAsksToSignInAgain) {
    TcpStream stream;
    const std::string address = Check(253, "")["address"].AsString();
    stream.Connect({"127.0.0.1", *Numbers::ParseInt(Strings::Split(address, ':')[1])});
    const Json login =
        Json::Object({{"msgType", 1}, {"requestId", 5}, {"userId", m_player.userId}, {"userToken", m_player.token}});
    ASSERT_EQ(Exchange(stream, login)["code"].AsInt(), 1);
    Check(324, ""); // the account is deleted at once
    Control("clock +15");
    for (const int type : {2, 3, 5}) { // a beat, joining the chat room, a line in it
        const Json reply =
            Exchange(stream, Json::Object({{"msgType", type}, {"requestId", 6}, {"chatType", 1}, {"chatMsg", "Hi"}}));
        EXPECT_EQ(reply["code"].AsInt(), 0) << type;
        EXPECT_EQ(reply["errorMsg"].AsString(), "Please sign in again.") << type;
    }
}

TEST_F(ServiceNetwork, NoFileOrLogHoldsThePasswordOrTheToken) {
    Open(1);
    std::string kept = Control("log sent");
    const std::string folder = Paths::Home() + "/service/";
    for (const std::string& name : Files::ListFiles(folder)) kept += Files::Read(folder + name);
    EXPECT_FALSE(Strings::Contains(kept, "open-sesame"));
    EXPECT_FALSE(Strings::Contains(kept, m_player.token));
}

TEST_F(ServiceNetwork, AControlThatIsMistakenOrUntrueFails) {
    for (const char* line :
         {"expect user.diamond>100", "expect no sent 3", "expect sent 3 count 2", "expect order 3 3"})
        EXPECT_THROW(Control(line), NotSo) << line;
    for (const char* line : {"set user.ticket=0 user.diamonds=1", "set user.ticket=many", "fault 1 corrupt",
                             "account nobody", "expect user.diamonds!=1", "expect user.diamonds=null"})
        EXPECT_THROW(Control(line), Error) << line;
    Expect("user.ticket=2");
}

} // namespace
} // namespace Zandrel::Service
