#pragma once

#include <sys/inotify.h>
#include <unistd.h>
#include <QFile>
#include <QString>
#include <cstddef>

/// Counts what happens to one file of a folder while it lives: how often it was opened, and how
/// often new content arrived (written and closed in place, or renamed over it).
class FileEvents {
public:
    FileEvents(const QString& folder, QString name)
        : name_(std::move(name)), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                            IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileEvents() { ::close(fd_); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    /// Reads the events so far; the counts start again from zero.
    void collect() {
        opens = writes = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length = 0;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QFile::decodeName(event->name) == name_) {
                    opens += (event->mask & IN_OPEN) ? 1 : 0;
                    writes += (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) ? 1 : 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int opens = 0;
    int writes = 0;

private:
    QString name_;
    int fd_;
};
