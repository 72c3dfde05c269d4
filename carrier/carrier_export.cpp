#include "carrier/carrier_export.h"

#include <QRegularExpression>
#include <optional>

#include "carrier/carrier_text.h"
#include "import/order_csv/csv_records.h"
#include "shop_files/cp932.h"
#include "text/app_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kItemCount = 3;

// A row being made: its texts after the character check, and what went wrong.
class RowMaker {
public:
    RowMaker(const ExportLayout& layout, const ExportContext& context)
        : layout_(layout), context_(context) {}

    /// The text with every character in the layout's set, or nothing when one is not and has
    /// no stand-in the operator allowed.
    QString checked(QStringView text) {
        QString result;
        forEachCodePoint(text, [&](char32_t c, qsizetype at, qsizetype units) {
            const QStringView original = text.sliced(at, units);
            if (inCharset(c, layout_.charset)) {
                result += original;
                return;
            }
            const QStringView substitute = commonSubstitute(c);
            if (context_.substitute && !substitute.isEmpty()) {
                result += substitute;
                notes_.append(u"「%1」を「%2」にしました"_s.arg(original, substitute));
                return;
            }
            const QString shown = c < 0x20 || c == 0x7F
                                      ? u"U+%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper()
                                      : original.toString();
            problems_.append(u"%1 は使えません"_s.arg(shown));
        });
        return result;
    }

    QStringList& problems() { return problems_; }
    QStringList& notes() { return notes_; }

private:
    const ExportLayout& layout_;
    const ExportContext& context_;
    QStringList problems_;
    QStringList notes_;
};

QString digitsOf(QStringView text) {
    QString digits;
    for (const QChar c : toHalfWidth(text)) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

QString postalCode(QStringView zip) {
    const QString digits = digitsOf(zip);
    return digits.size() == 7 ? digits.first(3) + u'-' + digits.sliced(3) : QString();
}

QString telephone(QStringView tel) {
    QString written;
    for (const QChar c : toHalfWidth(tel)) {
        if ((c >= u'0' && c <= u'9') || c == u'-') {
            written += c;
        } else if (c == u'(' || c == u')') {
            // 03(1234)5678: the brackets stand for hyphens.
            if (!written.isEmpty() && !written.endsWith(u'-')) {
                written += u'-';
            }
        }
    }
    while (written.endsWith(u'-')) {
        written.chop(1);
    }
    return written;
}

std::vector<FieldLimit> partLimits(const ExportLayout& layout, ExportSource source) {
    std::vector<FieldLimit> limits;
    for (const ExportColumn& c : layout.columns) {
        if (c.source == source) {
            if (qsizetype(limits.size()) < c.parts) {
                limits.resize(std::size_t(c.parts), c.limit);
            }
            limits[std::size_t(c.part - 1)] = c.limit;
        }
    }
    return limits;
}

FieldLimit columnLimit(const ExportLayout& layout, ExportSource source) {
    for (const ExportColumn& c : layout.columns) {
        if (c.source == source) {
            return c.limit;
        }
    }
    return {};
}

bool hasColumn(const ExportLayout& layout, ExportSource source) {
    return std::any_of(layout.columns.begin(), layout.columns.end(),
                       [source](const ExportColumn& c) { return c.source == source; });
}

// One destination (or the sender) laid over the layout's address and name columns.
struct LaidAddress {
    std::vector<QString> address;
    std::vector<QString> company;
    QString name;
};

std::optional<LaidAddress> layAddress(const ExportLayout& layout, const QString& add1,
                                      const QString& add2, const QString& name,
                                      ExportSource addressSource, ExportSource nameSource,
                                      bool withCompany, QStringList& problems) {
    LaidAddress laid;
    const std::vector<FieldLimit> addressLimits = partLimits(layout, addressSource);
    if (!addressLimits.empty()) {
        const std::optional<QStringList> parts = layOverFields({add1, add2}, addressLimits);
        if (!parts) {
            problems.append(u"住所が欄に収まりません (%1)"_s.arg(
                quotedValue(add2.isEmpty() ? add1 : add1 + u' ' + add2)));
            return std::nullopt;
        }
        laid.address.assign(parts->begin(), parts->end());
    }
    if (hasColumn(layout, nameSource)) {
        const std::vector<FieldLimit> companyLimits =
            withCompany ? partLimits(layout, ExportSource::Company) : std::vector<FieldLimit>{};
        const std::optional<QStringList> parts =
            partName(name, companyLimits, columnLimit(layout, nameSource));
        if (!parts) {
            problems.append(u"名前が欄に収まりません (%1)"_s.arg(quotedValue(name)));
            return std::nullopt;
        }
        laid.company.assign(parts->begin(), parts->end() - 1);
        laid.name = parts->last();
    }
    return laid;
}

QString partOf(const std::vector<QString>& parts, int part) {
    return part >= 1 && part <= int(parts.size()) ? parts[std::size_t(part - 1)] : QString();
}

// An item name longer than its column is shortened: it only tells the carrier what is inside.
QString fittedItem(const QString& item, FieldLimit limit, QStringList& notes) {
    QString written = writtenForm(item, limit.rule);
    if (fitsField(written, limit)) {
        return written;
    }
    while (!written.isEmpty() && !fitsField(written, limit)) {
        written.chop(written.size() >= 2 && written.back().isLowSurrogate() ? 2 : 1);
    }
    notes.append(u"品名を「%1」に短くしました"_s.arg(quotedValue(written)));
    return written;
}

// The value of a column that every row shares; nothing for a column of the order's own.
std::optional<QString> sharedValue(const ExportColumn& c, const ExportContext& context,
                                   const LaidAddress& sender) {
    using S = ExportSource;
    const Destination& s = context.sender;
    switch (c.source) {
        case S::Fixed: return c.fixed;
        case S::SlipType: return context.slipType.trimmed();
        case S::ShipDate: return context.shipDate.toString(u"yyyy/MM/dd"_s);
        case S::SenderZip: return postalCode(s.zip);
        case S::SenderTelephone: return telephone(s.tel);
        case S::SenderAddress: return partOf(sender.address, c.part);
        case S::SenderName: return sender.name;
        case S::BillingCode: return context.billingCode.trimmed();
        case S::BillingClass: return context.billingClass.trimmed();
        case S::FareNumber: return context.fareNumber.trimmed();
        default: return std::nullopt;
    }
}

}  // namespace

