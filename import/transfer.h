#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

#include "import/wrap_lines.h"
#include "text/destination.h"

/// The marks that make a pasted line a mail address (and drop it).
extern const std::array<QStringView, 7> MailMarkList;

/// The most lines of the paste box that a transfer examines.
inline constexpr qsizetype kExaminedLines = 16;

/// The lines of a pasted text: they end in LF, CR LF, CR, a line or paragraph separator (or
/// U+FDD0, U+FDD1), as the paste box breaks them.
QStringList SplitLines(QStringView text);

/// How many mail marks the text holds; above 0 the line is a mail address.
qsizetype MailMarks(QStringView text);

/// The first 16 lines, each without the characters up to U+0020 at either end, leaving out the
/// empty lines and the mail addresses.
QStringList PackLines(const QStringList& lines);

/// Everything a transfer changes.
struct TransferOutcome {
    QStringList wrapBox;   ///< the wrapping box's lines: the packed lines, then empty up to 16
    QStringList pasteBox;  ///< the paste box's final lines (empty lines at the end left out)
    bool noText = false;   ///< no usable line: the notice is due and the fields stay as they were
    Destination destination;  ///< the fields' new texts, when there was text
};

/// The notice shown when the pasted text holds no usable line.
QString noTextNotice();

/// The whole transfer from pasted text: packs and re-wraps the lines, strips captions, takes
/// the postal code and the telephone number, sorts prefecture, address lines and name, and
/// folds the postal code and the telephone number to half-width.
TransferOutcome TransferText(QStringView pasteText, const WrapMeasure& measure);
