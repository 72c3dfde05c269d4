#pragma once

#include <QString>
#include <QStringList>

/// The paper sources of a printer: the choices of its driver's "InputSlot" option.
struct PaperSources {
    /// The choices as the driver knows them, the value a job names.
    QStringList keywords;
    /// The same choices as the driver shows them, in the user's language where it has one.
    QStringList names;
    /// The printer's own default choice; empty when it names none.
    QString defaultKeyword;
};
