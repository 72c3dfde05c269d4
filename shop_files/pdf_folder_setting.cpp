#include "shop_files/pdf_folder_setting.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shop_files/ini_file.h"
#include "shop_files/main_settings.h"

namespace {

constexpr QStringView kPdfFolderKey = u"PdfSaveFolder";

}  // namespace

QString rememberedPdfFolder(const IniFile& settings, const QString& fallback) {
    const QString stored = settings.readString(kSettingsSection, kPdfFolderKey, QString());
    const QString folder = QUrl::fromPercentEncoding(stored.toLatin1());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void rememberPdfFolder(const IniFile& settings, const QString& folder) {
    const QByteArray encoded = QUrl::toPercentEncoding(QDir::cleanPath(folder), "/");
    settings.writeString(kSettingsSection, kPdfFolderKey, QString::fromLatin1(encoded));
}
