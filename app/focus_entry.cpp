#include "app/focus_entry.h"

#include <QEvent>
#include <QFocusEvent>

namespace {

// Lives as a child of the watched widget and goes with it.
class FocusEntryFilter : public QObject {
public:
    FocusEntryFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Coming back to the window, or out of a popup menu, enters no field.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                handler_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void onFocusEntry(QWidget* widget, std::function<void()> handler) {
    new FocusEntryFilter(widget, std::move(handler));
}
