#pragma once

#include <QString>
#include <QStringView>

#include "shop_files/ini_document.h"

/// An INI file on disk in code page 932 with CR LF line ends (see IniDocument for the rules of
/// names and values). Reading looks at the file as it is now; a missing file, key or unreadable
/// number gives the fallback, and reading never creates the file. Writing replaces the whole
/// file (writeFileSafely), keeping all it does not change, or raises an AppError
/// "<path> に書き込めません" and leaves the file as it was.
///
/// Whoever needs several keys reads the file once (read) and, to change several, writes it once
/// (readForUpdate, then write): a large file costs one pass, not one per key.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    /// The whole file; empty when it is missing or cannot be read.
    IniDocument read() const;
    /// The whole file, to change and write back: empty when it is missing; an AppError
    /// "<path> に書き込めません" when it exists but cannot be read, since writing over it would
    /// lose every key in it.
    IniDocument readForUpdate() const;
    void write(const IniDocument& document) const;

    // One key: one read, or one read and one write.

    QString readString(QStringView section, QStringView key, const QString& fallback) const;
    int readInteger(QStringView section, QStringView key, int fallback) const;
    void writeString(QStringView section, QStringView key, const QString& value) const;
    void writeInteger(QStringView section, QStringView key, int value) const;

private:
    QString path_;
};