QString timeBandCode(QStringView text) {
    const QString folded = toHalfWidth(text).remove(u' ');
    if (folded.isEmpty()) {
        return {};
    }
    if (folded.contains(u"午前"_s)) {
        return u"0812"_s;
    }
    // The hours of the band: the first two numbers, minutes (":00") left out.
    static const QRegularExpression hour(u"(\\d{1,2})(?::\\d{2})?"_s);
    static const QRegularExpression code(u"^(\\d{2})(\\d{2})$"_s);
    QStringList hours;
    if (const QRegularExpressionMatch match = code.match(folded); match.hasMatch()) {
        hours = {match.captured(1), match.captured(2)};
    } else {
        for (QRegularExpressionMatchIterator i = hour.globalMatch(folded); i.hasNext() && hours.size() < 2;) {
            hours.append(i.next().captured(1));
        }
    }
    if (hours.size() < 2) {
        return {};
    }
    const int from = hours.at(0).toInt();
    const int to = hours.at(1).toInt();
    const QString found = u"%1%2"_s.arg(from, 2, 10, QChar(u'0')).arg(to, 2, 10, QChar(u'0'));
    for (const QStringView known : {u"0812", u"1416", u"1618", u"1820", u"1921"}) {
        if (found == known) {
            return found;
        }
    }
    return {};
}

