#pragma once

#include <QString>
#include <QStringView>
#include <array>

#include "text/destination.h"

class IniFile;

inline constexpr QStringView kSettingsFileName = u"rivo_Lbl_Post.ini";
inline constexpr QStringView kSettingsSection = u"rv_Lbl_Postprn";
/// The printer number of the printer setup, read here and written only by that setup.
inline constexpr QStringView kPrinterNumberKey = u"Lbl_Postprnno";

/// What the main window keeps from one run to the next, as the window holds it. Members start
/// at the values a missing file or key gives.
struct MainSettings {
    int printerNumber = -1;
    int printTop = 0;
    int printLeft = 0;
    int paperKind = 0;    ///< index in the paper-kind list; -1 for none
    int addressFont = 1;  ///< index in the hidden font-size list; -1 for none
    Destination sender;
    Destination destination;
    std::array<QString, 3> items;

    // Value texts of the delivery-note and receipt fields. The two document numbers are
    // stored as integers: one that is not a whole number is stored as 0.
    QString slipNumber = QStringLiteral("1");
    QString quantity = QStringLiteral("0");
    QString unitPrice = QStringLiteral("0");
    QString amount = QStringLiteral("0");
    QString shipping = QStringLiteral("0");
    QString total = QStringLiteral("0");
    QString receiptNumber = QStringLiteral("1");
    QString receiptAmount = QStringLiteral("0");
    QString receiptNote;

    // The operator's choices of the order-mail reader and the postal lookup; a file without their
    // keys reads as off, and they are written only once set, so such a file stays as it was.
    bool orderMailReader = false;  ///< テキスト転送 reads order mails ("メール読取")
    bool postalFill = false;  ///< the postal code fills and checks the address ("〒→住所")

    // The qualified-invoice form ("インボイス形式") and what only it reads; a file without its
    // key reads as off, and none of these keys is written until the form was once chosen.
    bool invoiceForm = false;
    /// The registration number of each sender tab ("RegNo0" to "RegNo9").
    std::array<QString, 10> registrationNumbers;
    /// How the tax of a rate is rounded: 0 down, 1 half up, 2 up.
    int taxRounding = 0;
    /// Quantity, unit price and rate (10 or 8) of each of the three item lines.
    std::array<QString, 3> itemQuantities{QStringLiteral("0"), QStringLiteral("0"),
                                          QStringLiteral("0")};
    std::array<QString, 3> itemPrices{QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0")};
    std::array<int, 3> itemRates{10, 10, 10};

    bool operator==(const MainSettings&) const = default;
};

/// Reads every key of the settings section from one read of the file; nothing is created by
/// reading.
MainSettings readMainSettings(const IniFile& file);

/// Writes the keys the window owns, in the order the program has always written them (a key
/// the file lacks is added in that order), with one write of the file. The printer number and
/// the print offsets are not written. Raises AppError when the file cannot be written; the file
/// then stays as it was.
void writeMainSettings(const IniFile& file, const MainSettings& settings);
