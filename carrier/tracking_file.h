#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

/// One tracking number a carrier issued, and the order number it was issued for.
struct IssuedTracking {
    int line = 0;
    QString orderNumber;
    QString trackingNumber;
};

/// The header titles of the two columns a carrier's issued-data file is read by.
struct TrackingColumns {
    QString orderNumber;
    QString trackingNumber;

    bool operator==(const TrackingColumns&) const = default;
};

/// B2クラウド's 発行済みデータ: お客様管理番号 and 伝票番号.
TrackingColumns b2TrackingColumns();

/// Reads a carrier's issued-data file (code page 932 or UTF-8, CSV or TSV, a header row first).
/// Rows without a tracking number are passed over. Throws AppError naming the file and line 1
/// when its header row lacks either column (a file of another format), or naming the line of a
/// broken record.
std::vector<IssuedTracking> readTrackingFile(QByteArrayView bytes, const QString& fileName,
                                             const TrackingColumns& columns);
