#pragma once

#include <QString>

#include "shop_files/main_settings.h"
#include "shop_files/printer_registration.h"

// What save_files_tool saves and the read-only folder test expects to read back.

inline MainSettings savedSettings() {
    MainSettings settings;
    settings.paperKind = 6;
    settings.destination = {QStringLiteral("100-0001"),
                            QStringLiteral("東京都千代田区千代田１－１"),
                            {},
                            QStringLiteral("山田 太郎"),
                            QStringLiteral("03-1111-2222")};
    settings.quantity = QStringLiteral("3");
    settings.unitPrice = QStringLiteral("1200");
    return settings;
}

inline Destination savedSender() {
    return {QStringLiteral("530-0001"),
            QStringLiteral("大阪府大阪市北区梅田"),
            {},
            QStringLiteral("依頼主商店"),
            QStringLiteral("06-0000-0000")};
}

inline QString savedPaperKind() {
    return QStringLiteral("長３封筒(横)");
}

inline PrinterRegistration savedRegistration() {
    return {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("-15")};
}
