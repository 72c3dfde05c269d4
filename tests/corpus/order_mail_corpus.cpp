// order_mail_corpus: writes the order-mail corpus, the texts (separated by form-feed lines, as
// rivo-transfer reads them) and the fields a person would type from each (JSON Lines).
//
//   order_mail_corpus [--data FILE] [--seed N] [--per-layout N] OUTPUT_FOLDER
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

#include "tests/corpus/order_corpus.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// QSaveFile collects the bytes in a temporary file and commit() renames it over path, so a failure
// in any of the three steps leaves an older file at path as it was.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "order_mail_corpus: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dataOption(u"data"_s, u"Japan Post's towns (data/postal-codes.tsv)"_s,
                                        u"file"_s, QString::fromUtf8(RIVO_POSTAL_DATA));
    const QCommandLineOption seedOption(u"seed"_s, u"seed of the texts"_s, u"n"_s, u"13"_s);
    const QCommandLineOption countOption(u"per-layout"_s, u"texts per layout"_s, u"n"_s, u"500"_s);
    parser.addOptions({dataOption, seedOption, countOption});
    parser.addPositionalArgument(u"folder"_s, u"where texts.txt and truth.jsonl go"_s);
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        // showHelp() ends the process with this exit code, so first() below has a folder to
        // return.
        parser.showHelp(2);
    }
    const QList<PostalTown> towns = loadPostalTowns(parser.value(dataOption));
    if (towns.isEmpty()) {
        std::fprintf(stderr, "order_mail_corpus: no towns in %s\n",
                     qPrintable(parser.value(dataOption)));
        return 2;
    }
    OrderCorpus corpus(towns, parser.value(seedOption).toUInt());
    // Text that is not a number gives 0, and 0 or less skips the loop: texts.txt then holds a
    // single line feed and truth.jsonl is empty.
    const int perLayout = parser.value(countOption).toInt();
    QStringList texts;
    QByteArray truths;
    // Each round makes one text of every layout. The texts and the truths grow in step, so the
    // text at position i belongs to line i of truth.jsonl; nothing else links the two files.
    for (int i = 0; i < perLayout; ++i) {
        for (const QString& layout : OrderCorpus::layouts()) {
            const CorpusText text = corpus.generate(layout);
            texts.append(text.text);
            const QJsonObject truth{{u"layout"_s, layout},        {u"zip"_s, text.truth.zip},
                                    {u"add1"_s, text.truth.add1}, {u"add2"_s, text.truth.add2},
                                    {u"name"_s, text.truth.name}, {u"tel"_s, text.truth.tel}};
            // Compact JSON holds no raw line feed, so one object stays one line and
            // order_mail_score can split the file at '\n'.
            truths += QJsonDocument(truth).toJson(QJsonDocument::Compact) + '\n';
        }
    }
    const QDir folder(parser.positionalArguments().first());
    // The folder must exist before QSaveFile can open a file in it. The form feed stands between
    // texts, not after the last: three texts have two separators and one closing line feed.
    if (!QDir().mkpath(folder.path()) ||
        !writeFile(folder.filePath(u"texts.txt"_s), (texts.join(u"\n\f\n") + u'\n').toUtf8()) ||
        !writeFile(folder.filePath(u"truth.jsonl"_s), truths)) {
        return 2;
    }
    std::printf("%lld texts in %s\n", static_cast<long long>(texts.size()),
                qPrintable(folder.path()));
    return 0;
}
