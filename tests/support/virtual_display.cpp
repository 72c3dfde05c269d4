#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <array>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStartTimeoutMs = 15000;

bool displayInUse(int number) {
    return QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number)) ||
           QFileInfo::exists(u"/tmp/.X%1-lock"_s.arg(number));
}

// Starts Xvfb on number with its output dropped; -1 when it cannot be started.
pid_t startServer(int number) {
    // Formatted into a buffer: GCC 12 at -O3 takes a string concatenation here for an
    // overlapping copy (a false -Wrestrict).
    std::array<char, 16> display{};
    std::snprintf(display.data(), display.size(), ":%d", number);
    std::vector<std::string> words{"Xvfb",         display.data(), "-screen", "0",
                                   "1280x1024x24", "-nolisten",    "tcp",     "-noreset"};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

void stopServer(pid_t server) {
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
}

// True when the display number is held by server: its lock file names it, not another server
// that took the number at the same moment.
bool heldBy(pid_t server, int number) {
    QFile lock(u"/tmp/.X%1-lock"_s.arg(number));
    return lock.open(QIODevice::ReadOnly) &&
           lock.readAll().trimmed().toLongLong() == static_cast<qint64>(server) &&
           QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number));
}

// Waits until the server listens on number. A server that ended (another one took the number
// first) or took too long is gone afterwards.
bool listening(pid_t server, int number) {
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (heldBy(server, number)) {
            return true;
        }
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server) {
            return false;
        }
        QThread::msleep(20);
    }
    stopServer(server);
    return false;
}

}  // namespace

bool virtualDisplayToolsPresent() {
    for (const QString& tool : {u"Xvfb"_s, u"xdotool"_s, u"xclip"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            return false;
        }
    }
    return true;
}

VirtualDisplay::VirtualDisplay(int first, int last) {
    for (int number = first; number <= last && name_.isEmpty(); ++number) {
        if (displayInUse(number)) {
            continue;
        }
        const pid_t server = startServer(number);
        if (server <= 0) {
            return;
        }
        if (listening(server, number)) {
            server_ = server;
            name_ = u":%1"_s.arg(number);
        }
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        stopServer(server_);
    }
}
