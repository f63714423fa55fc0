/*
 * Plays a video by running a blocking decoder on workers and taking each result back through
 * `Receive`. `Play` goes through `Prepare`, which makes a session and sends the first `Fetch`; its
 * delivery creates the texture, and from then on each frame of play moves the position and asks
 * for the picture there. A session has one fetch under way at a time, since the decoder takes one
 * call at a time.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioStream.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

REGISTER_COMPONENT(VideoPlayer)

namespace {
std::string s_caFile;
const bool s_joined = Loop::Join(EPhase::Reset, [] { s_caFile.clear(); });
} // namespace

/// One opening of the source. Work in flight is bound to it, and so is dropped when the player stops.
struct VideoPlayer::Session : Object {
    std::shared_ptr<VideoDecoder> decoder = std::make_shared<VideoDecoder>();
    AudioStream sound;
    bool fetching = false;
};

struct VideoPlayer::Delivery {
    /// Only the first one has them.
    std::optional<VideoDecoder::Facts> facts;
    VideoDecoder::Output output;
    std::string failure;
};

VideoPlayer::~VideoPlayer() {
    EndSession();
}

void VideoPlayer::SetCaFile(std::string path) {
    s_caFile = std::move(path);
}

void VideoPlayer::SetSource(std::string source) {
    Stop();
    m_source = std::move(source);
}

void VideoPlayer::SetVolume(float volume) {
    m_volume = volume;
    if (m_session) m_session->sound.SetVolume(volume);
}

void VideoPlayer::Prepare() {
    if (m_session) return;
    // A video that has ended still has its texture. Without this reset `IsPrepared` would stay
    // true, and `Fetch` would ask the new decoder to advance without opening it.
    Stop();
    m_session = std::make_shared<Session>();
    m_session->sound.SetPaused(true);
    m_session->sound.SetVolume(m_volume);
    Fetch();
}

void VideoPlayer::Play() {
    Prepare();
    m_playing = true;
    m_session->sound.SetPaused(false);
}

void VideoPlayer::Stop() {
    EndSession();
    m_texture = nullptr;
    m_length = 0;
    m_position = 0;
}

void VideoPlayer::EndSession() {
    // The work shares the decoder, so dropping the session alone would leave a worker waiting for
    // the network.
    if (m_session) m_session->decoder->Cancel();
    m_session.reset();
    m_playing = false;
}

void VideoPlayer::OnPause(bool paused) {
    if (m_session) m_session->sound.SetPaused(paused || !m_playing);
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying()) return;
    m_position = std::min<double>(m_position + Time::Delta(), m_length);
    if (m_position < m_length) return Fetch();
    // Only the session goes, so the last picture stays in the texture. It goes before `onEnded`,
    // so that a listener can call `Play` at once.
    EndSession();
    onEnded();
}

void VideoPlayer::Fetch() {
    // `exchange` returns the old flag, so frames that come during a fetch ask for nothing. The
    // position moves on meanwhile, and the next fetch skips to it.
    if (std::exchange(m_session->fetching, true)) return;
    auto work = [decoder = m_session->decoder, opens = !IsPrepared(), source = m_source, caFile = s_caFile,
                 position = m_position] {
        Delivery delivery;
        try {
            if (opens) delivery.facts = decoder->Open(source, caFile);
            delivery.output = decoder->AdvanceTo(position);
        } catch (const std::exception& error) {
            delivery.failure = error.what();
        }
        return delivery;
    };
    Workers::Compute<Delivery>(std::move(work),
                               {m_session.get(), [this](const Delivery& delivery) { Receive(delivery); }});
}

void VideoPlayer::Receive(const Delivery& delivery) {
    if (!delivery.failure.empty()) return Fail(delivery.failure);
    m_session->fetching = false;
    if (delivery.facts) {
        m_length = static_cast<float>(delivery.facts->seconds);
        m_texture = MakeShared<Texture>(delivery.facts->width, delivery.facts->height);
    }
    m_session->sound.Push(delivery.output.sound);
    if (const Bitmap& picture = delivery.output.picture; !picture.IsEmpty()) {
        m_texture->Update({0, 0, picture.Width(), picture.Height()}, picture.Data());
        Loop::MarkChanged();
    }
    // This comes last because a listener may call `Stop`, which leaves `m_session` and `m_texture`
    // null.
    if (delivery.facts) onPrepared();
}

void VideoPlayer::Fail(const std::string& reason) {
    // A URL's query may hold a token.
    Log::Error("The video {} cannot be played: {}", m_source.substr(0, m_source.find('?')), reason);
    Stop();
    onFailed(reason);
}

} // namespace Engine
