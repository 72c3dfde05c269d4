#include "shop_files/working_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The window program's name: the per-user folder is named after it.
constexpr QStringView kApplicationName = u"rivo_lbl_post";

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString namedFolder(const QString& given) {
    if (given.isEmpty()) {
        throw AppError(u"--folder のあとにファイルを置くフォルダを指定してください"_s);
    }
    const QFileInfo folder(given);
    if (!folder.exists()) {
        throw AppError(u"フォルダ %1 が見つかりません"_s.arg(shown(folder.absoluteFilePath())));
    }
    if (!folder.isDir()) {
        throw AppError(u"%1 はフォルダではありません"_s.arg(shown(folder.absoluteFilePath())));
    }
    return QDir::cleanPath(folder.absoluteFilePath());
}

QString userFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        throw AppError(u"ユーザーごとのフォルダ %1 を作成できません"_s.arg(shown(folder)));
    }
    return folder;
}

}  // namespace

WorkingFolderOptions::WorkingFolderOptions(QCommandLineParser& parser)
    : folderOption_(u"folder"_s, u"設定・差出人・プリンタ登録のファイルを置くフォルダ"_s,
                    u"フォルダ"_s),
      userFolderOption_(u"user-folder"_s, u"ファイルをユーザーごとのフォルダに置く"_s) {
    QCoreApplication::setApplicationName(kApplicationName.toString());
    parser.addOption(folderOption_);
    parser.addOption(userFolderOption_);
}

QString WorkingFolderOptions::folder(const QCommandLineParser& parser) const {
    const bool named = parser.isSet(folderOption_);
    const bool user = parser.isSet(userFolderOption_);
    if (named && user) {
        throw AppError(u"--folder と --user-folder は同時に指定できません"_s);
    }
    if (named) {
        return namedFolder(parser.value(folderOption_));
    }
    return user ? userFolder() : QDir::currentPath();
}

void parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                      PlainArguments plainArguments) {
    if (!parser.parse(arguments)) {
        throw AppError(parser.errorText());
    }
    if (plainArguments == PlainArguments::Refused && !parser.positionalArguments().isEmpty()) {
        throw AppError(
            u"余分な引数があります: %1 (ファイルを置くフォルダは --folder で指定します)"_s.arg(
                parser.positionalArguments().constFirst()));
    }
}
