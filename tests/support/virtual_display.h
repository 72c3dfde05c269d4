#pragma once

#include <sys/types.h>
#include <QString>

/// True when Xvfb, xdotool and xclip are installed: what the tests on a virtual display need.
bool virtualDisplayToolsPresent();

/// A virtual X display (Xvfb) of its own on the first free number from first to last, gone with
/// the object. It runs with -noreset: without it the server resets when its last client leaves,
/// and a program connecting at that moment fails.
class VirtualDisplay {
public:
    VirtualDisplay(int first, int last);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":<number>", or empty when no display could be started.
    const QString& name() const { return name_; }

private:
    pid_t server_ = -1;
    QString name_;
};
