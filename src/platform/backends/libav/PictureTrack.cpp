/*
 * Holds compressed packets in file order and decodes them only when a picture is asked for. moveTo
 * sets the time and may drop packets up to a later key picture; picture then decodes forward until
 * the next one lies in the future, and scales the one before it. Only that last picture is
 * converted, so those passed over cost no scaling. The result is kept and given again until the
 * picture or the size changes.
 */
#include "platform/backends/libav/PictureTrack.h"

#include <algorithm>

namespace kz::libav {
namespace {

using namespace std::chrono_literals;

// Pictures that are this far behind are not worth decoding.
constexpr PictureTrack::Time overdue = 100ms;
// The player's clock is a sum of frames, and may fall short of a picture's time by a rounding error.
constexpr PictureTrack::Time slack = 1ms;

}  // namespace

PictureTrack::Time PictureTrack::timeOf(std::int64_t ticks) const {
    return Time(static_cast<double>(ticks) * av_q2d(codec->pkt_timebase));
}

void PictureTrack::restart() {
    waiting.clear();
    forgetDecoded();
}

void PictureTrack::forgetDecoded() {
    avcodec_flush_buffers(codec.get());
    current.reset();
    next.reset();
}

// Searches from the back for the latest key picture at least 100 ms behind. With key pictures at 2
// s, 4 s and 4.95 s and a position of 5 s, that is the one at 4 s. Everything before it goes, and
// decoding starts afresh there, as a key picture needs no earlier one.
void PictureTrack::moveTo(Time time) {
    position = time;
    const auto shortCut = std::find_if(waiting.rbegin(), waiting.rend(), [this](const Packet& packet) {
        return packet && (packet->flags & AV_PKT_FLAG_KEY) && timeOf(packet->pts) + overdue <= position;
    });
    // Without a key picture, or with it already in front, there is nothing to skip, and the
    // decoder keeps its state.
    if (shortCut == waiting.rend() || std::next(shortCut) == waiting.rend()) return;
    waiting.erase(waiting.begin(), std::prev(shortCut.base()));
    forgetDecoded();
}

std::shared_ptr<const Pixels> PictureTrack::picture(Size size) {
    bool changed = !converted || converted->size != size;
    while (next || (next = decodeNext())) {
        // After a restart the first picture is taken whatever its time, so that there is something
        // to show.
        if (current && timeOf(next->best_effort_timestamp) > position + slack) break;
        current = std::move(next);
        changed = true;
    }
    if (changed && current) converted = convert(*current, size);
    return converted;
}

Frame PictureTrack::decodeNext() {
    Frame frame(av_frame_alloc());
    while (avcodec_receive_frame(codec.get(), frame.get()) < 0) {
        if (waiting.empty()) return nullptr;
        const Packet packet = std::move(waiting.front());
        waiting.pop_front();
        const bool neverShown = packet && timeOf(packet->pts) + overdue < position;
        // No other picture is built from a non-reference one, so late ones can be left out without
        // harm to the rest.
        codec->skip_frame = neverShown ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        // The null packet from finish makes the decoder give out the pictures it still holds back.
        avcodec_send_packet(codec.get(), packet.get());
    }
    return frame;
}

std::shared_ptr<const Pixels> PictureTrack::convert(const AVFrame& frame, Size size) {
    // Takes the old scaler over, and either returns it or frees it and makes another.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), size.width, size.height,
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return nullptr;
    constexpr int unchanged = 1 << 16;
    const int* colors = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0, unchanged,
                             unchanged);

    // The scaler needs rows that are aligned and padded, which ours are not.
    if (Size{scaled->width, scaled->height} != size) av_frame_unref(scaled.get());
    if (sws_scale_frame(scaler.get(), scaled.get(), &frame) < 0) return nullptr;
    const std::shared_ptr<Pixels> pixels = unusedPixels();
    pixels->size = size;
    pixels->argb.clear();
    pixels->argb.reserve(static_cast<std::size_t>(size.width) * size.height);
    for (std::ptrdiff_t y = 0; y < size.height; ++y) {
        // linesize counts bytes and may include padding, so each row is found by it and copied on
        // its own.
        const auto* row = reinterpret_cast<const std::uint32_t*>(scaled->data[0] + y * scaled->linesize[0]);
        pixels->argb.insert(pixels->argb.end(), row, row + size.width);
    }
    return pixels;
}

// Fresh memory for every picture costs more than decoding and scaling it.
std::shared_ptr<Pixels> PictureTrack::unusedPixels() {
    // A count of one means that only this list holds the pixels. Those still shown, or kept in
    // `converted`, are never overwritten.
    const auto unused = std::ranges::find_if(buffers, [](const auto& pixels) { return pixels.use_count() == 1; });
    return unused != buffers.end() ? *unused : buffers.emplace_back(std::make_shared<Pixels>());
}

}  // namespace kz::libav
