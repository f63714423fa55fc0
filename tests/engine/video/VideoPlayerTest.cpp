/*
 * Plays a small film made in memory through a player and checks its pictures, its sound, its end
 * and its failures. The fixture counts the ended and failed signals, and Play sets a source,
 * starts it and lets time pass. The clock moves only in RunFor, which alternates worker results
 * with fixed steps, so that decoding keeps up with the clock.
 */
#include "engine/video/VideoPlayer.h"

// As the packaged library was built; its classes differ in size without it.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/net/LocalCertificates.h"
#include "engine/video/AviWriter.h"
#include "engine/video/VideoDecoder.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

/// Half a second of red, then half a second of blue, with a steady sound.
std::string MakeFilm() {
    constexpr int Frames = 10, SampleRate = 8000;
    // The frame count doubles as the rate, so ten frames last one second, as long as the 8000
    // samples of sound.
    AviWriter writer(Frames);
    for (int i = 0; i < Frames; ++i) writer.AddFrame(Bitmap(50, 30, i < Frames / 2 ? Color{1, 0, 0} : Color{0, 0, 1}));
    writer.SetSound(std::vector<float>(SampleRate, 0.5f), SampleRate);
    return writer.Finish();
}

class VideoPlayerTest : public testing::Test, public Object {
protected:
    VideoPlayerTest() {
        m_player->onEnded.Add(this, [this] { ++m_ended; });
        m_player->onFailed.Add(this, [this] { ++m_failed; });
    }
    // The reset runs in the destructor's body, while the members still exist, because the player's
    // callbacks refer to them.
    ~VideoPlayerTest() override { Loop::Reset(); }

    std::string Save(const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written out before the path is returned.
        std::ofstream(m_folder / "film.avi", std::ios::binary) << bytes;
        return m_folder / "film.avi";
    }
    void Play(std::string source, float seconds) {
        m_player->SetSource(std::move(source));
        m_player->Play();
        RunFor(seconds);
    }
    static void RunFor(float seconds) {
        constexpr float Step = 0.05f;
        // Half a step of slack absorbs rounding in the repeated subtraction: 0.4 seconds gives
        // eight steps, not nine.
        for (Workers::Drain(); seconds > Step / 2; seconds -= Step, Workers::Drain()) Loop::Step(Step);
    }
    Color Shown() { return m_player->GetTexture()->ReadPixels().GetPixel(49, 0); }

    TempFolder m_folder;
    Ref<VideoPlayer> m_player = Node::Create("Video")->Add<VideoPlayer>();
    int m_ended = 0, m_failed = 0;
};

TEST_F(VideoPlayerTest, FollowsTheClockToItsEnd) {
    Play(Save(MakeFilm()), 0.4f);
    ASSERT_TRUE(m_player->IsPlaying());
    EXPECT_NEAR(m_player->Length(), 1, 0.01f);
    // At 0.4 seconds the red half is still showing; 0.2 more passes the change at 0.5, and another
    // 0.5 passes the end at 1.
    EXPECT_GT(Shown().r, 0.9f);
    RunFor(0.2f);
    EXPECT_GT(Shown().b, 0.9f);
    EXPECT_EQ(m_ended, 0);
    RunFor(0.5f);
    EXPECT_EQ(m_ended, 1);
    EXPECT_FALSE(m_player->IsPlaying());
}

TEST_F(VideoPlayerTest, HoldsTheLibrariesOnlyWhileAClipPlays) {
    const std::string film = Save(MakeFilm());
    for (int clip = 1; clip <= 2; ++clip) {
        Play(film, 0.5f);
        EXPECT_TRUE(VideoDecoder::LibrariesLoaded()) << "clip " << clip;
        RunFor(0.7f);
        EXPECT_EQ(m_ended, clip);
        EXPECT_FALSE(VideoDecoder::LibrariesLoaded()) << "after clip " << clip;
    }
    EXPECT_EQ(m_failed, 0);
}

TEST_F(VideoPlayerTest, ItsSoundComesAtTheMixersRate) {
    VideoDecoder decoder;
    decoder.Open(Save(MakeFilm()), "");
    const std::vector<float> sound = decoder.AdvanceTo(1).sound;
    // One second of film: the 8000 samples written become the mixer's rate times its channels,
    // give or take 500.
    ASSERT_NEAR(sound.size(), Audio::SampleRate * Audio::Channels, 500);
    EXPECT_GT(sound[sound.size() / 2], 0.3f);
}

TEST_F(VideoPlayerTest, PlaysFromAUrlOnlyWhenItTrustsTheServer) {
    const LocalCertificates certificates = LocalCertificates::Generate(m_folder.Path());
    httplib::SSLServer server(certificates.certificateFile.c_str(), certificates.keyFile.c_str());
    server.Get("/film", [](const auto&, auto& reply) { reply.set_content(MakeFilm(), "video/avi"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread's destructor joins it, so stop() has to come first or the test would wait on the
    // listening server for good.
    std::jthread serving([&] { server.listen_after_bind(); });
    const std::string url = Format("https://127.0.0.1:{}/film", port);
    Play(url, 0.1f);
    EXPECT_EQ(m_failed, 1);
    VideoPlayer::SetCaFile(certificates.caFile);
    Play(url, 1.1f);
    server.stop();
    EXPECT_EQ(m_ended, 1);
}

TEST_F(VideoPlayerTest, WhatIsNoVideoFailsOnce) {
    int expected = 0;
    for (const std::string& bytes : {std::string(), std::string(999, 'x'), MakeFilm().substr(0, 150),
                                     std::string("ffconcat version 1.0\nfile other.avi\n")}) {
        Play(Save(bytes), 0.1f);
        // Play runs two steps for each input, so a failure signalled again on the second step
        // would push the count past the expected one.
        EXPECT_EQ(m_failed, ++expected);
        EXPECT_FALSE(m_player->IsPrepared());
    }
}

TEST_F(VideoPlayerTest, StoppingDropsWorkInFlight) {
    m_player->SetSource(Save(MakeFilm()));
    m_player->Play();
    // The player is switched off before RunFor first takes in worker results, so a late one must
    // neither prepare it nor count as a failure.
    m_player->SetActive(false);
    RunFor(0.1f);
    EXPECT_FALSE(m_player->IsPrepared());
    EXPECT_EQ(m_failed, 0);
}

} // namespace
