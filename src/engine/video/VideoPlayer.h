#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a video once, into a texture. It follows the game's clock and drops pictures that come too late, so it always
/// ends after its length. Deactivating it stops it.
class VideoPlayer : public Component {
public:
    ~VideoPlayer() override;

    /// The certificates that https sources are checked against; empty for the system's.
    static void SetCaFile(std::string path);

    /// A file's path or an http or https URL. Setting it stops what was there before.
    const std::string& Source() const { return m_source; }
    void SetSource(std::string source);
    void SetVolume(float volume);

    /// Opens the source in the background; `onPrepared` or `onFailed` follows.
    void Prepare();
    bool IsPrepared() const { return bool(m_texture); }
    /// Once prepared: the length in seconds, and the texture, which then holds the first picture.
    float Length() const { return m_length; }
    const Shared<Texture>& GetTexture() const { return m_texture; }

    /// Prepares first if need be. After the end it starts again.
    void Play();
    /// Lets go of the source; it is no longer prepared.
    void Stop();
    bool IsPlaying() const { return m_playing && IsPrepared(); }
    float Position() const { return static_cast<float>(m_position); }

    Signal<> onPrepared;
    Signal<> onEnded;
    /// With the reason, which has been logged too. The player has stopped.
    Signal<const std::string&> onFailed;

protected:
    void OnDeactivated() override { Stop(); }
    void OnPause(bool paused) override;

private:
    struct Session;
    struct Delivery;

    void OnFrame() override;
    void Fetch();
    void Receive(const Delivery& delivery);
    void Fail(const std::string& reason);
    void EndSession();

    std::string m_source;
    float m_volume = 1;
    FIELDS(VideoPlayer, m_source, m_volume)

    std::shared_ptr<Session> m_session;
    Shared<Texture> m_texture;
    float m_length = 0;
    double m_position = 0;
    bool m_playing = false;
};

} // namespace Engine
