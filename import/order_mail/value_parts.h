#pragma once

#include <QString>
#include <QStringList>

/// A line that runs on into a second caption ("山田 太郎 様 TEL 03-…", "… 〒100-0001") or ends
/// with a telephone number after a blank: the parts, each starting with its caption.
QStringList embeddedParts(const QString& text);

/// A name as the name field takes it: no readings in brackets or after a slash, no personal
/// honorific, no 宛 (addressed to).
QString cleanName(const QString& text);
