/*
 * Takes the frame margins from Qt when they are not all zero, and otherwise, in builds with xcb,
 * from the X11 window manager. That path makes sure the platform is X11 and the root window lists
 * the request, sends it, then polls the window's extents property until four numbers are there or
 * the deadline passes. The calling thread sleeps between looks, so an unanswered request holds it
 * for about a quarter of a second. A step that fails gives nullopt, not a guess.
 */
#include "platform/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#endif

namespace {

QMargins knownToQt(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

#if QT_CONFIG(xcb)

// How long the window manager gets to answer; it normally takes well under a millisecond.
constexpr auto AnswerWait = std::chrono::milliseconds(250);
constexpr auto AnswerLook = std::chrono::milliseconds(2);

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// An xcb reply is allocated with malloc and belongs to the caller. A null reply needs no special
// case, since unique_ptr then runs no deleter.
template <class Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

// The 0 (only_if_exists) has the server create a missing name, so XCB_ATOM_NONE here means that
// the request failed.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window manager lists the requests it understands on the root window.
bool windowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes and an atom takes 4: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

std::optional<QMargins> extentsProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit numbers make 16 bytes. A property not yet set has format 0 and ends here, so the
    // caller's loop looks again.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the index order 0, 2, 1, 3 below.
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                    static_cast<int>(value[3]));
}

std::optional<QMargins> askTheWindowManager(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, which gives an id to ask about
    // before the first showing.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !windowManagerAnswers(connection, geometry->root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens for client messages.
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    do {
        if (auto answer = extentsProperty(connection, id, extents))
            return answer;
        std::this_thread::sleep_for(AnswerLook);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

#endif

} // namespace

std::optional<QMargins> FrameExtents(QWidget& window)
{
    // All-zero margins count as unknown, so a shown window without a frame goes on to the window
    // manager too.
    if (const QMargins known = knownToQt(window); !known.isNull())
        return known;
#if QT_CONFIG(xcb)
    return askTheWindowManager(window);
#else
    return std::nullopt;
#endif
}
