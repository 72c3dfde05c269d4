#pragma once

#include <QString>

class IniFile;

/// What the operator chose for the carriers' upload files, kept in the settings file under keys
/// of their own; a file without them reads as B2クラウド from the first sender tab, 発払.
struct CarrierSettings {
    /// "b2", "clickpost", or the path of an export layout file.
    QString format = QStringLiteral("b2");
    /// The sender tab, 0 to 9.
    int senderTab = 0;
    QString slipType = QStringLiteral("0");
    QString billingCode;
    QString billingClass;
    QString fareNumber;
    /// Characters outside the carrier's set replaced by their common stand-ins.
    bool substitute = false;

    bool operator==(const CarrierSettings&) const = default;
};

CarrierSettings readCarrierSettings(const IniFile& file);

/// Writes the keys with one write of the file, keeping every other key as it was. Raises
/// AppError when the file cannot be written; it then stays as it was.
void writeCarrierSettings(const IniFile& file, const CarrierSettings& settings);
