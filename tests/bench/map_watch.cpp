// Starts a program and prints the microseconds from just before its start until its first
// top-level window is mapped on the X display, then ends the program. Measures the real binary
// from outside, with nothing added to it.
// Usage: map_watch <program> [arguments...]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

constexpr unsigned kGiveUpSeconds = 30;

long long microsecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display \"%s\"\n", XDisplayName(nullptr));
        return 1;
    }
    // Watching the root window's children before the start misses no map.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const long long start = microsecondsNow();
    const pid_t child = fork();
    if (child == 0) {
        // This program's output is the figure alone.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    alarm(kGiveUpSeconds);  // a program that never shows a window ends this one too
    XEvent event{};
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify || event.xmap.override_redirect);
    const long long mapped = microsecondsNow();
    std::printf("%lld\n", mapped - start);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
