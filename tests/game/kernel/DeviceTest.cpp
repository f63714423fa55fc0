/*
 * Tests how a performance level is chosen and saved, and how the sound and music channels play,
 * fade, go silent and come back after a restart. The first fixture sets the hardware by hand and
 * reads the saved level, so a test can compare what PerfManager answers now with what it keeps for
 * later. The second works on the switches that SoundManager holds. Restart stands for the next run
 * of the game in both, so a value expected after it has to outlast the objects of the run before.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/device/Hardware.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/device/SoundManager.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class Performance : public GameTest {
protected:
    static EPerfLevel Stored() { return EPerfLevel(ISavedPrefs::GetInt(ISavedPrefs::perfLevel, 0, false)); }
    // The saved level is removed before the restart, so the new run cannot take over the result of
    // the case before. The hardware must be set before a test first asks PerfManager for a level.
    void StartAfreshOn(int processors, int videoMemory, int memory) {
        ISavedPrefs::RemoveItem(ISavedPrefs::perfLevel, false);
        Restart();
        Hardware::Current() = {.processorCount = processors, .videoMemory = videoMemory, .memory = memory};
    }
};

TEST_F(Performance, TheHardwareDecidesWhereItCan) {
    using enum EPerfLevel;
    // Processors, video memory, memory and the level they give. Neighbouring cases mark the
    // borders: with 8 processors and 4000 of video memory, 8000 of memory gives High and 7999
    // leaves the level open. Video memory of 1999 or memory of 3999 is enough for Low, and so are
    // 4 processors, however large the rest.
    const std::tuple<int, int, int, EPerfLevel> cases[] = {
        {4, 8000, 16000, Low},     {8, 4000, 8000, High}, {8, 4000, 7999, NotCheck},
        {8, 3000, 6000, NotCheck}, {8, 1999, 6000, Low},  {8, 4000, 3999, Low},
    };
    for (const auto& [processors, videoMemory, memory, level] : cases) {
        StartAfreshOn(processors, videoMemory, memory);
        EXPECT_EQ(PerfManager::Get()->GetPerformanceLevel(), level) << videoMemory << " " << memory;
        EXPECT_EQ(Stored(), level);
    }
}

TEST_F(Performance, TheFrameRateDecidesTheRestForTheNextRun) {
    // The two rates lie on either side of the border: 40 frames a second still gives Low, 41 gives
    // Mid.
    for (const auto& [rate, level] : {std::pair{40, EPerfLevel::Low}, {41, EPerfLevel::Mid}}) {
        StartAfreshOn(8, 3000, 6000);
        PerfManager::Get()->StartCheckFPS();
        RunSeconds(5);
        // The 60 seconds skipped in the pause must not count. Only 5 + 9 = 14 seconds have run
        // when the level is still expected to be open; 2 more make 16, by which time the result is
        // stored.
        Loop::SetPaused(true);
        Time::Skip(60);
        Loop::SetPaused(false);
        for (int frame = 0; frame < 9 * rate; ++frame) Loop::Step(1.f / rate);
        EXPECT_EQ(Stored(), EPerfLevel::NotCheck);
        for (int frame = 0; frame < 2 * rate; ++frame) Loop::Step(1.f / rate);
        // The measured level is saved but not applied to the current run; it shows after the
        // restart.
        EXPECT_EQ(PerfManager::Get()->GetPerformanceLevel(), EPerfLevel::NotCheck);
        Restart();
        EXPECT_EQ(PerfManager::Get()->GetPerformanceLevel(), level);
    }
}

class Channels : public GameTest {
protected:
    static AudioLocalSwitch& Sound() { return *SoundManager::Get()->m_sound; }
    static Ref<AudioSource> Play() {
        const Ref<AudioSource> source = Sound().GetOrCreateNotPlayAudioSource();
        source->SetClip(AudioClip::FromSamples("silence", std::vector<float>(8000), 8000));
        // The clip lasts one second (8000 samples at 8000 a second). Without the loop it would end
        // by itself, and a stopped source would prove nothing about the fade.
        source->SetLoop(true);
        source->Play();
        return source;
    }
};

TEST_F(Channels, GrowToThreeSourcesWhichAFadeOutAllRestores) {
    const List<Ref<AudioSource>> sources{Play(), Play(), Play()};
    // With three sources busy, a fourth request gets the first one again instead of a new source.
    EXPECT_TRUE(sources[0] != sources[1] && sources[1] != sources[2] && Play() == sources[0]);

    Sound().DoFadeStop(1);
    RunSeconds(0.5f);
    EXPECT_LT(sources[2]->Volume(), 1);
    // This fade starts while the first has already lowered the volume. The volume restored at the
    // end must be the 1 from before both fades, not the lower one found here.
    Sound().DoFadeStop(1);
    RunSeconds(2);
    for (const auto& source : sources) {
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Volume(), 1);
    }
}

TEST_F(Channels, StaySilentOnceSwitchedOff) {
    const Ref<AudioSource> source = Play();
    Sound().AdjustVolumn(0.5f, 1);
    Sound().DoFadeStop(1);
    RunSeconds(0.5f);
    // The one-second fade is only half done here. Restoring the volume at its end, as the test
    // above expects, must not undo the switch.
    Sound().Set(false);
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 0);

    Restart();
    EXPECT_EQ(Sound().GetAudioSource()->Volume(), 0);
    // Sound and music are saved apart, so silencing one leaves the other at full volume.
    EXPECT_EQ(SoundManager::Get()->m_music->GetAudioSource()->Volume(), 1);
}

TEST_F(Channels, TheMusicSwitchIsKeptAndADeviceChangeReplaysOnlyTheStorysMusic) {
    AudioLocalSwitch& music = *SoundManager::Get()->m_music;
    EnterScene(EDomain::BookReader);
    const Ref<AudioSource> source = music.GetAudioSource();
    music.Set(false);
    EXPECT_EQ(source->Volume(), 0);
    // The fallback is 1, so reading 0 shows that the switch was really written.
    EXPECT_EQ(ISavedPrefs::GetInt(ISavedPrefs::MusicSwitch, 1, false), 0);
    Restart();
    EXPECT_EQ(SoundManager::Get()->m_music->GetAudioSource()->Volume(), 0);

    SoundManager::Get()->m_music->Set(true);
    EXPECT_EQ(SoundManager::Get()->m_music->GetAudioSource()->Volume(), 1);
    const auto replays = [&] {
        return Logged().Filter([](const LogEntry& entry) { return entry.text.ends_with("重新播放背景音乐"); }).Count();
    };
    // The lobby comes first, since a replay there would already show as 1 where 0 is expected.
    for (const auto& [domain, count] : {std::pair{EDomain::Lobby, 0}, {EDomain::BookReader, 1}}) {
        EnterScene(domain);
        Audio::NotifyDeviceChanged();
        EXPECT_EQ(replays(), count) << EnumName(domain);
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
