#include "text/japanese_supplement.h"

#include <cstring>

#include "text/pdf_printer_name.h"

namespace {

struct Text {
    const char* context;
    const char* source;
    QStringView japanese;
};

// Context and source text exactly as Qt 6.4 passes them; the disambiguation is not looked at.
constexpr Text kTexts[] = {
    // The printer setup dialog.
    {"QPrintDialog", "Print to File (PDF)", kPdfPrinterName},
    {"QPrintDialog", "Invalid Pages Definition", u"ページの指定が正しくありません"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     u"%1 は正しい書式ではありません。ページと範囲は「,」で区切り、範囲は「-」で表し、"
     u"範囲どうしが重ならないようにしてください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", u"両面印刷の設定の競合"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     u"両面印刷の設定が競合しています。修正しますか?"},
    {"QPrintDialog", "There are conflicts in some options. Please fix them.",
     u"一部のオプションが競合しています。修正してください。"},
    {"QPrintSettingsOutput", "Pages", u"ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"ページまたは範囲をカンマで区切って指定します。範囲は2つの数をハイフンでつなぎます。"
     u"例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
    {"QPrintSettingsOutput", "Off", u"しない"},
    {"QPrintSettingsOutput", "Long side binding", u"長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", u"短辺とじ"},
    {"QPrintPropertiesWidget", "Advanced", u"詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"一部のオプションが競合しています。修正してください。"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", u"ページ設定の競合"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     u"ページ設定のオプションが競合しています。修正しますか?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", u"詳細設定の競合"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     u"詳細設定のオプションが競合しています。修正しますか?"},
    // The file dialog in which the PDF printer asks where to save.
    {"QAbstractFileIconProvider", "Folder", u"フォルダー"},
    {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
};

}  // namespace

QString JapaneseSupplement::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr) {
        return {};
    }
    for (const Text& text : kTexts) {
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, sourceText) == 0) {
            return text.japanese.toString();
        }
    }
    return {};
}
