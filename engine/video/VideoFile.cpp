/*
 * Reads a video file picture by picture and encodes still pictures into an MP4 held in memory,
 * both with FFmpeg. VideoFile opens the container and a decoder once, and each ReadFrame feeds
 * packets until a picture comes out. EncodeSlides runs the other way: it hands whole and blended
 * pictures to a SlideEncoder, whose muxer writes through callbacks into a string. Rows are bottom
 * first on the engine's side and top first in FFmpeg, so both directions flip them with a negative
 * stride. Library errors become DataError.
 */
#include "engine/video/VideoFile.h"

#include "engine/base/Bytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg reports failure as a negative code; zero and positive values, such as a stream index,
// pass.
void Check(int code, std::string_view what)
{
    if (code < 0)
        throw DataError(fmt::format("{}: {}", what, ErrorText(code)));
}

// FFmpeg's free functions take the address of a pointer in order to null it. Here that is the
// deleter's own copy.
template <class T, void (*Free)(T**)>
struct Freed {
    void operator()(T* p) const { Free(&p); }
};

using FramePtr = std::unique_ptr<AVFrame, Freed<AVFrame, &av_frame_free>>;
using PacketPtr = std::unique_ptr<AVPacket, Freed<AVPacket, &av_packet_free>>;
using CodecPtr = std::unique_ptr<AVCodecContext, Freed<AVCodecContext, &avcodec_free_context>>;

struct ScaleFree {
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
using ScalePtr = std::unique_ptr<SwsContext, ScaleFree>;

} // namespace

// Held by a unique_ptr member, so if VideoFile's constructor throws halfway, what was opened by
// then is still released. The destructor's body closes the input before the members are freed.
struct VideoFile::State {
    AVFormatContext* format = nullptr;
    CodecPtr codec;
    ScalePtr scale;
    FramePtr frame{av_frame_alloc()};
    PacketPtr packet{av_packet_alloc()};
    int stream = -1;
    bool flushed = false;

    ~State() { avformat_close_input(&format); }
};

namespace {

// The log level is global to the process; the static makes sure it is set just once.
void QuietLibrary()
{
    // Failures reach the caller as exceptions; the library's own lines would only repeat them.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
}

} // namespace

VideoFile::VideoFile(const std::filesystem::path& file) : m_state(std::make_unique<State>())
{
    QuietLibrary();
    State& s = *m_state;
    Check(avformat_open_input(&s.format, file.string().c_str(), nullptr, nullptr), file.string());
    Check(avformat_find_stream_info(s.format, nullptr), file.string());
    const AVCodec* decoder = nullptr;
    // Gives the stream's index or a negative error, and fills in the decoder that suits it.
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    Check(s.stream, file.string());
    s.codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(s.codec.get(), s.format->streams[s.stream]->codecpar), file.string());
    Check(avcodec_open2(s.codec.get(), decoder, nullptr), file.string());
    if (s.codec->width <= 0 || s.codec->height <= 0)
        throw DataError(file.string() + ": the video has no size");
}

// Defined here because State is complete only in this file.
VideoFile::~VideoFile() = default;

IVec2 VideoFile::Size() const
{
    return {m_state->codec->width, m_state->codec->height};
}

double VideoFile::Duration() const
{
    // The stream's length counts in its own time base: 25600 at 1/12800 is 2 seconds. An unknown
    // length is negative and falls through to the container's, which counts in AV_TIME_BASE units.
    const AVStream* stream = m_state->format->streams[m_state->stream];
    if (stream->duration > 0)
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    return m_state->format->duration > 0 ? static_cast<double>(m_state->format->duration) / AV_TIME_BASE : 0;
}

