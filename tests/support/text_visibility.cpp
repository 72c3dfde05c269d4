#include "tests/support/text_visibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// What edits and lists are measured with, whatever they hold: the height that Japanese text
// and Latin letters with descenders take.
const QString kTypedSample = u"品名Agjpy"_s;

// A text of a control and the room the control gives it, in the control's coordinates.
struct PlacedText {
    QString text;
    QRect room;
    Qt::Alignment alignment;
    // Edits and lists scroll or elide a long text by design: only its height has to fit.
    bool widthMatters = true;
    // A one-line edit puts the odd pixel of a centred line above the line, the others below.
    bool editLine = false;
};

QString describe(const QWidget& widget, const QString& text) {
    const QString name = widget.objectName().isEmpty()
                             ? QString::fromLatin1(widget.metaObject()->className())
                             : widget.objectName();
    return u"%1 \"%2\""_s.arg(name, text);
}

std::optional<PlacedText> labelText(const QLabel& label) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText) {
        return std::nullopt;
    }
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label.indent() > 0 && (label.alignment() & Qt::AlignLeft)) {
        room.setLeft(room.left() + label.indent());
    }
    return PlacedText{label.text(), room, label.alignment()};
}

std::optional<PlacedText> buttonText(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        return PlacedText{
            button.text(),
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button),
            Qt::AlignCenter};
    }
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return PlacedText{
            button.text(),
            button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button),
            Qt::AlignLeft | Qt::AlignVCenter};
    }
    return PlacedText{button.text(), button.contentsRect(), Qt::AlignCenter};
}

std::optional<PlacedText> groupTitle(const QGroupBox& group) {
    if (group.title().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group.alignment();
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    return PlacedText{group.title(), label.intersected(group.rect()), Qt::AlignCenter};
}

std::optional<PlacedText> placedText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return labelText(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return buttonText(*button);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return groupTitle(*group);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        return PlacedText{edit->text(),
                          edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit),
                          Qt::AlignLeft | Qt::AlignVCenter, false, true};
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget); list && !list->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        return PlacedText{list->currentText(),
                          list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list),
                          Qt::AlignLeft | Qt::AlignVCenter, false};
    }
    return std::nullopt;
}

// Where the text's glyphs are drawn: its line aligned in the room as the controls draw it,
// as wide as the text advances and as high as its glyphs reach.
QRect inkRect(const QWidget& widget, const PlacedText& placed) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QString measured = placed.widthMatters ? placed.text : kTypedSample;
    const int width =
        placed.widthMatters ? metrics.horizontalAdvance(placed.text) : placed.room.width();
    QRect line = QStyle::alignedRect(widget.layoutDirection(), placed.alignment,
                                     QSize(width, metrics.height()), placed.room);
    if (placed.editLine) {
        line.moveTop(placed.room.top() + (placed.room.height() - metrics.height() + 1) / 2);
    }
    const QRect glyphs = metrics.tightBoundingRect(measured);
    const int baseline = line.top() + metrics.ascent();
    if (!placed.widthMatters) {
        return QRect(line.left(), baseline + glyphs.top(), width, glyphs.height());
    }
    return glyphs.translated(line.left(), baseline);
}

// The ink without its outermost columns, which antialiasing only tints: what must stay in view.
QRect solid(const QRect& ink) {
    return ink.adjusted(1, 0, -1, 0);
}

// True when ink lies in room, give or take the row by which the painter may round the place of
// a line that is higher than its room.
bool fits(const QRect& ink, const QRect& room) {
    return room.adjusted(0, -1, 0, 1).contains(ink);
}

// The child of common on the way down to widget.
const QWidget* childOnTheWay(const QWidget* common, const QWidget* widget) {
    for (const QWidget* step = widget; step != nullptr; step = step->parentWidget()) {
        if (step->parentWidget() == common) {
            return step;
        }
    }
    return nullptr;
}

// True when other is drawn after text's control, so above it: a later sibling of it or of one
// of its ancestors, or a descendant of such a sibling.
bool drawnAbove(const QWidget& text, const QWidget& other) {
    if (text.isAncestorOf(&other) || other.isAncestorOf(&text)) {
        return false;
    }
    for (const QWidget* common = text.parentWidget(); common != nullptr;
         common = common->parentWidget()) {
        if (common->isAncestorOf(&other)) {
            const QObjectList& children = common->children();
            return children.indexOf(childOnTheWay(common, &other)) >
                   children.indexOf(childOnTheWay(common, &text));
        }
    }
    return false;
}

QRect inWindow(const QWidget& widget, const QRect& rect) {
    return QRect(widget.mapTo(widget.window(), rect.topLeft()), rect.size());
}

}  // namespace

QStringList unreadableTexts(const QWidget& window) {
    QList<const QWidget*> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&window)) {
            shown.append(widget);
        }
    }
    QStringList unreadable;
    for (const QWidget* widget : shown) {
        const std::optional<PlacedText> placed = placedText(*widget);
        if (!placed) {
            continue;
        }
        const QString what = describe(*widget, placed->text);
        const QRect ink = solid(inkRect(*widget, *placed));
        if (!fits(ink, placed->room)) {
            unreadable.append(u"%1 is cut: drawn at %2,%3 %4×%5 in room %6,%7 %8×%9"_s.arg(what)
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(placed->room.x())
                                  .arg(placed->room.y())
                                  .arg(placed->room.width())
                                  .arg(placed->room.height()));
        }
        const QRect text = inWindow(*widget, ink);
        for (const QWidget* holder = widget->parentWidget(); holder != nullptr && holder != &window;
             holder = holder->parentWidget()) {
            if (!inWindow(*holder, holder->rect()).contains(text)) {
                unreadable.append(u"%1 reaches outside %2"_s.arg(what, describe(*holder, {})));
            }
        }
        for (const QWidget* other : shown) {
            if (other != widget && drawnAbove(*widget, *other) &&
                inWindow(*other, other->rect()).intersects(text)) {
                unreadable.append(u"%1 at %2,%3 %4×%5 is covered by %6"_s.arg(what)
                                      .arg(text.x())
                                      .arg(text.y())
                                      .arg(text.width())
                                      .arg(text.height())
                                      .arg(describe(*other, {})));
            }
        }
    }
    return unreadable;
}
