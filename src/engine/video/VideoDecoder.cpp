#include "engine/video/VideoDecoder.h"

#include <dlfcn.h>

#include <deque>

#include "engine/audio/Audio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

/// Sound is read this far ahead of the picture, so that the mixer never runs dry.
constexpr double SoundLead = 0.5;
constexpr int Channels = 2;
constexpr int64_t MostPixels = 4096 * 4096;
constexpr const char* StallMicroseconds = "10000000";
/// No playlists: they would let a downloaded file name other files and hosts.
constexpr const char* Containers = "mov,avi,matroska,ogg";

/// The functions of FFmpeg's that the decoder calls.
// clang-format off
#define DECODER_CALLS(CALL) \
    CALL(av_channel_layout_default) CALL(av_dict_free) CALL(av_dict_set) CALL(av_find_best_stream) \
    CALL(av_frame_alloc) CALL(av_frame_free) CALL(av_log_set_level) CALL(av_packet_alloc) CALL(av_packet_free) \
    CALL(av_read_frame) CALL(av_strerror) CALL(avcodec_alloc_context3) CALL(avcodec_free_context) \
    CALL(avcodec_open2) CALL(avcodec_parameters_to_context) CALL(avcodec_receive_frame) \
    CALL(avcodec_send_packet) CALL(avformat_alloc_context) CALL(avformat_close_input) \
    CALL(avformat_find_stream_info) CALL(avformat_open_input) CALL(sws_freeContext) CALL(sws_getCachedContext) \
    CALL(sws_scale_frame) CALL(swr_alloc) CALL(swr_convert_frame) CALL(swr_free)
// clang-format on

