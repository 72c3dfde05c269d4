#pragma once

#include <QStringList>
#include <QStringView>

/// Splits a paste of several order mails into one text per mail: at every line that holds a
/// form feed, and where, after a mail whose recipient is complete, the next mail begins (its
/// order number, a block heading or a destination caption) with a complete recipient of its own.
/// Dash lines and blank lines are decoration inside a mail and split nothing. Texts without a
/// line of content are left out.
QStringList splitOrderMails(QStringView pasted);