QDate orderDate(QStringView text) {
    const QString folded = toHalfWidth(text).trimmed();
    static const QRegularExpression separated(u"^(\\d{4})\\s*[/\\-.年]\\s*(\\d{1,2})\\s*[/\\-.月]\\s*(\\d{1,2})"_s);
    static const QRegularExpression compact(u"^(\\d{4})(\\d{2})(\\d{2})$"_s);
    QRegularExpressionMatch match = separated.match(folded);
    if (!match.hasMatch()) {
        match = compact.match(folded);
    }
    if (!match.hasMatch()) {
        return {};
    }
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

CarrierExport exportOrders(const ExportLayout& layout, std::span<const Order> orders,
                           std::span<const QString> labels, const ExportContext& context) {
    using S = ExportSource;
    CarrierExport result;
    QStringList lines;
    if (layout.header) {
        QStringList titles;
        for (const ExportColumn& c : layout.columns) {
            titles.append(c.title);
        }
        lines.append(joinCsvRecord(titles, u','));
    }

    // The sender is the same on every row: what is wrong with it stops the whole export.
    RowMaker senderMaker(layout, context);
    const Destination& s = context.sender;
    const QString senderName = senderMaker.checked(s.name);
    const QString senderAdd1 = senderMaker.checked(s.add1);
    const QString senderAdd2 = senderMaker.checked(s.add2);
    std::optional<LaidAddress> sender =
        layAddress(layout, senderAdd1, senderAdd2, senderName, S::SenderAddress, S::SenderName,
                   false, senderMaker.problems());
    if (!senderMaker.problems().isEmpty()) {
        throw AppError(u"ご依頼主: "_s + senderMaker.problems().join(u"、"_s));
    }
    // The columns every row shares, checked once.
    std::vector<std::optional<QString>> shared;
    QStringList sharedProblems;
    for (const ExportColumn& c : layout.columns) {
        std::optional<QString> value = sharedValue(c, context, *sender);
        if (value) {
            *value = senderMaker.checked(writtenForm(*value, c.limit.rule));
            if (c.required && value->isEmpty()) {
                sharedProblems.append(u"「%1」がありません"_s.arg(c.title));
            } else if (!fitsField(*value, c.limit)) {
                sharedProblems.append(
                    u"「%1」の「%2」が欄に収まりません"_s.arg(c.title, quotedValue(*value)));
            }
        }
        shared.push_back(std::move(value));
    }
    sharedProblems += senderMaker.problems();
    if (!sharedProblems.isEmpty()) {
        sharedProblems.removeDuplicates();
        throw AppError(sharedProblems.join(u"、"_s));
    }

    for (std::size_t i = 0; i < orders.size(); ++i) {
        const Order& order = orders[i];
        const Destination& d = order.destination;
        RowMaker maker(layout, context);
        QStringList& problems = maker.problems();
        QStringList& notes = maker.notes();
        const QString name = maker.checked(d.name);
        const QString add1 = maker.checked(d.add1);
        const QString add2 = maker.checked(d.add2);
        std::array<QString, kItemCount> items;
        for (int n = 0; n < kItemCount; ++n) {
            items[std::size_t(n)] = maker.checked(order.items[std::size_t(n)].trimmed());
        }
        const QString orderNumber = maker.checked(order.orderNumber.trimmed());
        std::optional<LaidAddress> laid;
        if (problems.isEmpty()) {
            laid = layAddress(layout, add1, add2, name, S::Address, S::Name, true, problems);
        }
        const QDate deliveryDate = orderDate(order.deliveryDate);
        if (!order.deliveryDate.trimmed().isEmpty() && !deliveryDate.isValid()) {
            notes.append(u"お届け日「%1」が読めないため空けました"_s.arg(quotedValue(order.deliveryDate)));
        }
        const QString band = timeBandCode(order.deliveryTime);
        if (!order.deliveryTime.trimmed().isEmpty() && band.isEmpty()) {
            notes.append(u"配達時間帯「%1」に当たる指定がないため空けました"_s.arg(
                quotedValue(order.deliveryTime)));
        }

        QStringList fields;
        for (std::size_t n = 0; n < layout.columns.size(); ++n) {
            const ExportColumn& c = layout.columns[n];
            if (shared[n]) {
                fields.append(*shared[n]);
                continue;
            }
            QString value;
            if (laid) {
                switch (c.source) {
                    case S::OrderNumber: value = orderNumber; break;
                    case S::DeliveryDate: value = deliveryDate.toString(u"yyyy/MM/dd"_s); break;
                    case S::DeliveryTime: value = band; break;
                    case S::Zip: value = postalCode(d.zip); break;
                    case S::ZipDigits: value = digitsOf(postalCode(d.zip)); break;
                    case S::Telephone: value = telephone(d.tel); break;
                    case S::Address: value = partOf(laid->address, c.part); break;
                    case S::Company: value = partOf(laid->company, c.part); break;
                    case S::Name: value = laid->name; break;
                    case S::Honorific: value = laid->name.isEmpty() ? QString() : u"様"_s; break;
                    case S::Item: {
                        const QString& item = items[std::size_t(c.part - 1)];
                        value = item.isEmpty() ? QString() : fittedItem(item, c.limit, notes);
                        break;
                    }
                    default: break;
                }
                value = writtenForm(value, c.limit.rule);
                if (c.required && value.isEmpty()) {
                    problems.append(u"「%1」がありません"_s.arg(c.title));
                } else if (!fitsField(value, c.limit)) {
                    problems.append(
                        u"「%1」の「%2」が欄に収まりません"_s.arg(c.title, quotedValue(value)));
                }
            }
            fields.append(value);
        }
        const QString& label = labels[i];
        for (const QString& note : notes) {
            result.messages.append(label + u": "_s + note);
        }
        if (!problems.isEmpty()) {
            problems.removeDuplicates();
            result.messages.append(label + u": "_s + problems.join(u"、"_s) + u" (書き出しませんでした)"_s);
            ++result.leftOut;
            continue;
        }
        lines.append(joinCsvRecord(fields, u','));
        result.written.push_back(qsizetype(i));
    }
    QString text;
    for (const QString& line : lines) {
        text += line + u"\r\n"_s;
    }
    result.bytes = toCp932(text);
    return result;
}
