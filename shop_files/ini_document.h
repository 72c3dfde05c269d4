#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

/// Most UTF-16 code units of a value that a read returns.
inline constexpr qsizetype kIniValueLimit = 2047;

/// The text of an INI file in code page 932, line by line. Section and key names match without
/// regard to letter case and to blanks (characters up to U+0020) around them; the first match
/// counts. Setting a value leaves every other line, comments and unknown lines included, byte
/// for byte as it was; every line is written back ending in CR LF.
class IniDocument {
public:
    IniDocument() = default;
    static IniDocument fromCp932(QByteArrayView bytes);

    /// The value as read: blanks around it removed, a pair of enclosing single or double
    /// quotation marks dropped, cut to kIniValueLimit. Nothing when the key is absent.
    std::optional<QString> value(QStringView section, QStringView key) const;
    /// The value, or fallback when the key is absent.
    QString readString(QStringView section, QStringView key, const QString& fallback) const;
    /// The value as an integer (parseIniInteger), or fallback when the key is absent or its
    /// value is no integer.
    int readInteger(QStringView section, QStringView key, int fallback) const;

    /// Replaces the key's line, or adds it after the section's last line, or adds the section at
    /// the end. A value that would not read back as it is (blanks or quotation marks at its ends)
    /// is written in double quotation marks; line breaks in it become blanks.
    void setValue(QStringView section, QStringView key, const QString& value);
    /// Sets the decimal text of value.
    void setInteger(QStringView section, QStringView key, int value);

    QByteArray toCp932() const;

private:
    enum class Kind { Section, Entry, Other };
    struct Line {
        QByteArray bytes;  // as in the file, without its line end
        Kind kind = Kind::Other;
        QString name;      // section or key name, trimmed
        QString rawValue;  // an entry's text after "="
        bool blank = true;
    };

    static Line parseLine(QByteArray bytes);
    // The section's header line and the line after its last; nothing when absent.
    std::optional<std::pair<size_t, size_t>> findSection(QStringView section) const;

    std::vector<Line> lines_;
};

/// An integer value: "0x" or "0X" and hexadecimal digits when longer than two characters,
/// "$" and hexadecimal digits, or decimal digits with an optional sign. Hexadecimal values
/// up to FFFFFFFF are taken as 32-bit patterns. Nothing for anything else.
std::optional<int> parseIniInteger(QStringView value);