std::optional<double> VideoFile::ReadFrame(std::vector<std::uint8_t>& rgba)
{
    State& s = *m_state;
    // Asks the decoder for a picture first and reads a packet only when it wants more, since one
    // packet may yield no picture or several.
    for (;;) {
        const int received = avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (received == 0)
            break;
        if (received == AVERROR_EOF)
            return std::nullopt;
        if (received != AVERROR(EAGAIN))
            Check(received, "decoding the video");
        if (s.flushed)
            return std::nullopt;
        const int read = av_read_frame(s.format, s.packet.get());
        if (read == AVERROR_EOF) {
            // An empty packet tells the decoder that the input is over. It may still hold
            // pictures, so the loop goes on receiving until it reports the end.
            s.flushed = true;
            Check(avcodec_send_packet(s.codec.get(), nullptr), "decoding the video");
            continue;
        }
        Check(read, "reading the video");
        if (s.packet->stream_index == s.stream) {
            const int sent = avcodec_send_packet(s.codec.get(), s.packet.get());
            // Emptied before the check, so the packet is released whether or not the decoder took
            // it.
            av_packet_unref(s.packet.get());
            Check(sent, "decoding the video");
        } else {
            av_packet_unref(s.packet.get());
        }
    }

    const AVFrame& frame = *s.frame;
    const IVec2 size = Size();
    if (frame.width != size.x || frame.height != size.y)
        throw DataError("the video changes its size");
    // The call takes over the old context and returns it if the formats and sizes still match, or
    // frees it and makes another. Hence release, not get: the pointer must not be freed twice.
    s.scale.reset(sws_getCachedContext(s.scale.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), size.x, size.y,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.scale)
        throw DataError("the video's pictures cannot be converted");
    rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    // Written upwards from the last row, so that the bottom row comes first.
    std::uint8_t* planes[1] = {rgba.data() + static_cast<std::size_t>(size.y - 1) * size.x * 4};
    // For a picture of 4 by 3, the first row goes to byte 32 and the next ones to 16 and 0.
    const int strides[1] = {-size.x * 4};
    sws_scale(s.scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    const AVStream* stream = s.format->streams[s.stream];
    const std::int64_t at = frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame.best_effort_timestamp;
    // Some streams do not start at 0; taking the start off makes times count from the stream's
    // first picture. A start of 1024 and a stamp of 2048 at 1/10240 give 0.1 seconds.
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // frame refers to this same object, so its timestamp had to be read before.
    av_frame_unref(s.frame.get());
    return static_cast<double>(at - start) * av_q2d(stream->time_base);
}

namespace {

// The muxer writes into memory; it seeks back to fill in sizes.
struct MemoryOutput {
    std::string bytes;
    std::size_t at = 0;

    static int Write(void* opaque, std::uint8_t* data, int size)
    {
        auto& out = *static_cast<MemoryOutput*>(opaque);
        // Grows only past the end. With 100 bytes and a position of 40, writing 8 replaces bytes
        // 40 to 47 and the length stays 100.
        if (out.bytes.size() < out.at + size)
            out.bytes.resize(out.at + size);
        std::memcpy(out.bytes.data() + out.at, data, size);
        out.at += size;
        return size;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& out = *static_cast<MemoryOutput*>(opaque);
        // AVSEEK_FORCE is a flag added to the mode, so it is masked out first. AVSEEK_SIZE asks
        // for the length and must not move the position.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: out.at = offset; break;
        case SEEK_CUR: out.at += offset; break;
        case SEEK_END: out.at = out.bytes.size() + offset; break;
        case AVSEEK_SIZE: return static_cast<std::int64_t>(out.bytes.size());
        default: return -1;
        }
        return static_cast<std::int64_t>(out.at);
    }
};

// Encodes pictures of one size at a fixed rate. The constructor writes the file's header, Add
// takes the pictures in order, and Finish, called once, ends the file. The output context keeps
// the address of m_out, so an encoder must stay where it was built.
class SlideEncoder {
public:
    SlideEncoder(IVec2 size, int fps) : m_size(size)
    {
        QuietLibrary();
        AVFormatContext* format = nullptr;
        Check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr), "making the video");
        m_format.reset(format);
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder)
            throw DataError("no MPEG-4 encoder");
        m_stream = avformat_new_stream(m_format.get(), nullptr);
        m_codec.reset(avcodec_alloc_context3(encoder));
        AVCodecContext& c = *m_codec;
        c.width = size.x;
        c.height = size.y;
        // One tick is one picture, so timestamps are plain picture numbers.
        c.time_base = {1, fps};
        c.framerate = {fps, 1};
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        // A key picture at least once a second, which keeps seeking cheap.
        c.gop_size = fps;
        c.max_b_frames = 0;
        // Fixed quality instead of a bit rate: the quantizer is 3, given in the library's lambda
        // units.
        c.flags |= AV_CODEC_FLAG_QSCALE;
        c.global_quality = FF_QP2LAMBDA * 3;
        // Such a container keeps the codec's headers in its own header rather than in the stream.
        // The encoder must know before it is opened, and the parameters are copied after, when
        // those headers exist.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(&c, encoder, nullptr), "opening the encoder");
        Check(avcodec_parameters_from_context(m_stream->codecpar, &c), "making the video");
        // Only a wish: writing the header may replace it, which is why Send rescales.
        m_stream->time_base = c.time_base;

        constexpr int BufferSize = 1 << 16;
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(BufferSize));
        m_io.reset(avio_alloc_context(buffer, BufferSize, 1, &m_out, nullptr, &MemoryOutput::Write,
                                      &MemoryOutput::Seek));
        // Until the context exists nobody else owns the buffer; from then on OutputFree frees it.
        if (!m_io) {
            av_free(buffer);
            throw DataError("making the video");
        }
        m_format->pb = m_io.get();
        Check(avformat_write_header(m_format.get(), nullptr), "writing the video");

        m_frame->format = c.pix_fmt;
        m_frame->width = size.x;
        m_frame->height = size.y;
        Check(av_frame_get_buffer(m_frame.get(), 0), "making the video");
        m_scale.reset(sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, c.pix_fmt, SWS_BICUBIC,
                                     nullptr, nullptr, nullptr));
    }

    void Add(const Bitmap& picture)
    {
        if (picture.Size() != m_size)
            throw DataError("the pictures of a video differ in size");
        // The encoder may still hold the last picture's buffer; this gives the frame a fresh one
        // in that case.
        Check(av_frame_make_writable(m_frame.get()), "making the video");
        // The bitmap's first row is the bottom one.
        const auto* last = reinterpret_cast<const std::uint8_t*>(picture.Pixels().data()) +
                           static_cast<std::size_t>(m_size.y - 1) * m_size.x * 4;
        const std::uint8_t* planes[1] = {last};
        const int strides[1] = {-m_size.x * 4};
        sws_scale(m_scale.get(), planes, strides, 0, m_size.y, m_frame->data, m_frame->linesize);
        m_frame->pts = m_next++;
        Send(m_frame.get());
    }

    std::string Finish()
    {
        // The order matters: the encoder's remaining packets go out first, then the trailer that
        // indexes them, then the bytes still buffered, and only then is the string taken.
        Send(nullptr);
        Check(av_write_trailer(m_format.get()), "writing the video");
        avio_flush(m_io.get());
        return std::move(m_out.bytes);
    }

