#pragma once

#include "game/kernel/device/AudioLocalSwitch.h"

namespace Zandrel {

/// The game's two channels of sound, for the whole run. Unlike other singletons, a second one destroys itself.
class SoundManager : public Component {
public:
    static Ref<SoundManager> Get();

    /// The music's source loops.
    Shared<AudioLocalSwitch> m_music;
    Shared<AudioLocalSwitch> m_sound;

private:
    void OnCreated() override;

    static inline Ref<SoundManager> instance;
};

} // namespace Zandrel
