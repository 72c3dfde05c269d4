#include "shop_files/ini_document.h"

#include "shop_files/cp932.h"
#include "text/int_text.h"
#include "text/text_trim.h"

namespace {

QStringView unquote(QStringView text) {
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
        text.back() == text.front()) {
        return text.sliced(1, text.size() - 2);
    }
    return text;
}

bool sameName(QStringView stored, QStringView wanted) {
    return stored.compare(trimSpaceAndControls(wanted), Qt::CaseInsensitive) == 0;
}

QString storedForm(const QString& value) {
    QString stored = value;
    stored.replace(u'\r', u' ').replace(u'\n', u' ');
    if (unquote(trimSpaceAndControls(stored)) != stored) {
        stored = u'"' + stored + u'"';
    }
    return stored;
}

std::optional<int> parseHex(QStringView digits) {
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = u'0' <= c && c <= u'9'   ? c.unicode() - u'0'
                          : u'a' <= c && c <= u'f' ? c.unicode() - u'a' + 10
                          : u'A' <= c && c <= u'F' ? c.unicode() - u'A' + 10
                                                   : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<quint64>(digit);
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    return static_cast<int>(static_cast<quint32>(value));
}

}  // namespace

IniDocument IniDocument::fromCp932(QByteArrayView bytes) {
    IniDocument document;
    // Line feeds never occur inside a code page 932 character, so the bytes split safely.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) {
            end = bytes.size();
        }
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        document.lines_.push_back(parseLine(line.toByteArray()));
        start = next;
    }
    return document;
}

IniDocument::Line IniDocument::parseLine(QByteArray bytes) {
    Line line;
    const QString text = ::fromCp932(bytes);
    line.bytes = std::move(bytes);
    const QStringView trimmed = trimSpaceAndControls(text);
    line.blank = trimmed.isEmpty();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.kind = Kind::Section;
        line.name =
            trimSpaceAndControls(trimmed.sliced(1, (close < 0 ? trimmed.size() : close) - 1))
                .toString();
    } else if (!trimmed.startsWith(u';')) {
        const qsizetype equals = text.indexOf(u'=');
        if (equals >= 0) {
            line.kind = Kind::Entry;
            line.name = trimSpaceAndControls(QStringView(text).first(equals)).toString();
            line.rawValue = text.sliced(equals + 1);
        }
    }
    return line;
}

std::optional<std::pair<size_t, size_t>> IniDocument::findSection(QStringView section) const {
    for (size_t header = 0; header < lines_.size(); ++header) {
        if (lines_[header].kind != Kind::Section || !sameName(lines_[header].name, section)) {
            continue;
        }
        size_t end = header + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section) {
            ++end;
        }
        return std::pair{header, end};
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
    const auto range = findSection(section);
    if (!range) {
        return std::nullopt;
    }
    for (size_t i = range->first + 1; i < range->second; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Entry && sameName(line.name, key)) {
            const QStringView read = unquote(trimSpaceAndControls(line.rawValue));
            return read.first(std::min(read.size(), kIniValueLimit)).toString();
        }
    }
    return std::nullopt;
}

QString IniDocument::readString(QStringView section, QStringView key,
                                const QString& fallback) const {
    return value(section, key).value_or(fallback);
}

int IniDocument::readInteger(QStringView section, QStringView key, int fallback) const {
    const std::optional<QString> text = value(section, key);
    return text ? parseIniInteger(*text).value_or(fallback) : fallback;
}

void IniDocument::setValue(QStringView section, QStringView key, const QString& value) {
    const QString name = trimSpaceAndControls(key).toString();
    Line entry = parseLine(::toCp932(name + u'=' + storedForm(value)));
    const auto range = findSection(section);
    if (!range) {
        lines_.push_back(
            parseLine(::toCp932(u'[' + trimSpaceAndControls(section).toString() + u']')));
        lines_.push_back(std::move(entry));
        return;
    }
    size_t insertAt = range->first + 1;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        Line& line = lines_[i];
        if (line.kind == Kind::Entry && sameName(line.name, key)) {
            line = std::move(entry);
            return;
        }
        if (!line.blank) {
            insertAt = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

void IniDocument::setInteger(QStringView section, QStringView key, int value) {
    setValue(section, key, QString::number(value));
}

QByteArray IniDocument::toCp932() const {
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.bytes;
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<int> parseIniInteger(QStringView value) {
    if (value.size() > 2 && value.startsWith(u"0x", Qt::CaseInsensitive)) {
        return parseHex(value.sliced(2));
    }
    if (value.startsWith(u'$')) {
        return parseHex(value.sliced(1));
    }
    return parseDecimalInt(value);
}
