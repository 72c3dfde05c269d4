/*
 * Keeps the last PDF folder in the settings file as percent-encoded text and gives it back only
 * while it is still a directory.
 */
#include "app/pdf_folder_setting.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/main_settings.h"
#include "platform/ini_file.h"

namespace {

constexpr QStringView kPdfFolderKey = u"PdfSaveFolder";

}  // namespace

QString rememberedPdfFolder(const IniFile& settings, const QString& fallback) {
    const QString stored = settings.readString(kSettingsSection, kPdfFolderKey, QString());
    const QString folder = QUrl::fromPercentEncoding(stored.toLatin1());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void rememberPdfFolder(const IniFile& settings, const QString& folder) {
    // Slashes stay readable, and the result is plain ASCII: "C:/a b" becomes "C%3A/a%20b".
    const QByteArray encoded = QUrl::toPercentEncoding(QDir::cleanPath(folder), "/");
    settings.writeString(kSettingsSection, kPdfFolderKey, QString::fromLatin1(encoded));
}
