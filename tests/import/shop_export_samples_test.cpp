// Exports written after the documented layouts of carts, marketplaces, handmade markets and
// carriers (tests/data/exports), each beside the fields a careful person would type from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "import/order_file.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One order as a line of the .expected file: the line it starts on, the five fields, the
// items joined by "|" and the shipping charge; or "skip" and the line of a row left out.
QStringList fieldsOf(const OrderFile& file, std::size_t i) {
    const Order& o = file.orders.at(i);
    QStringList items;
    for (const QString& item : o.items) {
        if (!item.isEmpty()) {
            items.append(item);
        }
    }
    return {QString::number(file.orderLines.at(i)),
            o.destination.zip,
            o.destination.add1,
            o.destination.add2,
            o.destination.name,
            o.destination.tel,
            items.join(u'|'),
            o.shipping};
}

struct Sample {
    QString name;
    QString path;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.name.toStdString();
}

std::vector<Sample> samples() {
    std::vector<Sample> found;
    const QDir folder(QString::fromUtf8(RIVO_EXPORT_SAMPLES));
    for (const QFileInfo& info : folder.entryInfoList({u"*.csv"_s, u"*.tsv"_s}, QDir::Files)) {
        found.push_back({info.completeBaseName(), info.filePath()});
    }
    return found;
}

class ShopExportSample : public testing::TestWithParam<Sample> {};

TEST_P(ShopExportSample, GivesTheFieldsBesideIt) {
    const Sample& sample = GetParam();
    const QString expectedPath =
        QFileInfo(sample.path).path() + u'/' + sample.name + u".expected"_s;
    const QStringList lines = QString::fromUtf8(contentOf(expectedPath)).split(u'\n');
    std::vector<QStringList> orders;
    std::vector<int> skipped;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.front() == u"skip"_s) {
            skipped.push_back(fields.at(1).toInt());
        } else {
            orders.push_back(fields);
        }
    }
    ASSERT_FALSE(orders.empty()) << expectedPath.toStdString();

    const OrderFile file =
        readOrderFile(contentOf(sample.path), QFileInfo(sample.path).fileName(), {});
    ASSERT_EQ(file.orders.size(), orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(fieldsOf(file, i), orders[i]) << "order " << i;
    }
    std::vector<int> skippedLines;
    for (const SkippedRow& row : file.skipped) {
        skippedLines.push_back(row.line);
    }
    EXPECT_EQ(skippedLines, skipped);
}

INSTANTIATE_TEST_SUITE_P(RealLayouts, ShopExportSample, testing::ValuesIn(samples()),
                         [](const testing::TestParamInfo<Sample>& info) {
                             return info.param.name.toStdString();
                         });

}  // namespace
