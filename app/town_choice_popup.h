#pragma once

#include <QListWidget>
#include <QStringList>

/// A small list under a field offering the towns of one postal code: Enter or a click chooses,
/// Escape (or a click elsewhere) chooses none. It goes away once answered.
class TownChoicePopup : public QListWidget {
    Q_OBJECT

public:
    TownChoicePopup(const QStringList& towns, QWidget* parent);
    /// Shows the list under field, as wide as field, with its first town current.
    void showUnder(const QWidget& field);

Q_SIGNALS:
    /// The town chosen; empty when none was.
    void answered(const QString& town);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void answer(const QString& town);

    bool answered_ = false;
};
