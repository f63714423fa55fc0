/*
 * Sets up the music and sound channels once, each with an audio source on a child node and a
 * switch that is on by default.
 */
#include "game/kernel/device/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

Ref<SoundManager> SoundManager::Get() {
    return instance;
}

void SoundManager::OnCreated() {
    // The first instance wins. A later one returns before it makes any channels, so its m_music
    // and m_sound stay empty.
    if (instance) {
        OwnNode().Destroy();
        return;
    }
    instance = this;
    OwnNode().KeepAcrossScenes();

    const auto audioSourceMusic = Node::Create("Music", GetNode())->Add<AudioSource>();
    const auto audioSourceSound = Node::Create("Sound", GetNode())->Add<AudioSource>();
    audioSourceMusic->SetLoop(true);
    m_music = MakeShared<AudioLocalSwitch>(ISavedPrefs::MusicSwitch, true, false, audioSourceMusic);
    m_sound = MakeShared<AudioLocalSwitch>(ISavedPrefs::SoundSwitch, true, false, audioSourceSound);
}

} // namespace Zandrel
