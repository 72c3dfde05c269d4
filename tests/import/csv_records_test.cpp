/*
 * Checks splitting CSV text into records, guessing its delimiter and joining fields back into a
 * line. Each record carries the line it starts on, counted in the raw text, so that later messages
 * can point at the right place. Quotes that do not pair up are reported as a CsvQuoteError with
 * the line of the opening quote.
 */
#include <gtest/gtest.h>

#include "import/order_csv/csv_records.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CsvRecords, FollowRfc4180WithEitherLineEnd) {
    const struct {
        const char* what;
        QString text;
        std::vector<CsvRecord> records;
    } cases[] = {
        {"CR LF", u"a,b\r\nc,d\r\n"_s, {{1, {u"a"_s, u"b"_s}}, {2, {u"c"_s, u"d"_s}}}},
        {"LF, no end at the end", u"a,b\nc,d"_s, {{1, {u"a"_s, u"b"_s}}, {2, {u"c"_s, u"d"_s}}}},
        {"CR alone", u"a\rb"_s, {{1, {u"a"_s}}, {2, {u"b"_s}}}},
        {"empty fields", u",x,\n"_s, {{1, {u""_s, u"x"_s, u""_s}}}},
        {"quoted delimiter and doubled quote",
         u"\"a,b\",\"say \"\"hi\"\"\"\n"_s,
         {{1, {u"a,b"_s, u"say \"hi\""_s}}}},
        {"quoted line breaks count as lines and become LF",
         u"\"1\r\n2\",x\r\n\"3\n4\",y\r\nz,w\r\n"_s,
         {{1, {u"1\n2"_s, u"x"_s}}, {3, {u"3\n4"_s, u"y"_s}}, {5, {u"z"_s, u"w"_s}}}},
        {"blank lines give no record", u"a\n\n\r\nb\n"_s, {{1, {u"a"_s}}, {4, {u"b"_s}}}},
        {"an empty quoted field is a record", u"\"\"\n"_s, {{1, {u""_s}}}},
        {"a quote inside an unquoted field stays", u"12\"5,x\n"_s, {{1, {u"12\"5"_s, u"x"_s}}}},
        {"blanks after a closing quote", u"\"a\"  ,b\n"_s, {{1, {u"a"_s, u"b"_s}}}},
    };
    for (const auto& c : cases) {
        const std::vector<CsvRecord> records = splitCsvRecords(c.text, u',');
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(records.size(), c.records.size()) << c.what;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].line, c.records[i].line) << c.what << " #" << i;
            EXPECT_EQ(records[i].fields, c.records[i].fields) << c.what << " #" << i;
        }
    }
}

TEST(CsvRecords, BrokenQuotesNameTheLineWhereTheQuoteOpened) {
    const struct {
        QString text;
        int line;
    } cases[] = {
        {u"h1,h2\nok,ok\nx,\"never closed\ny,z\n"_s, 3},
        {u"h1,h2\n\"a\nb\"c,d\n"_s, 2},
        {u"a,\"b\"\"\n"_s, 1},
    };
    for (const auto& c : cases) {
        try {
            splitCsvRecords(c.text, u',');
            ADD_FAILURE() << c.text.toStdString();
        } catch (const CsvQuoteError& error) {
            EXPECT_EQ(error.line, c.line) << c.text.toStdString();
            EXPECT_TRUE(error.problem.contains(u"引用符"_s));
        }
    }
}

TEST(CsvRecords, DelimiterIsWhatTheFirstLineHoldsMoreOfOutsideQuotes) {
    // The first line has two tabs and no comma. The four commas of the second line would win if
    // they were counted.
    EXPECT_EQ(detectDelimiter(u"a\tb\tc\nx,y,z,w,v"_s), u'\t');
    EXPECT_EQ(detectDelimiter(u"a,b\tc,d"_s), u',');
    // Both tabs are inside quotes, which leaves one comma against none.
    EXPECT_EQ(detectDelimiter(u"\"a\tb\tc\",d\n"_s), u',');
    // With neither delimiter present the answer is a comma.
    EXPECT_EQ(detectDelimiter(u"single"_s), u',');
}

TEST(CsvRecords, JoinedRecordsReadBackTheSame) {
    // The line break is a bare LF on purpose: a quoted CR LF is read back as LF and would not
    // compare equal.
    const QStringList fields{u"plain"_s,      u"with,comma"_s, u"with \"quote\""_s,
                             u"two\nlines"_s, u" padded "_s,   u""_s};
    // The field with a comma needs quoting for one delimiter and not for the other, but has to
    // come back the same from both.
    for (const QChar delimiter : {QChar(u','), QChar(u'\t')}) {
        const QString line = joinCsvRecord(fields, delimiter);
        const std::vector<CsvRecord> records = splitCsvRecords(line, delimiter);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records.front().fields, fields);
    }
}

}  // namespace
