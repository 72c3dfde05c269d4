// order_mail_score: runs rivo-transfer --reader order-mail on a corpus written by
// order_mail_corpus and prints, per layout and overall, the share of texts whose five fields
// are all right, and how often each field was wrong.
//
//   order_mail_score [--transfer PROGRAM] [--failures FILE] [--require-overall PERCENT]
//                    [--require-layout PERCENT] CORPUS_FOLDER
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <array>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The position in this array is also the index into Tally::wrong, and the printed table names its
// columns in the same order, so a change here has to be made in those places too.
const std::array<QString, 5> kFields{u"zip"_s, u"add1"_s, u"add2"_s, u"name"_s, u"tel"_s};

// Counts for one layout or for the whole corpus. A text with two wrong fields adds to two entries
// of wrong, so their sum can exceed texts - right.
struct Tally {
    int texts = 0;
    int right = 0;
    std::array<int, 5> wrong{};

    // Multiplying by 100.0 first makes the division a floating-point one: 487 right of 500 gives
    // 97.4. The test for 0 avoids dividing by zero.
    double share() const { return texts == 0 ? 0.0 : 100.0 * right / texts; }
};

// Skips the empty piece after the last line feed. A line that does not parse still gives an empty
// object, so the objects after it keep their positions.
QList<QJsonObject> jsonLines(const QByteArray& bytes) {
    QList<QJsonObject> objects;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty()) {
            objects.append(QJsonDocument::fromJson(line).object());
        }
    }
    return objects;
}

// Puts the five fields on one line for the failures report; a field that is missing or not a
// string shows as empty.
QString fieldsText(const QJsonObject& object) {
    QStringList fields;
    for (const QString& field : kFields) {
        fields.append(field + u'=' + object.value(field).toString());
    }
    return fields.join(u" | "_s);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption transferOption(u"transfer"_s, u"the rivo-transfer program"_s,
                                            u"program"_s, QString::fromUtf8(RIVO_TRANSFER_PATH));
    const QCommandLineOption failuresOption(u"failures"_s, u"write the wrong texts here"_s,
                                            u"file"_s);
    const QCommandLineOption overallOption(u"require-overall"_s,
                                           u"exit 1 below this share overall"_s, u"percent"_s);
    const QCommandLineOption layoutOption(u"require-layout"_s,
                                          u"exit 1 below this share on any layout"_s, u"percent"_s);
    parser.addOptions({transferOption, failuresOption, overallOption, layoutOption});
    parser.addPositionalArgument(u"folder"_s, u"the corpus: texts.txt and truth.jsonl"_s);
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(2);
    }
    const QDir folder(parser.positionalArguments().first());
    QFile truthFile(folder.filePath(u"truth.jsonl"_s));
    QFile textsFile(folder.filePath(u"texts.txt"_s));
    if (!truthFile.open(QIODevice::ReadOnly) || !textsFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "order_mail_score: no corpus in %s\n", qPrintable(folder.path()));
        return 2;
    }
    const QList<QJsonObject> truths = jsonLines(truthFile.readAll());
    // Splits at the separator order_mail_corpus writes. The last text keeps the file's closing
    // line feed, which matters little because the texts are used for the failures report alone.
    const QStringList texts = QString::fromUtf8(textsFile.readAll()).split(u"\n\f\n"_s);

    QProcess transfer;
    // The program reads the file by name through its own standard input, so it starts at the first
    // byte although textsFile has been read to its end. This has to be set before start().
    transfer.setStandardInputFile(textsFile.fileName());
    transfer.start(parser.value(transferOption), {u"--reader"_s, u"order-mail"_s});
    // The limit is in milliseconds: ten minutes for the whole corpus. The wait also returns false
    // when the program could not be started.
    if (!transfer.waitForFinished(600000) || transfer.exitCode() != 0) {
        std::fprintf(stderr, "order_mail_score: %s failed: %s\n",
                     qPrintable(parser.value(transferOption)),
                     transfer.readAllStandardError().constData());
        return 2;
    }
    const QList<QJsonObject> results = jsonLines(transfer.readAllStandardOutput());
    // Results and truths are paired by position alone, so unequal counts would compare a text with
    // another's truth or read past the end of results.
    if (results.size() != truths.size()) {
        std::fprintf(stderr, "order_mail_score: %lld results for %lld texts\n",
                     static_cast<long long>(results.size()), static_cast<long long>(truths.size()));
        return 2;
    }

    QMap<QString, Tally> layouts;
    Tally overall;
    QByteArray failures;
    for (qsizetype i = 0; i < truths.size(); ++i) {
        const QJsonObject& truth = truths.at(i);
        // The first text of a layout inserts a zeroed Tally. The reference stays good for this
        // round, as nothing else is inserted before it ends.
        Tally& layout = layouts[truth.value(u"layout"_s).toString()];
        bool right = true;
        for (std::size_t f = 0; f < kFields.size(); ++f) {
            // The texts must match exactly. A key missing from the result reads as an empty
            // string, so it counts as right where the truth is empty, as add2 may be.
            if (results.at(i).value(kFields[f]).toString() != truth.value(kFields[f]).toString()) {
                right = false;
                ++layout.wrong[f];
                ++overall.wrong[f];
            }
        }
        for (Tally* tally : {&layout, &overall}) {
            ++tally->texts;
            tally->right += right ? 1 : 0;
        }
        if (!right) {
            // The number of texts is not compared with that of the truths, hence the bounds test
            // before texts.at(i).
            failures += (u"### "_s + truth.value(u"layout"_s).toString() + u'\n' +
                         (i < texts.size() ? texts.at(i) : QString()) + u"\nwant: "_s +
                         fieldsText(truth) + u"\ngot:  "_s + fieldsText(results.at(i)) + u"\n\n"_s)
                            .toUtf8();
        }
    }

    std::printf("%-24s %6s %9s   wrong: %5s %5s %5s %5s %5s\n", "layout", "texts", "all right",
                "zip", "add1", "add2", "name", "tel");
    const auto print = [](const QString& name, const Tally& tally) {
        std::printf("%-24s %6d %8.2f %%        %5d %5d %5d %5d %5d\n", qPrintable(name),
                    tally.texts, tally.share(), tally.wrong[0], tally.wrong[1], tally.wrong[2],
                    tally.wrong[3], tally.wrong[4]);
    };
    // Starts at the highest possible share, so the first layout sets it; with no layouts it stays
    // at 100 while the overall share is 0.
    double lowest = 100.0;
    // QMap iterates in key order, so the rows come out sorted by layout name.
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        print(it.key(), it.value());
        lowest = std::min(lowest, it.value().share());
    }
    print(u"overall"_s, overall);

    if (parser.isSet(failuresOption)) {
        QFile file(parser.value(failuresOption));
        if (!file.open(QIODevice::WriteOnly) || file.write(failures) != failures.size()) {
            std::fprintf(stderr, "order_mail_score: cannot write %s\n",
                         qPrintable(parser.value(failuresOption)));
        }
    }
    // A share equal to the required one passes. Exit code 1 means a share was too low; 2 is kept
    // for runs that could not be scored.
    const bool overallLow =
        parser.isSet(overallOption) && overall.share() < parser.value(overallOption).toDouble();
    const bool layoutLow =
        parser.isSet(layoutOption) && lowest < parser.value(layoutOption).toDouble();
    return overallLow || layoutLow ? 1 : 0;
}
