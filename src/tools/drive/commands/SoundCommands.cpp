#include <cmath>

#include "engine/audio/AudioSource.h"
#include "game/kernel/device/SoundManager.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// How far a volume may miss and still hold: fades are stepped by frames.
constexpr float VolumeTolerance = 0.02f;

Ref<AudioSource> MusicSource() {
    return SoundManager::Get() ? SoundManager::Get()->m_music->GetAudioSource() : nullptr;
}

/// The track on the music channel while it plays; empty otherwise.
std::string PlayingMusic() {
    const Ref<AudioSource> source = MusicSource();
    return source && source->IsPlaying() && source->Clip() ? source->Clip()->name : "";
}

/// "hears TRACK at VOLUME" waits until that track plays that loud.
void HearsAt(Driver& driver, const std::string& track, float volume) {
    const auto loud = [&] {
        const Ref<AudioSource> source = MusicSource();
        return PlayingMusic() == track && std::abs(source->Volume() - volume) <= VolumeTolerance;
    };
    if (driver.TryUntil(loud)) return;
    const Ref<AudioSource> source = MusicSource();
    throw Failure(PlayingMusic() != track
                      ? Format("\"{}\" does not play", track)
                      : Format("\"{}\" plays at {:.2f}, not {:.2f}", track, source->Volume(), volume));
}

/// "hears TRACK" waits for it; "hears only TRACK SECONDS" also lets no other track play for that long.
void Hears(Driver& driver, const Line& line) {
    const bool only = !line.IsQuoted(0) && line.Word(0) == "only";
    const std::string& track = line.Word(only ? 1 : 0);
    if (!only && line.Count() == 3 && line.Word(1) == "at") return HearsAt(driver, track, line.Number(2));
    if (!driver.TryUntil([&] { return PlayingMusic() == track; }))
        throw Failure(PlayingMusic().empty() ? Format("no music plays, not \"{}\"", track)
                                             : Format("\"{}\" plays, not \"{}\"", PlayingMusic(), track));
    if (!only) return;
    const float seconds = line.Number(2);
    if (driver.TryUntil([&] { return PlayingMusic() != track; }, seconds))
        throw Failure(Format("\"{}\" plays instead", PlayingMusic()));
}

const bool s_registeredSoundCommands = Command::Register({
    {"hears", "[only] TRACK [SECONDS] | TRACK at VOLUME",
     "waits until the music channel plays that track, or plays it that loud (1 is full); with only, checks that it "
     "goes on alone for that long",
     Hears},
});

} // namespace
} // namespace Zandrel::Drive
