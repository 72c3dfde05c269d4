#pragma once

#include <QPrintEngine>
#include <QPrinter>
#include <QString>
#include <QStringList>

/// Qt's print engine key for the driver options chosen in the print dialogs: a flat list of
/// name/value pairs ("InputSlot", "Upper", ...).
inline constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

/// The driver option that chooses the paper source.
inline const QString kInputSlotOption = QStringLiteral("InputSlot");

/// The driver options chosen for printer, as name/value pairs.
inline QStringList cupsOptions(QPrinter& printer) {
    return printer.printEngine()->property(kCupsOptionsKey).toStringList();
}

/// The value chosen for the driver option name; empty when none was chosen.
inline QString cupsOption(QPrinter& printer, const QString& name) {
    const QStringList options = cupsOptions(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options.at(i) == name) {
            return options.at(i + 1);
        }
    }
    return {};
}

/// Chooses value for the driver option name; an empty value leaves it to the driver's default.
inline void setCupsOption(QPrinter& printer, const QString& name, const QString& value) {
    const QStringList options = cupsOptions(printer);
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options.at(i) != name) {
            kept << options.at(i) << options.at(i + 1);
        }
    }
    if (!value.isEmpty()) {
        kept << name << value;
    }
    printer.printEngine()->setProperty(kCupsOptionsKey, kept);
}
