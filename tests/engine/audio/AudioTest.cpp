/*
 * Plays clips of known level and length and checks what is still playing, what the mixer puts out
 * and what loading reports. Time moves in three ways: Pass advances the fixture's clock,
 * Audio::Mix consumes sound directly, and an open device plays in real time. Each step continues
 * from where the last one left the clips, so the durations within a test add up and their order
 * matters.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/io/Files.h"
#include "engine/motion/MotionFixture.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

class AudioTest : public MotionFixture {
protected:
    // Each sample has the same value, so a mix of such clips can be worked out by hand. At 1000
    // samples a second, 0.1 s gives 100 samples; rounding keeps a product just below a whole
    // number from losing one.
    static Shared<AudioClip> Level(float level, float seconds) {
        constexpr int rate = 1000;
        return AudioClip::FromSamples("level", std::vector(std::lround(seconds * rate), level), rate);
    }
    /// Frames of 1152 silent samples each, at 128 kbit/s and 44.1 kHz.
    static std::string SilentMp3(int frames) {
        // The literal holds the first three header bytes and resize fills the rest with zeros. The
        // length follows from the bit rate: 144 * 128000 / 44100 is 417.96, cut to 417 bytes.
        std::string frame = "\xFF\xFB\x90", bytes;
        frame.resize(417);
        while (frames--) bytes += frame;
        return bytes;
    }
    // Mixes the given time and returns its final sample, moving playback on by that much. The time
    // must come to at least one sample, as back() needs a vector that is not empty.
    static float LastSampleOfMix(float seconds) {
        std::vector<float> samples(std::lround(seconds * Audio::SampleRate) * Audio::Channels);
        Audio::Mix(samples);
        return samples.back();
    }

    Ref<AudioSource> source = node->Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceClipsEndByTheClockButNotDuringAPause) {
    source->SetClip(Level(1, 0.1f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Level(1, 0.3f));
    Loop::SetPaused(true);
    // The pause is longer than both clips. If it counted, the 0.3 s one would be over before the
    // first check; instead 0.25 s leaves two playing and 0.35 s only the looping one.
    Pass(1);
    Loop::SetPaused(false);
    Pass(0.25f);
    EXPECT_EQ(Audio::Playing().Count(), 2);
    Pass(0.1f);
    ASSERT_EQ(Audio::Playing().Count(), 1);
    EXPECT_TRUE(Audio::Playing()[0].loop);

    const auto copy = node->Clone({})->Get<AudioSource>();
    EXPECT_TRUE(copy->IsLooping() && copy->Clip() == source->Clip() && !copy->IsPlaying());
    node->DestroyNow();
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(AudioTest, MixesClipsOfOtherRatesWithStreams) {
    source->SetVolume(0.5f);
    source->PlayOneShot(Level(0.4f, 0.1f));
    source->PlayOneShot(Level(0.8f, 0.2f), 0.25f);
    AudioStream stream;
    stream.Push(std::vector(Audio::SampleRate / 10 * Audio::Channels, 0.05f));
    // At 0.09 s all three sound: 0.4 * 0.5 + 0.8 * 0.25 * 0.5 + 0.05 = 0.35. At 0.14 s the first
    // clip and the stream have ended, leaving 0.1.
    EXPECT_NEAR(LastSampleOfMix(0.09f), 0.35f, 1e-4f);
    EXPECT_NEAR(LastSampleOfMix(0.05f), 0.1f, 1e-4f);
    source->SetMute(true);
    EXPECT_NEAR(LastSampleOfMix(0.05f), 0, 1e-3f);
    // Muting silences the clip but does not stop it: 0.19 s of its 0.2 s have passed, and the next
    // mix takes it past the end.
    EXPECT_TRUE(source->IsPlaying());
    LastSampleOfMix(0.05f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoadsMp3InTheBackgroundAndNamesWhatIsDamaged) {
    TempFolder folder;
    Files::Write(folder / "good.mp3", SilentMp3(20));
    Files::Write(folder / "bad.mp3", std::string(3000, 'x'));
    for (const char* name : {"good.mp3", "bad.mp3", "missing.mp3"})
        AudioClip::LoadFile(folder / name, {this, [this](Shared<AudioClip> clip, const std::string& error) {
                                                if (clip) source->SetClip(clip);
                                                calls += error;
                                            }});
    // The callbacks must have run before the checks below, which use the errors and the clip they
    // deliver.
    Workers::Drain();
    EXPECT_THAT(calls, AllOf(testing::HasSubstr("bad.mp3"), testing::HasSubstr("missing.mp3")));
    // 20 frames of 1152 samples at 44.1 kHz last about 0.52 s.
    EXPECT_NEAR(source->Clip()->Length(), 0.52f, 0.03f);

    source->SetLoop(true);
    source->Play();
    // 1.2 s is two full rounds and about 0.16 s of a third. With looping off, the remaining 0.36 s
    // or so plays out within the next 0.6 s.
    LastSampleOfMix(1.2f);
    source->SetLoop(false);
    EXPECT_TRUE(source->IsPlaying());
    LastSampleOfMix(0.6f);
    EXPECT_FALSE(source->IsPlaying());

    EXPECT_FALSE(Assets::Decode<AudioClip>("click", SilentMp3(1).substr(0, 9)));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("click"));
}

TEST_F(AudioTest, ADevicePlaysClipsOutAndAResetStopsThem) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    source->PlayOneShot(Level(1, 0.02f));
    // The device plays in real time, so the test polls every 5 ms and gives up after about 10 s.
    for (int i = 0; i < 2000 && source->IsPlaying(); ++i) usleep(5000);
    EXPECT_FALSE(source->IsPlaying());

    // A minute is far longer than the test runs, so only the reset can have stopped this clip.
    source->PlayOneShot(Level(1, 60));
    Audio::OnDeviceChanged().Add(Audio::Reset);
    Audio::NotifyDeviceChanged();
    EXPECT_TRUE(Audio::HasDevice() && !source->IsPlaying());
    Audio::CloseDevice();
}

TEST_F(AudioTest, AMachineWithoutASoundCardPrintsNothingOfALSAsOwn) {
    // Where there is a card, ALSA has nothing to say either way. The tests after it get the driver they had.
    const char* const given = getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate what getenv returned. An unset variable
    // stays distinct from an empty one, so that it can be unset again.
    const std::optional<std::string> before = given ? std::optional<std::string>(given) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    Audio::CloseDevice();
    if (before)
        setenv("SDL_AUDIODRIVER", before->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ALSA lib")));
}

} // namespace
