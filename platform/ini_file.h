#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class IniDocument;

/// An INI file on disk in code page 932 with CR LF line ends (see IniDocument for the rules of
/// names and values). Every read looks at the file as it is now; a missing file, key or
/// unreadable number gives the fallback, and reading never creates the file. Every write
/// replaces the whole file at once, keeping all it does not change, or raises an AppError
/// "<path> に書き込めません" and leaves the file as it was.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    QString readString(QStringView section, QStringView key, const QString& fallback) const;
    int readInteger(QStringView section, QStringView key, int fallback) const;
    /// The value, or nothing when the file or the key is missing.
    std::optional<QString> readValue(QStringView section, QStringView key) const;

    void writeString(QStringView section, QStringView key, const QString& value) const;
    void writeInteger(QStringView section, QStringView key, int value) const;

private:
    IniDocument load() const;

    QString path_;
};
