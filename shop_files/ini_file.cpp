#include "shop_files/ini_file.h"

#include <QFile>

#include "shop_files/safe_file_write.h"
#include "text/app_error.h"

IniDocument IniFile::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return IniDocument::fromCp932(file.readAll());
}

IniDocument IniFile::readForUpdate() const {
    QFile file(path_);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(cannotWriteMessage(path_));
    }
    return IniDocument::fromCp932(file.readAll());
}

void IniFile::write(const IniDocument& document) const {
    writeFileSafely(path_, document.toCp932());
}

QString IniFile::readString(QStringView section, QStringView key, const QString& fallback) const {
    return read().readString(section, key, fallback);
}

int IniFile::readInteger(QStringView section, QStringView key, int fallback) const {
    return read().readInteger(section, key, fallback);
}

void IniFile::writeString(QStringView section, QStringView key, const QString& value) const {
    IniDocument document = readForUpdate();
    document.setValue(section, key, value);
    write(document);
}

void IniFile::writeInteger(QStringView section, QStringView key, int value) const {
    writeString(section, key, QString::number(value));
}
