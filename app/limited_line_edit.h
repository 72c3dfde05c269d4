#pragma once

#include <QLineEdit>
#include <QString>

/// A one-line edit whose length limit binds what the operator types, pastes or composes, but
/// never a text the program assigns (QLineEdit's maxLength would cut setText as well).
class LimitedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LimitedLineEdit(QWidget* parent = nullptr);

    /// Most UTF-16 code units the operator may bring the text to; 0 means no limit.
    void setEntryLimit(int codeUnits);
    int entryLimit() const { return limit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Code units that may still be inserted in place of the selection.
    qsizetype room() const;
    void insertLimited(const QString& text);

    int limit_ = 0;
};
