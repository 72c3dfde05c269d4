// Qt's own windows (message boxes, the file dialog, the printer setup dialog) draw in the
// program's one Japanese UI face.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "app/japanese_ui.h"
#include "app/printer_setup_dialog.h"
#include "print/font_substitutions.h"
#include "printer/system_pack_printer.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_pdf_location.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void expectUiFace(const QWidget& window) {
    const QString face = QFontInfo(uiFont()).family();
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        EXPECT_EQ(QFontInfo(widget->font()).family(), face)
            << widget->metaObject()->className() << " " << widget->objectName().toStdString()
            << " in " << window.metaObject()->className();
    }
}

TEST(JapaneseUiTest, TheUiFaceIsAProportionalJapaneseGothic) {
    const QFontMetrics metrics(uiFont());
    EXPECT_TRUE(metrics.inFont(u'あ'));
    EXPECT_TRUE(metrics.inFont(u'_'));
    // Fixed-width Latin letters are what made the dialogs look rough.
    EXPECT_LT(metrics.horizontalAdvance(u"i"_s), metrics.horizontalAdvance(u"W"_s));
    EXPECT_EQ(QFontInfo(uiFont()).family(), QFontInfo(QFont(u"IPAPGothic"_s)).family());
}

// A font naming the installed family draws what one naming the face would, without the face's
// detour through fontconfig's fallback lists.
TEST(JapaneseUiTest, AFaceIsNamedByTheInstalledFamilyItsSubstitutionDraws) {
    const struct {
        QString face;
        QString installed;
    } cases[] = {
        {u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s}, {u"ＭＳ Ｐ明朝"_s, u"IPAPMincho"_s},
        {u"Verdana"_s, u"DejaVu Sans"_s},        {u"IPAexGothic"_s, u"IPAexGothic"_s},
        {u"No Such Face"_s, u"No Such Face"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installedFace(c.face), c.installed) << c.face.toStdString();
        EXPECT_EQ(QFontInfo(QFont(installedFace(c.face))).family(),
                  QFontInfo(QFont(c.face)).family())
            << c.face.toStdString();
    }
    EXPECT_EQ(uiFont().family(), u"IPAPGothic"_s);
}

TEST(JapaneseUiTest, MessageBoxesTheFileDialogAndThePrinterSetupUseIt) {
    const QMessageBox question(QMessageBox::NoIcon, u"◇rivo_rivo_Lbl_Post"_s,
                               u"rivo_Lbl_Post.pdf は既に存在します。"_s,
                               QMessageBox::Yes | QMessageBox::No);
    expectUiFace(question);

    const QFileDialog files(nullptr, u"PDFファイルに保存"_s, {}, u"PDFファイル (*.pdf)"_s);
    expectUiFace(files);

    SystemPackPrinter printer(std::make_shared<ScriptedPdfLocation>());
    printer.setIndex(static_cast<int>(printer.PrinterNames().size()) - 1);
    const std::unique_ptr<QPrinter> device = printer.setupDevice();
    const std::unique_ptr<QPrintDialog> setup = TPackPrinterSetupDialog::create(*device, nullptr);
    expectUiFace(*setup);
}

}  // namespace
