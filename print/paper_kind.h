#pragma once

#include <QString>
#include <QStringList>

/// The eight paper kinds of the paper-kind list, in list order. The settings file stores the
/// index; the layouts and the printer registration use the text.
inline QStringList paperKindTexts() {
    return {
        QStringLiteral("角２封筒(縦)A4"),   QStringLiteral("角３封筒(縦)B5"),
        QStringLiteral("角５封筒(縦)A5"),   QStringLiteral("長３封筒(縦)"),
        QStringLiteral("長３封筒(横)"),     QStringLiteral("はがきサイズ(縦)"),
        QStringLiteral("納品書A5(横)"),     QStringLiteral("領収証A5(横)"),
    };
}

/// True for the paper kinds of the A5 delivery note and receipt.
inline bool isA5PaperKind(const QString& paperKind) {
    const QStringList kinds = paperKindTexts();
    return paperKind == kinds.at(6) || paperKind == kinds.at(7);
}
