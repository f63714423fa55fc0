/*
 * Feeds host messages to the native receiver as a method and a text, and checks what they leave
 * behind: pictures handed to a callback, saved sign-in preferences, the phone's data and log
 * entries. Send clears the pictures, delivers one message and runs frames before it returns what
 * arrived. The picture tests tell the files written by SetUp apart by their content. The sign-in
 * and device tests build on their own earlier messages, so the order of their steps matters.
 */
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/analytics/AnalyticsPackage.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// The host's answers, as the native receiver takes them.
class NativeBridge : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_receiver =
            NativeReceiver::Get() ? NativeReceiver::Get() : Node::Create("NativeReceiver")->Add<NativeReceiver>();
        m_receiver->SetUploadPhotoCallback(
            {this, [this](const std::string& picture) { m_pictures.push_back(picture); }});
        Files::Write(Files::Join(Paths::Data(), "ClipPhoto/photo0.jpg"), "chosen", {.sync = false});
        Files::Write(Files::Join(Paths::Data(), "Shots/face.jpg"), "face", {.sync = false});
        // Beside the data folder, where nothing of the app's may be read from.
        Files::Write(Files::Join(Files::FolderOf(Paths::Data()), "private.txt"), "private", {.sync = false});
    }

    List<std::string> Send(const std::string& method, const std::string& text) {
        // Without this the pictures of earlier messages would still be in the returned list.
        m_pictures.clear();
        m_receiver->Receive(method, text);
        RunFrames();
        return m_pictures;
    }

    Ref<NativeReceiver> m_receiver;
    List<std::string> m_pictures;
};

TEST_F(NativeBridge, AChosenPictureIsReadOnlyFromTheDataFolder) {
    const std::string face = Base64::Encode("face");
    // Going up is fine as long as the path ends inside: Shots/../Shots/face.jpg is read, while
    // Shots/../../private.txt climbs one folder too far. A refused path still calls back, with an
    // empty picture, so the expected list holds one empty string and is not itself empty.
    for (const auto& [path, picture] : {std::pair<std::string, std::string>{"Shots/face.jpg", face},
                                        {"/Shots/face.jpg", face},
                                        {"Shots/../Shots/face.jpg", face},
                                        {"../private.txt", ""},
                                        {"Shots/../../private.txt", ""},
                                        {"Shots\\..\\..\\private.txt", ""},
                                        {"//private.txt", ""},
                                        {"", ""}}) {
        EXPECT_EQ(Send("UploadPhoto_iOS", path), List<std::string>{picture}) << path;
    }
    TakeErrors();
}

TEST_F(NativeBridge, AnAndroidPictureIsTheChosenPhotoWhenTheAnswerIsTrue) {
    const std::string chosen = Base64::Encode("chosen");
    EXPECT_EQ(Send("UploadPhoto", "true"), List<std::string>{chosen});
    // What stands before _###_ decides, and a capital letter does not matter. The path behind it
    // is not read, or the picture would be that of private.txt.
    EXPECT_EQ(Send("UploadPhoto", "True_###_../private.txt"), List<std::string>{chosen});
    for (const std::string text : {"false", "yes", "", "_###_true"}) {
        // Here the callback is not called at all, unlike for a refused path in the test above.
        EXPECT_TRUE(Send("UploadPhoto", text).empty()) << text;
        EXPECT_THAT(TakeErrors(), testing::Contains("UploadPhotoAction TryParse Failed")) << text;
    }
}

TEST_F(NativeBridge, AGoogleSignInIsTakenOnlyWhenItIsWhole) {
    EnterScene(EDomain::Lobby);
    const auto loginType = [] { return ISavedPrefs::GetInt(ISavedPrefs::LoginType, 0, false); };
    const auto googleId = [] { return ISavedPrefs::GetString(ISavedPrefs::GoogleAccountName, false); };
    ISavedPrefs::SetInt(ISavedPrefs::LoginType, int(ELoginType::Guest), false);

    // Too short, or of no known kind: a warning, and nothing else.
    for (const std::string text : {"0#only-id", "0#", "2#x#y", ""}) {
        // 0#only-id lacks the third part, the key, and 2#x#y has three parts but begins with
        // neither 0 nor 1.
        Send("GoogleLoginResult", text);
        EXPECT_EQ(loginType(), int(ELoginType::Guest)) << text;
        EXPECT_EQ(googleId(), "") << text;
    }
    EXPECT_TRUE(Logged().Any([](const LogEntry& entry) { return entry.text == "googlelogin Callback Exception"; }));

    // A refusal while binding says so, and the guest stays.
    m_receiver->isBindingGoogle = true;
    Send("GoogleLoginResult", "1#cancelled");
    EXPECT_FALSE(m_receiver->isBindingGoogle);
    EXPECT_EQ(loginType(), int(ELoginType::Guest));
    EXPECT_TRUE(UI::IsWindowVisible(UI::Get()->FindWindow("UIAlertWindow")));

    Send("GoogleLoginResult", "0#google-id#google-key");
    EXPECT_EQ(loginType(), int(ELoginType::Google));
    EXPECT_EQ(googleId(), "google-id");
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::GoogleAccountPwd, false), "google-key");
    // Outside binding, a refusal takes back the earlier sign-in: the type returns from Google to
    // Guest.
    Send("GoogleLoginResult", "1#expired");
    EXPECT_EQ(loginType(), int(ELoginType::Guest));
    // The key is saved in the preferences but must not reach the log.
    for (const LogEntry& entry : Logged()) EXPECT_FALSE(Strings::Contains(entry.text, "google-key")) << entry.text;
    TakeErrors();
}

TEST_F(NativeBridge, TheDeviceIdIsKeptForTheLifeOfTheInstallation) {
    const DataPhone& device = DataCenter::Get()->m_dataCenterPhone->m_phoneInfoData;
    // These facts carry no uuid, so the id that is remembered here does not come from the host.
    Send("DeviceInfo", R"({"model":"Reader One","versionCode":312})");
    const std::string first = device.uuid;
    EXPECT_EQ(first, AnalyticsPackage::Get()->GetDistinctId());
    EXPECT_EQ(device.platform, "ANDROID");
    EXPECT_EQ(device.pixelRatio, 1);

    // A uuid that the host sends later replaces neither the id in memory nor the saved one.
    Send("DeviceInfo", R"({"uuid":"another-one","languageCode":"en"})");
    EXPECT_EQ(device.uuid, first);
    EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::PhoneImei, false), first);

    // A chosen language wins over the phone's, and damaged facts keep the last ones.
    ISavedPrefs::SetInt(ISavedPrefs::GameLanguage, int(ELanguageType::SP), false);
    // The closing brace is missing, so the text is not valid JSON and its uuid must not get
    // through.
    Send("DeviceInfo", R"({"uuid":"x","languageCode":"en")");
    EXPECT_EQ(device.uuid, first);
    EXPECT_EQ(device.languageCode, DataCenter::GetLanguageCode(ELanguageType::SP));
    TakeErrors();
}

} // namespace
} // namespace Zandrel
