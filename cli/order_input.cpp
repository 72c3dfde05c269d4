#include "cli/order_input.h"

#include <QCommandLineParser>
#include <QFile>
#include <vector>

#include "import/order_csv/column_mapping.h"
#include "import/order_file_error.h"
#include "shop_files/working_folder.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

QByteArray readInput(const QString& input) {
    QFile file;
    const bool opened = input == u"-"_s ? file.open(stdin, QIODevice::ReadOnly)
                                        : (file.setFileName(input), file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    if (opened) {
        bytes = file.readAll();
    }
    if (!opened || file.error() != QFileDevice::NoError) {
        throw AppError(u"%1 を読み込めません: %2"_s.arg(input, file.errorString()));
    }
    return bytes;
}

QString inputName(const QString& input) {
    return input == u"-"_s ? u"標準入力"_s : input;
}

OrderFile readOrderInput(const QString& input, const std::optional<QString>& mappingFile) {
    std::vector<ColumnMapping> mappings;
    if (mappingFile) {
        mappings = parseColumnMappings(readInput(*mappingFile), *mappingFile);
    }
    try {
        return readOrderFile(readInput(input), inputName(input), mappings);
    } catch (const OrderFileError& error) {
        using Kind = OrderFileError::Kind;
        if (error.kind() == Kind::UnknownHeaders || error.kind() == Kind::MissingColumn) {
            throw AppError(error.message() + u"\n列の対応表は --mapping で指定します"_s);
        }
        throw;
    }
}

OrderFileArguments orderFileArguments(const QCommandLineParser& parser,
                                      const WorkingFolderOptions& folderOptions,
                                      AppError (*usage)(const QString& problem)) {
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        throw usage(files.isEmpty() ? u"注文のファイル (標準入力なら -) を指定してください"_s
                                    : u"注文のファイルはひとつだけ指定してください: %1"_s.arg(
                                          files.join(u" "_s)));
    }
    try {
        return {files.constFirst(), folderOptions.folder(parser)};
    } catch (const AppError& error) {
        throw usage(error.message());
    }
}
