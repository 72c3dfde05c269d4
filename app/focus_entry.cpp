#include "app/focus_entry.h"

#include <QEvent>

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
        if (event->type() == QEvent::FocusIn) {
            handler_();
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
