#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

/// The paste box's lines as typed or pasted, joined by LF (toPlainText would turn no-break
/// spaces into blanks).
inline QString pasteBoxText(const QPlainTextEdit& box) {
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines.join(u'\n');
}
