#pragma once

#include <QString>
#include <QStringView>

// One function per trimming rule of the program, each named for what it removes.

/// To trim, unless a rule says otherwise: the characters up to U+0020 (blanks and control
/// characters) removed at either end. Unlike QString::trimmed, the ideographic space U+3000
/// stays.
QStringView trimSpaceAndControls(QStringView text);

/// The characters up to U+0020 removed at the start only, as the caption stripping does after
/// each caption it removes.
QString TrimLeftSpaceAndControls(QStringView text);

/// The caption stripping's last step: the characters up to U+0020 removed from both ends, then
/// blanks (U+0020) and ideographic spaces (U+3000) from both ends; a tab behind an ideographic
/// space stops the second step.
QString TrimBlanks(QStringView text);

/// Blanks of either width and control characters removed at either end, however they mix:
/// what stands around an address part, or between a name and its honorific.
QStringView trimBlanksAndControls(QStringView text);

/// U+0020, U+3000 or the tab: a blank as the readers of order mails, shop files and addresses
/// count one. Inline: the readers ask it of every character.
constexpr bool isBlankOrTab(QChar c) {
    return c == u' ' || c == u'\u3000' || c == u'\t';
}

/// The blanks an order mail lays out its lines with (isBlankOrTab) removed at either end; other
/// control characters stay.
QStringView trimMailBlanks(QStringView text);
/// The same as a string: the text itself, shared and not copied, when it has no such blanks.
QString trimmedMailBlanks(const QString& text);
