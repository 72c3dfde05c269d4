#include "shop_files/kept_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// Enough distinct names for the copies of one second.
constexpr int kNamesPerSecond = 100;

// Puts a copy of path into folder under the first free name of its kind: keep(from, to) must
// refuse to replace a file that is there.
template <typename Keep>
std::optional<QString> keepIn(const QString& folder, const QString& path, const QDateTime& now,
                              Keep keep) {
    const QString stem = QDir(folder).filePath(QFileInfo(path).fileName() + u'.' +
                                               now.toString(u"yyyyMMdd-HHmmss"_s));
    for (int number = 1; number <= kNamesPerSecond; ++number) {
        const QString kept = stem + (number == 1 ? QString() : u"-%1"_s.arg(number)) + u".broken"_s;
        if (QFileInfo(kept).exists() || QFileInfo(kept).isSymLink()) {
            continue;
        }
        if (keep(path, kept)) {
            return kept;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> keepAside(const QString& path, const QDateTime& now) {
    // QFile::rename and QFile::copy never replace a file that is there.
    if (std::optional<QString> kept = keepIn(
            QFileInfo(path).absolutePath(), path, now,
            [](const QString& from, const QString& to) { return QFile::rename(from, to); })) {
        return kept;
    }
    const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                            .filePath(u"broken_files"_s);
    if (!QDir().mkpath(own)) {
        return std::nullopt;
    }
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return keepIn(own, path, now,
                  [](const QString& from, const QString& to) { return QFile::copy(from, to); });
}

QString keptAsideSentence(const std::optional<QString>& kept) {
    return kept ? u"元のファイルは %1 として残しました"_s.arg(QDir::toNativeSeparators(*kept))
                : u"元のファイルを別の名前で残せませんでした"_s;
}