private:
    // Passes one picture on, or null to end the stream, and writes every packet the encoder has
    // ready. EAGAIN means it wants another picture, the end code that it is drained.
    void Send(const AVFrame* frame)
    {
        Check(avcodec_send_frame(m_codec.get(), frame), "encoding the video");
        for (;;) {
            const int got = avcodec_receive_packet(m_codec.get(), m_packet.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            Check(got, "encoding the video");
            // Every picture lasts one frame; without a duration the file's edit list would cut the last.
            m_packet->duration = 1;
            // From picture numbers to the muxer's ticks: at 10 pictures a second and a time base
            // of 1/10240, picture 3 becomes 3072. The duration is rescaled along with it, so it is
            // set before.
            av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // Takes over the packet's data and leaves it blank, ready for the next round.
            Check(av_interleaved_write_frame(m_format.get(), m_packet.get()), "writing the video");
        }
    }

    struct FormatFree {
        void operator()(AVFormatContext* p) const { avformat_free_context(p); }
    };
    struct OutputFree {
        void operator()(AVIOContext* p) const
        {
            // The library may have replaced the buffer it was given, so the context's current one
            // is freed, and before the context, which does not free it.
            av_freep(&p->buffer);
            avio_context_free(&p);
        }
    };

    IVec2 m_size;
    // Declared before the format, which writes into it, so that it is freed after.
    MemoryOutput m_out;
    std::unique_ptr<AVIOContext, OutputFree> m_io;
    std::unique_ptr<AVFormatContext, FormatFree> m_format;
    AVStream* m_stream = nullptr;
    CodecPtr m_codec;
    ScalePtr m_scale;
    FramePtr m_frame{av_frame_alloc()};
    PacketPtr m_packet{av_packet_alloc()};
    std::int64_t m_next = 0;
};

Bitmap Blend(const Bitmap& from, const Bitmap& to, float t)
{
    Bitmap mixed(from.Size());
    const auto a = from.Pixels();
    const auto b = to.Pixels();
    const auto out = mixed.Pixels();
    const auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // Adding 0.5 rounds to the nearest: 100 and 200 at 0.25 give 125, and 10 and 13 at 0.25
        // give 10.75, so 11.
        return static_cast<std::uint8_t>(std::clamp(x + (y - x) * t + 0.5f, 0.0f, 255.0f));
    };
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {mix(a[i].r, b[i].r), mix(a[i].g, b[i].g), mix(a[i].b, b[i].b), 255};
    return mixed;
}

} // namespace

std::string EncodeSlides(std::span<const Still> stills, int framesPerSecond, double fadeSeconds)
{
    if (stills.empty())
        throw DataError("a video needs a picture");
    const IVec2 size = stills.front().picture.Size();
    // YUV 4:2:0 stores colour at half the width and height.
    if (size.x % 2 != 0 || size.y % 2 != 0 || size.x <= 0)
        throw DataError("a video's sides must be even");
    SlideEncoder encoder(size, framesPerSecond);
    const int fadeFrames = static_cast<int>(fadeSeconds * framesPerSecond);
    for (std::size_t i = 0; i < stills.size(); ++i) {
        const int frames = std::max(1, static_cast<int>(stills[i].seconds * framesPerSecond + 0.5));
        const Bitmap* next = i + 1 < stills.size() ? &stills[i + 1].picture : nullptr;
        for (int f = 0; f < frames; ++f) {
            // The fade takes up the last frames of a still's own time, so it does not lengthen the
            // video. With 10 frames and a fade of 3, frames 7, 8 and 9 mix in 1/4, 2/4 and 3/4 of
            // the next picture, which then starts whole. The last still has nothing to fade into.
            const int intoFade = f - (frames - fadeFrames);
            if (next && intoFade >= 0)
                encoder.Add(
                    Blend(stills[i].picture, *next, static_cast<float>(intoFade + 1) / (fadeFrames + 1)));
            else
                encoder.Add(stills[i].picture);
        }
    }
    return encoder.Finish();
}

} // namespace engine
