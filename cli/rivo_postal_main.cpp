// rivo-postal: looks postal codes up in the dictionary compiled into the program, and finds the
// code of an address. Writes one JSON object per question, one per line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/command_line_qt.h"
#include "postal/postal_code.h"
#include "postal/postal_lookup.h"
#include "shop_files/working_folder.h"
#include "text/app_error.h"
#include "text/shown_text.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAllFound = 0;
// Also returned when an address matches several codes, not only when nothing was found.
constexpr int kSomeNotFound = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "使い方: rivo-postal 郵便番号...\n"
    "        rivo-postal --address 住所 [--address 住所...]\n"
    "郵便番号の住所、または住所の郵便番号を1件1行のJSONで書き出します。\n";

// Each entry carries the same eight keys. QJsonObject keeps its keys sorted, so the output order
// is alphabetical and not the order written here.
QJsonObject entryJson(const PostalEntry& entry) {
    return {{u"prefecture"_s, entry.prefecture},
            {u"city"_s, entry.city},
            {u"town"_s, entry.town},
            {u"note"_s, entry.note},
            {u"building"_s, entry.building},
            {u"business"_s, entry.business},
            {u"street"_s, entry.street},
            {u"text"_s, entry.placeText()}};
}

// {"query": as given, "code": "NNN-NNNN" or null, "addresses": [...]}
QJsonObject codeAnswer(const QString& query, bool& found) {
    // Two cases count as not found: text that is no postal code gives a null code, while a
    // well-formed code without entries is still echoed in its formatted form. Both leave the
    // address list empty.
    const std::optional<quint32> code = parsePostalCode(query);
    QJsonArray addresses;
    if (code) {
        for (const PostalEntry& entry : PostalDictionary::builtIn().entriesOf(*code)) {
            addresses.append(entryJson(entry));
        }
    }
    found = !addresses.isEmpty();
    return {{u"query"_s, query},
            {u"code"_s, code ? QJsonValue(formatPostalCode(*code)) : QJsonValue()},
            {u"addresses"_s, addresses}};
}

// {"address": as given, "result": "one" | "several" | "none", "codes": [...], "town": bool}
QJsonObject addressAnswer(const QString& address, bool& found) {
    const AddressCode answer = codeOfAddress(AddressIndex::builtIn(), address);
    QJsonArray codes;
    for (const quint32 code : answer.codes) {
        codes.append(formatPostalCode(code));
    }
    // Only a single code counts as found. With several, the candidates are still listed in the
    // answer, but the exit code becomes 1.
    found = answer.outcome == AddressCode::Outcome::One;
    const QString result = answer.outcome == AddressCode::Outcome::One       ? u"one"_s
                           : answer.outcome == AddressCode::Outcome::Several ? u"several"_s
                                                                             : u"none"_s;
    return {{u"address"_s, address},
            {u"result"_s, result},
            {u"codes"_s, codes},
            {u"town"_s, answer.townFound}};
}

// The folder options are checked as every program of the package checks them, though the
// dictionary is compiled in and no file of the folder is read. Throws AppError.
void checkFolderOptions(const QStringList& folderArguments) {
    QCommandLineParser commandLine;
    const WorkingFolderOptions folderOptions(commandLine);
    // The parser expects the program's name first, so it is put before the collected folder
    // arguments.
    parseCommandLine(commandLine,
                     QStringList{QCoreApplication::applicationFilePath()} + folderArguments,
                     PlainArguments::Refused);
    // The returned folder is not used; the call is made for the exception it may throw.
    folderOptions.folder(commandLine);
}

}  // namespace

int main(int argc, char* argv[]) {
    useUtf8Streams();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty() || arguments.contains(u"--help"_s)) {
        std::fputs(kUsageText, arguments.isEmpty() ? stderr : stdout);
        return arguments.isEmpty() ? kUsage : kAllFound;
    }
    QList<QJsonObject> answers;
    QStringList folderArguments;
    bool allFound = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool found = true;
        if (arguments[i] == u"--user-folder"_s) {
            folderArguments.append(arguments[i]);
        } else if (arguments[i] == u"--folder"_s) {
            if (++i == arguments.size()) {
                std::fputs("rivo-postal: --folder の後にフォルダがありません\n", stderr);
                return kUsage;
            }
            folderArguments.append({arguments[i - 1], arguments[i]});
        } else if (arguments[i] == u"--address"_s) {
            if (++i == arguments.size()) {
                std::fputs("rivo-postal: --address の後に住所がありません\n", stderr);
                return kUsage;
            }
            answers.append(addressAnswer(arguments[i], found));
        } else {
            answers.append(codeAnswer(arguments[i], found));
        }
        allFound = allFound && found;
    }
    try {
        checkFolderOptions(folderArguments);
    } catch (const AppError& error) {
        std::fprintf(stderr, "rivo-postal: %s\n",
                     escapedControls(error.message(), true).toUtf8().constData());
        return kUsage;
    }
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    for (const QJsonObject& answer : answers) {
        output.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    }
    output.flush();
    return allFound ? kAllFound : kSomeNotFound;
}
