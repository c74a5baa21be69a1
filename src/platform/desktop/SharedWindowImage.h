#pragma once

#include <QImage>
#include <QRegion>
#include <QWindow>
#include <memory>

struct xcb_connection_t;

namespace kz {

// The picture of an X11 window, in memory that the X server reads straight from. Showing a frame costs one message and
// no round trip: the server's note that it has read a frame waits on a connection of its own, and is only collected
// before the next frame is painted. Qt's window buffer asks the server to answer before every frame, and each answer
// wakes two threads.
class SharedWindowImage {
public:
    // None when the window is not on a local X11 server with shared memory, or its pixels are not 32-bit BGRA.
    static std::unique_ptr<SharedWindowImage> of(const QWindow& window);
    ~SharedWindowImage();
    SharedWindowImage(const SharedWindowImage&) = delete;
    SharedWindowImage& operator=(const SharedWindowImage&) = delete;

    // The image to paint the next frame in, in device pixels, once the server has read the last one. It still holds
    // that frame, unless its size changed. Null when the server cannot reach memory of that size.
    QImage* beginPaint(QSize size);
    // Sends these parts of the image to the window.
    void show(const QRegion& parts);

private:
    struct Segment;

    SharedWindowImage(xcb_connection_t* connection, unsigned window, std::uint8_t depth, int completionEvent);
    void waitUntilRead();
    void release();

    xcb_connection_t* connection;
    unsigned window;
    unsigned drawing;
    std::uint8_t depth;
    int completionEvent;
    std::unique_ptr<Segment> segment;
    QImage image;
    bool beingRead = false;
};

}  // namespace kz
