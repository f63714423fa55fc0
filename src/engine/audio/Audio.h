#pragma once

#include <span>

#include "engine/core/Action.h"
#include "engine/core/Shared.h"

namespace Engine {

class AudioClip;
class AudioSource;

/// The sound output. Until a device is opened nothing is heard, but sounds play and end all the same, by the frame
/// clock. They stand still while the app is paused, and take no notice of the time scale.
namespace Audio {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;

/// Opens the system's output. Without one it answers false, and the game runs silent until one is plugged in.
bool OpenDevice();
void CloseDevice();
bool HasDevice();
/// Stops every clip, and opens the device anew if one was asked for.
void Reset();

/// An output came or went. The sound has already moved to the system's present one.
Signal<>& OnDeviceChanged();
/// Acts as if that had just happened.
void NotifyDeviceChanged();

struct PlayingSound {
    Ref<AudioSource> source;
    Shared<AudioClip> clip;
    /// As heard: 0 when muted.
    float volume;
    bool loop;
    bool oneShot;
};

/// The clips that are sounding, oldest first.
List<PlayingSound> Playing();
/// Fills the buffer with the next stretch of the mix, left and right in turn. The device calls it on its own thread.
void Mix(std::span<float> samples);

} // namespace Audio
} // namespace Engine
