#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

#include "carrier/carrier_text.h"
#include "carrier/field_split.h"
#include "carrier/tracking_file.h"

/// Where a column of a carrier's upload file takes its value from. The key is its name in an
/// export layout file.
enum class ExportSource {
    Fixed,            ///< the column's own text, written as "="text"" (may be empty)
    OrderNumber,      ///< "order"
    SlipType,         ///< "slip_type": the kind of slip chosen for the export (B2: 0 for 発払)
    ShipDate,         ///< "ship_date", as YYYY/MM/DD
    DeliveryDate,     ///< "delivery_date", as YYYY/MM/DD, where the order gives one
    DeliveryTime,     ///< "delivery_time": the time band's code (0812, 1416, 1618, 1820, 1921)
    Zip,              ///< "zip", as NNN-NNNN
    ZipDigits,        ///< "zip_digits", the seven digits alone
    Telephone,        ///< "tel"
    Address,          ///< "address N/M": the N-th of the M columns the address is laid over
    Company,          ///< "company N/M": the part of a long name before the person
    Name,             ///< "name"
    Honorific,        ///< "honorific": 様
    SenderZip,        ///< "sender_zip"
    SenderTelephone,  ///< "sender_tel"
    SenderAddress,    ///< "sender_address N/M"
    SenderName,       ///< "sender_name"
    Item,             ///< "item N": the N-th item's name
    BillingCode,      ///< "billing_code": the operator's customer code with the carrier
    BillingClass,     ///< "billing_class"
    FareNumber,       ///< "fare_number"
};

/// One column of the file.
struct ExportColumn {
    QString title;
    ExportSource source = ExportSource::Fixed;
    /// N and M of "address N/M", "company N/M", "sender_address N/M"; N of "item N".
    int part = 1;
    int parts = 1;
    QString fixed;
    FieldLimit limit;
    /// A row whose value is empty here is reported and left out.
    bool required = false;

    bool operator==(const ExportColumn&) const = default;
};

/// A carrier's upload file: its columns in order, whether a header row of their titles comes
/// first, and the characters it takes. The file is code page 932 with CR LF line ends.
struct ExportLayout {
    QString name;
    bool header = true;
    CarrierCharset charset = CarrierCharset::JisX0208;
    std::vector<ExportColumn> columns;
    /// The columns of the carrier's issued-data file; empty when the layout names none.
    TrackingColumns tracking;

    bool operator==(const ExportLayout&) const = default;
};

/// ヤマト運輸 B2クラウド: columns 1 to 42 of its 送り状発行データ (入出力用).
ExportLayout b2Layout();

/// 日本郵便 クリックポスト: the 8 columns of its まとめ申込 file.
ExportLayout clickPostLayout();

/// Reads an export layout file (UTF-8, a byte-order mark allowed, LF or CR LF):
///
///     # comment
///     name=e飛伝 (標準)
///     header=yes                     yes or no
///     charset=jis0208                jis0208 or cp932
///     column=お届け先電話番号,tel,半角14,required
///     column=お届け先住所1,address 1/3,全角16
///     column=便種,="000"
///     tracking_order=お客様管理番号     the issued-data file's column of the order number
///     tracking_number=お問合せ送り状No  and of the tracking number
///
/// A column is its title, its source (a key of ExportSource, or = and a fixed text in double
/// quotes), optionally its limit (全角N, 半角N or 幅N: N full-width characters where a half-width
/// one counts half) and "required". Throws AppError naming the file and the line of an unknown
/// key or source, a bad limit, or a layout without columns.
ExportLayout parseExportLayout(QByteArrayView bytes, const QString& fileName);

/// The layout a format names: "b2", "clickpost", or the path of a layout file (read and
/// parsed; AppError naming the file when it cannot be read).
ExportLayout exportLayoutNamed(const QString& format);
