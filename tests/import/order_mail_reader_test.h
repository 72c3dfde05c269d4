#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <ostream>

#include "import/order_mail/order_mail_reader.h"
#include "tests/support/qstring_printer.h"

// Found by GoogleTest next to the type.
inline void PrintTo(const Destination& fields, std::ostream* out) {
    *out << "{zip=" << fields.zip.toStdString() << " | add1=" << fields.add1.toStdString()
         << " | add2=" << fields.add2.toStdString() << " | name=" << fields.name.toStdString()
         << " | tel=" << fields.tel.toStdString() << '}';
}

/// A text and the destination the order-mail reader reads from it.
struct Case {
    QString text;
    Destination expected;
};

inline void expectReadings(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(readOrderMail(c.text).order.destination, c.expected) << c.text.toStdString();
    }
}
