#include "road/desk.h"

#include <xcb/xcb.h>

namespace riri {
namespace {

template <class Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

Desk::Desk() : connection_(nullptr, xcb_disconnect) {
    // The server picks a free display, and prints its number when it is ready. Without "-r" a key that is
    // let go late, on a busy machine, would repeat.
    server_.start("Xvfb",
                  {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset", "-r"});
    wait_until("Xvfb", [this] { return server_.waitForReadyRead(100) && server_.canReadLine(); });
    const QByteArray display = ':' + server_.readLine().trimmed();
    environment_.insert("DISPLAY", display);
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment_.remove("WAYLAND_DISPLAY");

    connection_.reset(xcb_connect(display.constData(), nullptr));
    if (xcb_connection_has_error(connection_.get()))
        throw std::runtime_error("Xvfb takes no connection");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const quint32 answers_to_pings = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &answers_to_pings);

    window_manager_.setProcessEnvironment(environment_);
    window_manager_.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    wait_until("openbox", [this] { return window_manager_.waitForReadyRead(100); });
}

Desk::~Desk() = default;

void Desk::await_window(const QString& title) {
    wait_until("the window " + title, [&] { return xdotool({"getwindowfocus", "getwindowname"}) == title; });
}

void Desk::press(const QString& key) {
    await_idle();
    xdotool({"key", key});
}

void Desk::type(const QString& text) {
    await_idle();
    xdotool({"type", text});
}

QString Desk::xdotool(const QStringList& arguments) const {
    Program program;
    program.setProcessEnvironment(environment_);
    program.start("xdotool", arguments);
    program.waitForFinished();
    return program.readAllStandardOutput().trimmed();
}

quint32 Desk::atom(const QByteArray& name) const {
    const auto request = xcb_intern_atom(connection_.get(), false, name.size(), name.constData());
    return owned(xcb_intern_atom_reply(connection_.get(), request, nullptr))->atom;
}

// What a sheet is doing cannot be seen from outside. But each answer to a ping takes a turn of the program's
// event loop, however slow the machine, and a turn runs the events that were posted before it.
void Desk::await_idle() {
    constexpr int longest_chain_of_events = 8;
    const quint32 window = xdotool({"getwindowfocus"}).toUInt();
    for (int turn = 0; turn < longest_chain_of_events; ++turn)
        ping(window);
}

void Desk::ping(quint32 window) {
    const xcb_client_message_event_t question{.response_type = XCB_CLIENT_MESSAGE,
                                              .format = 32,
                                              .window = window,
                                              .type = atom("WM_PROTOCOLS"),
                                              .data = {.data32 = {atom("_NET_WM_PING"), ++pings_, window}}};
    xcb_send_event(connection_.get(), false, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(connection_.get());
    wait_until("the program to answer", [&] {
        while (const auto event = owned(xcb_poll_for_event(connection_.get()))) {
            const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(*event);
            if (answer.type == question.type && answer.data.data32[1] == pings_)
                return true;
        }
        return false;
    });
}

} // namespace riri
