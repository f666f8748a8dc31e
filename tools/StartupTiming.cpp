// Prints how long Kelvaro takes as a whole process from its start until its
// main window is mapped, beside a minimal Qt Widgets program with a menu bar
// and a table, and the ratio of the two. The programs are started in turn,
// each as it is, and watched from outside through the X server: every new
// top-level window is watched for its own MapNotify, and the first one whose
// _NET_WM_PID is the started process ends the run.
//
//   build/tools/startup_timing [RUNS] [KELVARO] [MINIMAL]
//
// Needs an X display and is best run under a window manager, as a pupil's
// desktop has one:
//   xvfb-run -a -s '-screen 0 1280x1024x24' sh -c 'openbox & sleep 1; build/tools/startup_timing 21'
// Figures to read, not a test.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "startup_timing: %s\n", what);
    std::exit(1);
}

class TMapWatch {
public:
    TMapWatch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("no X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);
        pidAtom_ = PidAtom();
    }
    ~TMapWatch() { xcb_disconnect(connection_); }
    TMapWatch(const TMapWatch&) = delete;
    TMapWatch& operator=(const TMapWatch&) = delete;

    // Milliseconds from the start of the command until its first window is
    // mapped; the process is ended then.
    double TimeToMapped(const std::string& command)
    {
        xcb_flush(connection_);
        const TClock::time_point start = TClock::now();
        const pid_t child = Start(command);
        const double ms = std::chrono::duration<double, std::milli>(WaitForMapped(child) - start).count();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The window manager lets go of the window before the next start.
        usleep(100'000);
        Drain();
        return ms;
    }

private:
    xcb_atom_t PidAtom()
    {
        constexpr char name[] = "_NET_WM_PID";
        const TReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr),
            &std::free);
        if (!reply)
            Fail("the X server gives no atom _NET_WM_PID");
        return reply->atom;
    }

    static pid_t Start(const std::string& command)
    {
        const pid_t child = fork();
        if (child == 0) {
            const int nowhere = open("/dev/null", O_RDWR);
            dup2(nowhere, STDIN_FILENO);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            execl(command.c_str(), command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (child < 0)
            Fail("cannot start a process");
        return child;
    }

    bool OwnedBy(xcb_window_t window, pid_t pid)
    {
        const TReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                                   nullptr),
            &std::free);
        return reply && xcb_get_property_value_length(reply.get()) == 4
            && *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == uint32_t(pid);
    }

    bool Mapped(xcb_window_t window)
    {
        const TReply<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
            &std::free);
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    // A new top-level window is watched for its own map; one mapped before
    // the watch began counts as mapped now.
    bool WatchNew(xcb_window_t window, pid_t pid)
    {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
        return Mapped(window) && OwnedBy(window, pid);
    }

    // The next event; none while the program still runs without a window.
    TReply<xcb_generic_event_t> NextEvent(pid_t child)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return {event, &std::free};
            if (xcb_connection_has_error(connection_))
                Fail("the X connection broke");
            if (waitpid(child, nullptr, WNOHANG) == child)
                Fail("the program ended before its window was mapped");
            pollfd server{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&server, 1, 100);
        }
    }

    TClock::time_point WaitForMapped(pid_t child)
    {
        for (;;) {
            const TReply<xcb_generic_event_t> event = NextEvent(child);
            const TClock::time_point now = TClock::now();
            switch (event->response_type & 0x7F) {
            case XCB_CREATE_NOTIFY: {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (created->parent == root_ && WatchNew(created->window, child))
                    return now;
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (mapped->event == mapped->window && OwnedBy(mapped->window, child))
                    return now;
                break;
            }
            default: break;
            }
        }
    }

    // What the server reported of the ended process, before the next run;
    // a round trip first, so that all of it has arrived.
    void Drain()
    {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t pidAtom_;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-22s median %7.1f ms  (min %7.1f, max %7.1f)\n", what, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string kelvaro = argc > 2 ? argv[2] : KELVARO_PATH;
    const std::string minimal = argc > 3 ? argv[3] : MINIMAL_WINDOW_PATH;
    TMapWatch watch;
    watch.TimeToMapped(kelvaro); // warm-up: caches, fonts, the window manager
    watch.TimeToMapped(minimal);
    std::vector<double> kelvaroMs, minimalMs, ratios;
    for (int i = 0; i < runs; ++i) {
        kelvaroMs.push_back(watch.TimeToMapped(kelvaro));
        minimalMs.push_back(watch.TimeToMapped(minimal));
        ratios.push_back(kelvaroMs.back() / minimalMs.back());
    }
    std::printf("From process start to the main window mapped, %d runs each, in turn:\n", runs);
    Report("Kelvaro", kelvaroMs);
    Report("minimal Qt window", minimalMs);
    std::printf("ratio of the medians   %.2fx  (median of the paired ratios %.2fx)\n",
                Median(kelvaroMs) / Median(minimalMs), Median(ratios));
    return 0;
}
