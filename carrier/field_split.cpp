#include "carrier/field_split.h"

#include <algorithm>
#include <vector>

#include "carrier/carrier_text.h"
#include "import/address_split.h"
#include "text/text_trim.h"

namespace {

qsizetype codePointCount(QStringView text) {
    qsizetype count = 0;
    forEachCodePoint(text, [&count](char32_t, qsizetype, qsizetype) { ++count; });
    return count;
}

bool allHalfWidth(QStringView text) {
    return widthUnits(text) == codePointCount(text);
}

struct Boundary {
    qsizetype at;
    int rank;  // lower is more natural
};

// The places where the text may be broken, the most natural first and, among equals, the
// furthest first.
std::vector<Boundary> boundaries(QStringView text, const std::vector<qsizetype>& joints) {
    std::vector<Boundary> found;
    for (const qsizetype at : joints) {
        found.push_back({at, 0});
    }
    const qsizetype streetEnd = streetNumberEnd(text);
    if (streetEnd > 0) {
        found.push_back({streetEnd, 0});
        qsizetype begin = streetEnd;
        while (begin > 0 && !QStringView(u"都道府県郡市区町村").contains(text.at(begin - 1)) &&
               (text.at(begin - 1).isDigit() ||
                QStringView(u"-－ー−‐丁目番地号の").contains(text.at(begin - 1)))) {
            --begin;
        }
        found.push_back({begin, 1});
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isBlankOrTab(text.at(i))) {
            found.push_back({i + 1, 1});
        } else if (QStringView(u"都道府県郡市区町村").contains(text.at(i))) {
            found.push_back({i + 1, 2});
        }
    }
    std::sort(found.begin(), found.end(), [](const Boundary& a, const Boundary& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.at > b.at;
    });
    return found;
}

class FieldFiller {
public:
    FieldFiller(QStringView text, std::vector<Boundary> boundaries,
                std::span<const FieldLimit> fields)
        : text_(text), boundaries_(std::move(boundaries)), fields_(fields) {}

    std::optional<QStringList> fill() {
        QStringList laid;
        if (fillFrom(0, 0, laid)) {
            return laid;
        }
        return std::nullopt;
    }

private:
    QString piece(qsizetype from, qsizetype to, std::size_t field) const {
        return writtenForm(TrimBlanks(text_.sliced(from, to - from)), fields_[field].rule);
    }

    bool fillFrom(std::size_t field, qsizetype from, QStringList& laid) {
        const QString rest = piece(from, text_.size(), field);
        if (fitsField(rest, fields_[field])) {
            laid.append(rest);
            while (qsizetype(laid.size()) < qsizetype(fields_.size())) {
                laid.append(QString());
            }
            return true;
        }
        if (field + 1 == fields_.size()) {
            return false;
        }
        for (const Boundary& b : boundaries_) {
            if (b.at <= from || b.at >= text_.size()) {
                continue;
            }
            const QString head = piece(from, b.at, field);
            if (head.isEmpty() || !fitsField(head, fields_[field])) {
                continue;
            }
            laid.append(head);
            if (fillFrom(field + 1, b.at, laid)) {
                return true;
            }
            laid.removeLast();
        }
        return false;
    }

    QStringView text_;
    std::vector<Boundary> boundaries_;
    std::span<const FieldLimit> fields_;
};

}  // namespace

QString writtenForm(QStringView text, WidthRule rule) {
    switch (rule) {
        case WidthRule::Full:
            return toFullWidth(text);
        case WidthRule::Half:
            return toHalfWidth(text);
        case WidthRule::Mixed:
            break;
    }
    return widenHalfWidthKana(text);
}

bool fitsField(QStringView written, FieldLimit field) {
    if (field.rule == WidthRule::Half && !allHalfWidth(written)) {
        return false;
    }
    if (field.limit <= 0) {
        return true;
    }
    if (field.rule == WidthRule::Mixed) {
        return widthUnits(written) <= 2 * field.limit;
    }
    return codePointCount(written) <= field.limit;
}

std::optional<QStringList> layOverFields(const QStringList& parts,
                                         std::span<const FieldLimit> fields) {
    if (fields.empty()) {
        return std::nullopt;
    }
    QStringList given;
    for (const QString& part : parts) {
        const QString trimmed = TrimBlanks(part);
        if (!trimmed.isEmpty()) {
            given.append(trimmed);
        }
    }
    // The parts one to a field, as the order has them, when they fit so.
    if (given.size() <= qsizetype(fields.size())) {
        QStringList laid;
        for (qsizetype i = 0; i < qsizetype(fields.size()); ++i) {
            laid.append(i < given.size() ? writtenForm(given.at(i), fields[i].rule) : QString());
        }
        bool fit = true;
        for (qsizetype i = 0; i < laid.size(); ++i) {
            fit = fit && fitsField(laid.at(i), fields[i]);
        }
        if (fit) {
            return laid;
        }
    }
    QString text;
    std::vector<qsizetype> joints;
    for (const QString& part : given) {
        if (!text.isEmpty()) {
            joints.push_back(text.size());
        }
        text += part;
    }
    return FieldFiller(text, boundaries(text, joints), fields).fill();
}

std::optional<QStringList> partName(QStringView name, std::span<const FieldLimit> companyFields,
                                    FieldLimit nameField) {
    const QString trimmed = TrimBlanks(name);
    const QString whole = writtenForm(trimmed, nameField.rule);
    if (fitsField(whole, nameField)) {
        QStringList laid(qsizetype(companyFields.size()));
        laid.append(whole);
        return laid;
    }
    if (companyFields.empty()) {
        return std::nullopt;
    }
    // The earliest blank leaves the longest tail for the name.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (!isBlankOrTab(trimmed.at(i))) {
            continue;
        }
        const QString tail =
            writtenForm(TrimBlanks(QStringView(trimmed).sliced(i + 1)), nameField.rule);
        if (tail.isEmpty() || !fitsField(tail, nameField)) {
            continue;
        }
        const QString head = TrimBlanks(QStringView(trimmed).first(i));
        if (std::optional<QStringList> company = layOverFields(QStringList{head}, companyFields)) {
            company->append(tail);
            return company;
        }
    }
    return std::nullopt;
}
