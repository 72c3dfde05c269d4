#include "app/key_down.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Lives as a child of the watched widget and goes with it.
class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QWidget* widget, std::function<bool(int)> handler)
        : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int)> handler_;
};

}  // namespace

void onKeyDown(QWidget* widget, std::function<bool(int key)> handler) {
    new KeyDownFilter(widget, std::move(handler));
}
