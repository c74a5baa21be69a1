/*
 * Shows frames by painting into a shared memory segment and telling the X server which rectangles
 * to copy to the window. of() first tests the server, the window's pixel format and a small
 * segment, and gives nothing if one of them does not serve. Then frames alternate between
 * beginPaint(), which waits for the server to finish with the previous frame, and show(), which
 * sends the copy requests and returns without waiting. The flag beingRead links the two: while it
 * is set, the server may still be reading the memory.
 */
#include "platform/desktop/SharedWindowImage.h"

#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <span>

namespace kz {
namespace {

constexpr int bitsPerPixel = 32;
constexpr std::uint32_t redMask = 0xFF0000;
constexpr std::uint32_t greenMask = 0x00FF00;
constexpr std::uint32_t blueMask = 0x0000FF;
constexpr std::size_t probeBytes = 4096;

template <typename Reply>
using Answer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Answer<Reply> answer(Reply* reply) {
    return {reply, &std::free};
}

// Searches each depth of each screen, as a window's attributes give only the id of its visual. The
// result points into the setup data, which belongs to the connection, so it must not be freed or
// outlive it.
xcb_visualtype_t* visualOf(const xcb_setup_t& setup, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(&setup); screens.rem > 0; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0; xcb_depth_next(&depths)) {
            for (xcb_visualtype_t& visual :
                 std::span(xcb_depth_visuals(depths.data), xcb_depth_visuals_length(depths.data))) {
                if (visual.visual_id == id) return &visual;
            }
        }
    }
    return nullptr;
}