/// FFmpeg's libraries, loaded for a decoder and let go with it. Linking them would slow down every start; and loaded
/// once for the whole run, they and the codecs' libraries that they bring in stayed resident after the last clip, about
/// 12 MB. Each decoder loads its own, so the last one to go lets them go, whichever thread it goes on.
class Libraries {
public:
    /// Throws, naming what is missing, when the libraries are not installed.
    Libraries() {
        for (std::size_t at = 0; at < Names.size(); ++at) {
            m_libraries[at] = dlopen(Names[at], RTLD_LAZY | RTLD_LOCAL);
            if (!m_libraries[at]) {
                const char* reason = dlerror();
                Close();
                throw Error(Format("FFmpeg's library {} cannot be loaded: {}", Names[at], reason ? reason : "?"));
            }
        }
        KeepResident();
        try {
#define FIND_CALL(name) name = reinterpret_cast<decltype(&::name)>(Find(#name));
            DECODER_CALLS(FIND_CALL)
#undef FIND_CALL
        } catch (...) {
            Close();
            throw;
        }
    }
    ~Libraries() {
        Close();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

#define DECLARE_CALL(name) decltype(&::name) name = nullptr;
    DECODER_CALLS(DECLARE_CALL)
#undef DECLARE_CALL

    /// Whether any decoder holds them now, as far as the system can tell.
    static bool Loaded() {
        void* library = dlopen(Names[0], RTLD_LAZY | RTLD_NOLOAD);
        if (library) dlclose(library);
        return library != nullptr;
    }

private:
    /// libavformat brings in libavcodec and libavutil, whose functions are found through it.
    static constexpr std::array Names = {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                         "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
                                         "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

    /// Libraries that FFmpeg's bring in and whose load allocates what their unload never frees, so that each clip
    /// would leave that behind: pixman about 12 KB, the OpenMP runtime and SRT a little (found by loading and
    /// unloading each in turn). Once in, they stay for the run.
    static constexpr std::array Resident = {"libpixman-1.so.0", "libgomp.so.1", "libsrt-gnutls.so.1.5"};

    static void KeepResident() {
        for (const char* name : Resident)
            if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
    }
    void* Find(const char* name) const {
        for (void* library : m_libraries)
            if (void* function = dlsym(library, name)) return function;
        throw Error(Format("FFmpeg's libraries lack {}", name));
    }
    void Close() {
        for (void*& library : m_libraries)
            if (library) dlclose(std::exchange(library, nullptr));
    }

    std::array<void*, Names.size()> m_libraries{};
};

/// Frees what FFmpeg made, through the libraries that made it.
struct Release {
    const Libraries* av = nullptr;

    void operator()(AVFormatContext* container) const { av->avformat_close_input(&container); }
    void operator()(AVCodecContext* codec) const { av->avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av->av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av->av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { av->sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { av->swr_free(&resampler); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

void Check(const Libraries& av, int status) {
    if (status >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(status, reason, sizeof reason);
    throw Error(reason);
}

struct Track {
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;

    bool Holds(const AVPacket& packet) const { return codec && packet.stream_index == stream->index; }
    /// 0 for a stamp that is not known.
    double Seconds(int64_t stamp) const {
        if (stamp == AV_NOPTS_VALUE) return 0;
        const double start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return (stamp - start) * av_q2d(stream->time_base);
    }
    /// Null when the codec needs more packets, or has ended.
    Owned<AVFrame> Receive() const {
        const Libraries& av = *codec.get_deleter().av;
        Owned<AVFrame> frame(av.av_frame_alloc(), {&av});
        if (av.avcodec_receive_frame(codec.get(), frame.get()) < 0) frame.reset();
        return frame;
    }
};

} // namespace

class VideoDecoder::Pipeline {
public:
    Facts Open(const std::string& source, const std::string& caFile) {
        // Loaded here, on the worker, rather than with the decoder on the main thread.
        m_av = std::make_unique<const Libraries>();
        m_av->av_log_set_level(AV_LOG_QUIET);
        OpenContainer(source, caFile);
        Check(*m_av, m_av->avformat_find_stream_info(m_container.get(), nullptr));
        m_video = OpenTrack(AVMEDIA_TYPE_VIDEO);
        m_audio = OpenTrack(AVMEDIA_TYPE_AUDIO);
        if (!m_video.codec) throw Error("it has no pictures that can be decoded");
        m_facts = {m_video.codec->width, m_video.codec->height, double(m_container->duration) / AV_TIME_BASE};
        if (m_facts.width <= 0 || m_facts.height <= 0 || m_facts.seconds <= 0) throw Error("it has no size or length");
        return m_facts;
    }

    Output AdvanceTo(double seconds) {
        if (!m_container) throw Error("it is not open");
        Owned<AVFrame> due;
        while (FetchNextFrame() && m_video.Seconds(m_next->best_effort_timestamp) <= seconds) due = std::move(m_next);
        while (m_audio.codec && !m_readAll && m_readSeconds < seconds + SoundLead) ReadPacket();
        return {due ? ToBitmap(*due) : Bitmap(), std::exchange(m_sound, {})};
    }

    std::atomic<bool> cancelled = false;

private:
    template <class T>
    Owned<T> Own(T* made) const {
        return Owned<T>(made, {m_av.get()});
    }

    void OpenContainer(const std::string& source, const std::string& caFile) {
        const bool remote = source.starts_with("http://") || source.starts_with("https://");
        const std::string url = remote ? source : "file:" + source.substr(source.starts_with("file://") ? 7 : 0);
        AVDictionary* options = nullptr;
        const auto set = [&](const char* key, const char* value) { m_av->av_dict_set(&options, key, value, 0); };
        set("protocol_whitelist", remote ? "http,https,tcp,tls" : "file");
        set("format_whitelist", Containers);
        set("rw_timeout", StallMicroseconds);
        set("tls_verify", "1");
        if (!caFile.empty()) set("ca_file", caFile.c_str());

        AVFormatContext* container = m_av->avformat_alloc_context();
        container->interrupt_callback = {[](void* self) -> int { return static_cast<Pipeline*>(self)->cancelled; },
                                         this};
        const int status = m_av->avformat_open_input(&container, url.c_str(), nullptr, &options);
        m_av->av_dict_free(&options);
        Check(*m_av, status);
        m_container = Own(container);
    }

    Track OpenTrack(AVMediaType type) {
        const AVCodec* decoder = nullptr;
        const int index = m_av->av_find_best_stream(m_container.get(), type, -1, -1, &decoder, 0);
        if (index < 0) return {};
        Track track{m_container->streams[index], Own(m_av->avcodec_alloc_context3(decoder))};
        Check(*m_av, m_av->avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar));
        track.codec->max_pixels = MostPixels;
        if (m_av->avcodec_open2(track.codec.get(), decoder, nullptr) < 0) return {};
        return track;
    }

    /// Sound is decoded at once; pictures wait, still compressed, until they are due.
    void ReadPacket() {
        Owned<AVPacket> packet = Own(m_av->av_packet_alloc());
        const int status = m_av->av_read_frame(m_container.get(), packet.get());
        m_readAll = status < 0;
        if (m_readAll) {
            m_waiting.push_back(nullptr); // makes the codec give up the frames that it holds back
            if (status != AVERROR_EOF) Check(*m_av, status);
        } else if (m_video.Holds(*packet)) {
            m_readSeconds = std::max(m_readSeconds, m_video.Seconds(packet->dts));
            m_waiting.push_back(std::move(packet));
        } else if (m_audio.Holds(*packet)) {
            m_av->avcodec_send_packet(m_audio.codec.get(), packet.get());
            while (const Owned<AVFrame> frame = m_audio.Receive()) Resample(*frame);
        }
    }

    bool FetchNextFrame() {
        while (!m_next && !(m_next = m_video.Receive())) {
            while (m_waiting.empty() && !m_readAll) ReadPacket();
            if (m_waiting.empty()) return false;
            m_av->avcodec_send_packet(m_video.codec.get(), m_waiting.front().get());
            m_waiting.pop_front();
        }
        return true;
    }

    void Resample(AVFrame& frame) {
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            m_av->av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        if (!m_resampler) m_resampler = Own(m_av->swr_alloc());
        const Owned<AVFrame> mixed = Own(m_av->av_frame_alloc());
        m_av->av_channel_layout_default(&mixed->ch_layout, Channels);
        mixed->sample_rate = Audio::SampleRate;
        mixed->format = AV_SAMPLE_FMT_FLT;
        if (m_av->swr_convert_frame(m_resampler.get(), mixed.get(), &frame) < 0) return m_resampler.reset();
        const auto* samples = reinterpret_cast<const float*>(mixed->data[0]);
        m_sound.insert(m_sound.end(), samples, samples + mixed->nb_samples * Channels);
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        m_scaler = Own(m_av->sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                                  AVPixelFormat(frame.format), m_facts.width, m_facts.height,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The scaler writes whole vectors, past the end of a row, so it gets a padded frame of its own.
        const Owned<AVFrame> rgba = Own(m_av->av_frame_alloc());
        rgba->width = m_facts.width;
        rgba->height = m_facts.height;
        rgba->format = AV_PIX_FMT_RGBA;
        if (!m_scaler || m_av->sws_scale_frame(m_scaler.get(), rgba.get(), &frame) < 0) return {};
        Bitmap picture(m_facts.width, m_facts.height);
        for (int row = 0; row < m_facts.height; ++row)
            std::copy_n(rgba->data[0] + row * rgba->linesize[0], m_facts.width * 4, picture.Row(row));
        return picture;
    }

    /// First, so that it goes last, after everything that its libraries made.
    std::unique_ptr<const Libraries> m_av;
    Owned<AVFormatContext> m_container;
    Track m_video, m_audio;
    Owned<SwsContext> m_scaler;
    Owned<SwrContext> m_resampler;
    Facts m_facts;
    std::deque<Owned<AVPacket>> m_waiting;
    Owned<AVFrame> m_next;
    std::vector<float> m_sound;
    double m_readSeconds = 0;
    bool m_readAll = false;
};

VideoDecoder::VideoDecoder() : m_pipeline(std::make_unique<Pipeline>()) {}
VideoDecoder::~VideoDecoder() = default;

VideoDecoder::Facts VideoDecoder::Open(const std::string& source, const std::string& caFile) {
    return m_pipeline->Open(source, caFile);
}

VideoDecoder::Output VideoDecoder::AdvanceTo(double seconds) {
    return m_pipeline->AdvanceTo(seconds);
}

void VideoDecoder::Cancel() {
    m_pipeline->cancelled = true;
}

bool VideoDecoder::LibrariesLoaded() {
    return Libraries::Loaded();
}

} // namespace Engine
