#include "engine/audio/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Loop.h"

namespace Engine::Audio {
namespace {

/// About 23 ms.
constexpr int BufferFrames = 1024;

SDL_AudioDeviceID s_device = 0;
/// Between `OpenDevice` and `CloseDevice`, whether or not there is one.
bool s_wanted = false;
bool s_devicePaused = true;
std::atomic<bool> s_changeSeen = false;

/// Called on whichever thread noticed the event.
int WatchDevices(void*, SDL_Event* event) {
    const bool change = event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED;
    if (change && !event->adevice.iscapture) s_changeSeen = true;
    return 0;
}

void FollowPause() {
    if (s_device && std::exchange(s_devicePaused, Loop::IsPaused()) != Loop::IsPaused())
        SDL_PauseAudioDevice(s_device, s_devicePaused);
}

void Disconnect() {
    if (s_device) SDL_CloseAudioDevice(std::exchange(s_device, 0));
}

void Connect() {
    Disconnect();
    if (!s_wanted) return;
    SDL_AudioSpec format{.freq = SampleRate, .format = AUDIO_F32SYS, .channels = Channels, .samples = BufferFrames};
    format.callback = [](void*, Uint8* bytes, int size) {
        Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    s_device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (!s_device) Log::Warning("No sound output: {}", SDL_GetError());
    s_devicePaused = true;
    FollowPause();
}

void Poll() {
    FollowPause();
    if (s_changeSeen.exchange(false)) NotifyDeviceChanged();
}

[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Input, Poll) && Loop::Join(EPhase::Pause, FollowPause) &&
                                       Loop::Join(EPhase::Quit, CloseDevice) &&
                                       Loop::Join(EPhase::Reset, [] { OnDeviceChanged().Clear(); });

/// ALSA's report of a fault, a card it cannot find for one.
void NoteAlsa(const char* file, int line, const char*, int, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Info("ALSA ({}:{}): {}", file ? file : "", line, text.data());
}

/// ALSA writes each fault it meets straight to standard error: on a machine without a sound card, eight lines that
/// read like a broken start before the one warning that says the game runs silent. They go to the log file instead.
/// SDL loads the library itself, so it is reached the same way; without it there is nothing to quiet.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static const bool s_quieted = [] {
        void* library = dlopen("libasound.so.2", RTLD_LAZY);
        auto* setHandler =
            library ? reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
        return setHandler && setHandler(NoteAlsa) == 0;
    }();
    (void)s_quieted;
}

} // namespace

bool OpenDevice() {
    if (s_wanted) return HasDevice();
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound output: {}", SDL_GetError());
        return false;
    }
    s_wanted = true;
    Connect();
    // Only now, as the outputs that were there all along are announced as added during the start.
    SDL_AddEventWatch(WatchDevices, nullptr);
    return HasDevice();
}

void CloseDevice() {
    if (!std::exchange(s_wanted, false)) return;
    SDL_DelEventWatch(WatchDevices, nullptr);
    Disconnect();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool HasDevice() {
    return s_device != 0;
}

void Reset() {
    Mixer::StopClips();
    Connect();
}

Signal<>& OnDeviceChanged() {
    static Signal<> signal;
    return signal;
}

void NotifyDeviceChanged() {
    Connect();
    OnDeviceChanged()();
}

} // namespace Engine::Audio