// Whether the window takes the pixels of a premultiplied 32-bit QImage as they are.
bool takesQtPixels(xcb_connection_t* connection, xcb_window_t window, std::uint8_t& depth) {
    const auto geometry = answer(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto attributes =
        answer(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // A window of depth 24 has no alpha but can still be stored in 32 bits per pixel, which the
    // format check below makes sure of.
    if (!geometry || !attributes || (geometry->depth != 24 && geometry->depth != bitsPerPixel)) return false;
    depth = geometry->depth;
    const xcb_setup_t& setup = *xcb_get_setup(connection);
    // Least significant byte first, with red at 0xFF0000, puts the bytes in memory as blue, green,
    // red, alpha. That is how a little-endian machine stores the QImage format used in
    // beginPaint().
    if (setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    const auto formats = std::span(xcb_setup_pixmap_formats(&setup), xcb_setup_pixmap_formats_length(&setup));
    const bool packed = std::ranges::any_of(formats, [&](const xcb_format_t& format) {
        // Rows padded to 32 bits have no gaps when each pixel is 32 bits, so a row is exactly
        // width * 4 bytes, as in the QImage.
        return format.depth == depth && format.bits_per_pixel == bitsPerPixel && format.scanline_pad == bitsPerPixel;
    });
    const xcb_visualtype_t* visual = visualOf(setup, attributes->visual);
    return packed && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == redMask &&
           visual->green_mask == greenMask && visual->blue_mask == blueMask;
}

}  // namespace

// Memory that this process and the X server both see.
struct SharedWindowImage::Segment {
    xcb_connection_t* connection;
    xcb_shm_seg_t id;
    void* memory;

    // Null when the server cannot reach the memory, as one on another machine cannot.
    static std::unique_ptr<Segment> make(xcb_connection_t* connection, std::size_t bytes) {
        const int key = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (key < 0) return nullptr;
        void* memory = shmat(key, nullptr, 0);
        // shmat() reports a failure as the address -1.
        const bool mapped = reinterpret_cast<std::intptr_t>(memory) != -1;
        const xcb_shm_seg_t id = xcb_generate_id(connection);
        // The check waits for the server's verdict and yields null when there was no error. It has
        // to come before the removal below, so that the server has attached by then. The final 1
        // asks for read-only access, as the server never writes here.
        const bool attached =
            mapped && !answer(xcb_request_check(connection, xcb_shm_attach_checked(connection, id, key, 1)));
        // The memory goes when both sides have let go of it, even if this process dies.
        shmctl(key, IPC_RMID, nullptr);
        if (attached) return std::make_unique<Segment>(connection, id, memory);
        if (mapped) shmdt(memory);
        return nullptr;
    }

    Segment(xcb_connection_t* connection, xcb_shm_seg_t id, void* memory)
        : connection(connection), id(id), memory(memory) {}
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    ~Segment() {
        xcb_shm_detach(connection, id);
        // Detaching is only queued until a flush, and the server would hold the memory until then.
        xcb_flush(connection);
        shmdt(memory);
    }
};

std::unique_ptr<SharedWindowImage> SharedWindowImage::of(const QWindow& window) {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // Closes the connection on each early return; it is dismissed once the new object is to own
    // the connection.
    auto disconnect = qScopeGuard([&] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection) != 0) return nullptr;
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
    std::uint8_t depth = 0;
    // The probe segment is a temporary, attached and let go again within this condition. It shows
    // that the server can reach this process's memory before a real frame depends on it.
    if (!shm || shm->present == 0 || !takesQtPixels(connection, window.winId(), depth) ||
        !Segment::make(connection, probeBytes)) {
        return nullptr;
    }
    disconnect.dismiss();
    return std::unique_ptr<SharedWindowImage>(
        new SharedWindowImage(connection, window.winId(), depth, shm->first_event + XCB_SHM_COMPLETION));
}

SharedWindowImage::SharedWindowImage(xcb_connection_t* connection, unsigned window, std::uint8_t depth,
                                     int completionEvent)
    : connection(connection),
      window(window),
      drawing(xcb_generate_id(connection)),
      depth(depth),
      completionEvent(completionEvent) {
    // Graphics exposures are on by default in a graphics context. Turned off, they add no events
    // to the queue that waitUntilRead() goes through.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, drawing, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

SharedWindowImage::~SharedWindowImage() {
    // Must come first: letting go of the segment sends a request on the connection that is closed
    // below.
    release();
    xcb_free_gc(connection, drawing);
    xcb_disconnect(connection);
}

QImage* SharedWindowImage::beginPaint(QSize size) {
    waitUntilRead();
    if (image.size() == size) return &image;
    release();
    // Widened before multiplying, so that a large size does not overflow an int. 1920 by 1080
    // pixels take 8,294,400 bytes. An empty size still asks for 1 byte, as shmget() refuses 0.
    const auto bytes = static_cast<std::size_t>(size.width()) * size.height() * (bitsPerPixel / 8);
    segment = Segment::make(connection, std::max<std::size_t>(bytes, 1));
    if (!segment) return nullptr;
    image =
        QImage(static_cast<uchar*>(segment->memory), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied);
    return &image;
}

void SharedWindowImage::show(const QRegion& parts) {
    const QRegion shown = parts & image.rect();
    // Returning here leaves beingRead unset. With no request sent, no completion would come, and
    // the next beginPaint() would wait for it.
    if (!segment || shown.isEmpty()) return;
    // Counts down to the last rectangle: with three, tell is 0, 0 and then 1. One completion thus
    // stands for the whole frame, which is why a single flag is enough.
    int left = shown.rectCount();
    // X11 counts in 16 bits, as a window can be no larger.
    const auto length = [](int pixels) { return static_cast<std::uint16_t>(pixels); };
    const auto place = [](int pixels) { return static_cast<std::int16_t>(pixels); };
    for (const QRect& part : shown) {
        // Only the last part asks to be told when it has been read, and the server reads them in order.
        const std::uint8_t tell = --left == 0 ? 1 : 0;
        xcb_shm_put_image(connection, window, drawing, length(image.width()), length(image.height()), length(part.x()),
                          length(part.y()), length(part.width()), length(part.height()), place(part.x()),
                          place(part.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, tell, segment->id, 0);
    }
    xcb_flush(connection);
    beingRead = true;
}

void SharedWindowImage::waitUntilRead() {
    while (beingRead) {
        auto event = answer(xcb_poll_for_event(connection));
        if (!event) event = answer(xcb_wait_for_event(connection));
        // A lost connection, or an error, such as that of a window already gone, ends the reading too.
        const int kind = event ? event->response_type & 0x7F : 0;
        // The mask drops the top bit, which marks events sent by other clients. Errors have type
        // 0, like the missing event of a lost connection. Other events are discarded and the loop
        // goes on.
        if (kind == completionEvent || kind == 0) beingRead = false;
    }
}

void SharedWindowImage::release() {
    waitUntilRead();
    // The QImage only borrows the segment's memory, so it is dropped before the memory is
    // unmapped.
    image = QImage();
    segment.reset();
}

}  // namespace kz
