#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

/// Prints the wall-clock time in nanoseconds at which a window was first painted on screen
/// with its focus in the field named "Edit_Zip", then ends the event loop. Needs no window
/// manager: the focus asked for is the window's own focus widget.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            QWidget* focus = window->focusWidget();
            if (window->isVisible() && focus != nullptr &&
                focus->objectName() == QStringLiteral("Edit_Zip")) {
                done_ = true;
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool done_ = false;
};
