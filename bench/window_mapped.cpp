// Waits for a top-level window of the given title to become viewable and
// prints the moment it did, in microseconds of the real-time clock (the
// clock bash's $EPOCHREALTIME reads). scripts/measure_startup.sh starts it
// before the program it measures: it hears the X server's map events as they
// come, where polling with xwininfo took a core's worth of processes from
// the programs being measured and saw the window only at its next look.
//
//   window_mapped TITLE [SECONDS]    prints "ready" once listening; exits 1
//                                    if no such window shows in SECONDS (60)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

bool viewable(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool titled(xcb_connection_t *connection, xcb_window_t window, const std::string &title)
{
    const ReplyPointer<xcb_get_property_reply_t> name(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                std::uint32_t(title.size() + 1)),
                               nullptr),
        &std::free);
    if (!name)
        return false;
    const auto *text = static_cast<const char *>(xcb_get_property_value(name.get()));
    return std::string(text, std::size_t(xcb_get_property_value_length(name.get()))) == title;
}

long long microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_mapped TITLE [SECONDS]\n");
        return 2;
    }
    const std::string title = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_mapped: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // New top-level windows and the frames a window manager maps show on the
    // root; each new window is also watched itself, as a window manager
    // maps it inside its frame, where the root no longer sees it.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection,
                      xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &rootEvents));
    std::printf("ready\n");
    std::fflush(stdout);

    std::vector<xcb_window_t> candidates;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                return 1;
            poll(&socket, 1, 100);
            continue;
        }
        const long long seen = microsecondsNow();
        const auto type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
            const std::uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &windowEvents);
            candidates.push_back(window);
        }
        std::free(event);
        if (type != XCB_MAP_NOTIFY)
            continue;
        for (xcb_window_t window : candidates) {
            if (viewable(connection, window) && titled(connection, window, title)) {
                std::printf("%lld\n", seen);
                return 0;
            }
        }
    }
    return 1;
}
