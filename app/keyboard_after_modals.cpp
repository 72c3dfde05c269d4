#include "app/keyboard_after_modals.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Lives as a child of the application and watches every window it hides.
class OwnerReactivation : public QObject {
public:
    explicit OwnerReactivation(QApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            const auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal() && window->parentWidget() != nullptr) {
                QWidget* owner = window->parentWidget()->window();
                if (owner->isVisible()) {
                    owner->activateWindow();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void returnKeyboardAfterModals(QApplication& application) {
    new OwnerReactivation(application);
}
