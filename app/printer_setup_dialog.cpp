#include "app/printer_setup_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "print/pack_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The PDF printer asks where to save at each print, so the dialog's own output file is of no
// use, yet the dialog opens and removes it on OK to see that it could be written: its hidden line
// names a file in a folder of the dialog's own, made with an unguessable name that only the user
// may enter, and removed with the dialog.
class UnusedOutputFolder : public QObject {
public:
    explicit UnusedOutputFolder(QObject* dialog) : QObject(dialog) {}

    QString file() const {
        return folder_.isValid() ? folder_.filePath(u"unused.pdf"_s) : QString();
    }

private:
    QTemporaryDir folder_;
};

// Keeps a widget hidden: the dialog shows its output-file line again each time it is shown.
class NeverShown : public QObject {
public:
    explicit NeverShown(QWidget* widget) : QObject(widget) {
        widget->installEventFilter(this);
        widget->hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            static_cast<QWidget*>(watched)->hide();
        }
        return QObject::eventFilter(watched, event);
    }
};

void hideOutputFile(QPrintDialog& dialog) {
    if (auto* file = dialog.findChild<QLineEdit*>(u"filename"_s)) {
        file->setText((new UnusedOutputFolder(&dialog))->file());
    }
    for (const QString& name : {u"filename"_s, u"fileBrowser"_s, u"lOutput"_s}) {
        if (auto* widget = dialog.findChild<QWidget*>(name)) {
            new NeverShown(widget);
        }
    }
}

// Qt's dialog turns its device to the first printer while it builds itself and adds its PDF
// entry only when it shows: a dialog opened on the PDF printer chooses that entry as it shows.
class PdfEntryOnShow : public QObject {
public:
    PdfEntryOnShow(QPrintDialog& dialog, QComboBox* list) : QObject(&dialog), list_(list) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            list_->setCurrentIndex(list_->count() - 1);
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* list_;
};

}  // namespace

std::unique_ptr<QPrintDialog> TPackPrinterSetupDialog::create(QPrinter& device, QWidget* parent) {
    const bool pdf = device.outputFormat() == QPrinter::PdfFormat;
    auto dialog = std::make_unique<QPrintDialog>(&device, parent);
    dialog->setWindowTitle(u"プリンタの設定"_s);
    // A setup, not a print: no page range, and the OK button says so.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
        }
    }
    hideOutputFile(*dialog);
    if (auto* list = dialog->findChild<QComboBox*>(u"printers"_s); list != nullptr && pdf) {
        new PdfEntryOnShow(*dialog, list);
    }
    return dialog;
}

void TPackPrinterSetupDialog::Execute(TPackPrinter& printer) {
    // The dialog changes the device it works on even when it is cancelled: it works on a copy,
    // which the printer takes over only on OK.
    std::unique_ptr<QPrinter> device = printer.setupDevice();
    std::unique_ptr<QPrintDialog> dialog = create(*device, parent_);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog.reset();
    if (accepted) {
        printer.adoptSetup(std::move(device));
    }
}
