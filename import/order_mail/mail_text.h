#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/// A pasted line as the order-mail reader sees it.
struct MailLine {
    /// The line as pasted, with digits, Latin letters and hyphens folded to half-width
    /// (foldDigitsAndLatin) and tabs as blanks; values are taken from it.
    QString text;
    /// The same line with every full-width ASCII form and the ideographic space folded too, for
    /// matching captions and separators; position for position the same as text.
    QString key;
};

/// Folds digits, Latin letters and the hyphen "－" to half-width, and turns the hyphen look-alikes
/// (ー ｰ − ‐ ‑ ― – — ─ ﹣) that stand between two digits into "-". Kanji, kana (katakana stays
/// full-width) and every other character stay as they are; the length never changes.
QString foldDigitsAndLatin(QStringView text);

/// One line (no line break in it) as the reader sees it; see mailLines.
MailLine mailLine(QStringView line);

/// The lines of a pasted text (LF, CR LF, CR and the Unicode line and paragraph separators end
/// a line). A surrogate half without its partner becomes U+FFFD and control characters become
/// blanks (the tab only in MailLine::text), so nothing taken from a line can hold a broken
/// character.
QList<MailLine> mailLines(QStringView pasted);
