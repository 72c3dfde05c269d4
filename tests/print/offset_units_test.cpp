/*
 * Checks the caption of the offset unit and the conversion of offset texts into millimetres with
 * two decimals.
 */
#include <gtest/gtest.h>

#include "print/offset_units.h"
#include "tests/support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(OffsetUnitsTest, TheUnitIsATwelveHundredthOfAnInch) {
    EXPECT_EQ(offsetUnitText(), u"1/1200インチ"_s);
}

TEST(OffsetUnitsTest, ValueTextsInMillimetres) {
    // An inch is 25.4 mm, so 30 units are 30 * 25.4 / 1200 = 0.635, printed as 0.64, and -15 units
    // are -0.3175, printed as -0.32.
    const std::pair<QString, QString> table[] = {
        {u"1200"_s, u"25.40 mm"_s},
        {u"30"_s, u"0.64 mm"_s},
        {u"-15"_s, u"-0.32 mm"_s},
        {u"1"_s, u"0.02 mm"_s},
        {u"0"_s, u"0.00 mm"_s},
        {u"1.5"_s, u"0.03 mm"_s},
        {u"123456789"_s, u"2613168.70 mm"_s},
        // Nothing, or no number, prints as 0; a value that rounds to 0 has no sign.
        {u""_s, u"0.00 mm"_s},
        {u"-"_s, u"0.00 mm"_s},
        {u"-0.1"_s, u"0.00 mm"_s},
    };
    for (const auto& [value, millimetres] : table) {
        EXPECT_EQ(offsetInMillimetres(value), millimetres) << value.toStdString();
    }
}

}  // namespace
