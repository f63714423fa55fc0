#include "engine/audio/AudioSource.h"
#include "game/kernel/device/SoundManager.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// The track on the music channel while it plays; empty otherwise.
std::string PlayingMusic() {
    const Ref<AudioSource> source = SoundManager::Get() ? SoundManager::Get()->m_music->GetAudioSource() : nullptr;
    return source && source->IsPlaying() && source->Clip() ? source->Clip()->name : "";
}

/// "hears TRACK" waits for it; "hears only TRACK SECONDS" also lets no other track play for that long.
void Hears(Driver& driver, const Line& line) {
    const bool only = !line.IsQuoted(0) && line.Word(0) == "only";
    const std::string& track = line.Word(only ? 1 : 0);
    if (!driver.TryUntil([&] { return PlayingMusic() == track; }))
        throw Failure(PlayingMusic().empty() ? Format("no music plays, not \"{}\"", track)
                                             : Format("\"{}\" plays, not \"{}\"", PlayingMusic(), track));
    if (!only) return;
    const float seconds = line.Number(2);
    if (driver.TryUntil([&] { return PlayingMusic() != track; }, seconds))
        throw Failure(Format("\"{}\" plays instead", PlayingMusic()));
}

const bool s_registered = Command::Register({
    {"hears", "[only] TRACK [SECONDS]",
     "waits until the music channel plays that track; with only, checks that it goes on alone for that long", Hears},
});

} // namespace
} // namespace Zandrel::Drive
