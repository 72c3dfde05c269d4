#include "platform/ini_file.h"

#include <QFile>

#include "platform/app_error.h"
#include "platform/atomic_file.h"
#include "platform/ini_document.h"

QString IniFile::readString(QStringView section, QStringView key, const QString& fallback) const {
    return readValue(section, key).value_or(fallback);
}

std::optional<QString> IniFile::readValue(QStringView section, QStringView key) const {
    return load().value(section, key);
}

int IniFile::readInteger(QStringView section, QStringView key, int fallback) const {
    const std::optional<QString> text = load().value(section, key);
    return text ? parseIniInteger(*text).value_or(fallback) : fallback;
}

void IniFile::writeString(QStringView section, QStringView key, const QString& value) const {
    IniDocument document;
    QFile file(path_);
    if (file.exists()) {
        // Writing over a file that cannot be read would lose every other key in it.
        if (!file.open(QIODevice::ReadOnly)) {
            throw AppError(cannotWriteMessage(path_));
        }
        document = IniDocument::fromCp932(file.readAll());
    }
    document.setValue(section, key, value);
    writeFileAtomically(path_, document.toCp932());
}

void IniFile::writeInteger(QStringView section, QStringView key, int value) const {
    writeString(section, key, QString::number(value));
}

IniDocument IniFile::load() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return IniDocument::fromCp932(file.readAll());
}
