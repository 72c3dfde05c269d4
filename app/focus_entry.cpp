#include "app/focus_entry.h"

#include <QEvent>
#include <QFocusEvent>

namespace {

// The focus moves with the window (another window or a message box became active, a popup
// opened or closed) rather than from control to control.
bool movesWithTheWindow(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Lives as a child of the watched widget and goes with it.
class FocusEntryFilter : public QObject {
public:
    FocusEntryFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            leftWithTheWindow_ = movesWithTheWindow(event);
        } else if (event->type() == QEvent::FocusIn) {
            // Coming back with the window to the field that had the focus when the window lost
            // it enters nothing. The focus given to the field while the window was inactive (a
            // question box was open) arrives only now, with the window, and does enter it.
            const bool cameBack = leftWithTheWindow_ && movesWithTheWindow(event);
            leftWithTheWindow_ = false;
            if (!cameBack) {
                handler_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
    bool leftWithTheWindow_ = false;
};

}  // namespace

void onFocusEntry(QWidget* widget, std::function<void()> handler) {
    new FocusEntryFilter(widget, std::move(handler));
}
