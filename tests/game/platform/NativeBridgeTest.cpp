#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/platform/NativeReceiver.h"
#include "game/support/GameTest.h"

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
    EXPECT_EQ(Send("UploadPhoto", "True_###_../private.txt"), List<std::string>{chosen});
    for (const std::string text : {"false", "yes", "", "_###_true"}) {
        EXPECT_TRUE(Send("UploadPhoto", text).empty()) << text;
        EXPECT_THAT(TakeErrors(), testing::Contains("UploadPhotoAction TryParse Failed")) << text;
    }
}

} // namespace
} // namespace Zandrel
