#include "app/slip_preview_dialog.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>

#include "app/window_placement.h"
#include "print/order_batch.h"
#include "print/pack_printer.h"
#include "print/painter_canvas.h"
#include "print/paper_page.h"
#include "print/print_job.h"
#include "text/app_error.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Must stay in ascending order: stepZoom takes the first entry beyond the current zoom from either
// end.
constexpr std::array<int, 7> kZoomPercents{50, 75, 100, 150, 200, 300, 400};
constexpr QSize kInitialSize(700, 720);

// Rounds to a tenth and shows no trailing zero: 98.46 becomes 984.6, then 985, then "98.5", while
// 209.97 becomes "210".
QString millimetres(double value) {
    return QString::number(qRound(value * 10) / 10.0);
}

QString sizeText(const QSizeF& size) {
    return u"%1 × %2 mm"_s.arg(millimetres(size.width()), millimetres(size.height()));
}

QString orientationText(const QPageLayout& layout) {
    return layout.orientation() == QPageLayout::Landscape ? u"横"_s : u"縦"_s;
}

QString sheetText(const QPageLayout& sheet, const QString& printerName) {
    // The texts go in through one arg call, so a "%2" inside a printer's name is not taken for a
    // placeholder.
    return u"プリンタ: %1　用紙: %2 %3（%4）　印刷できる範囲: %5"_s.arg(
        printerName, sheet.pageSize().name(),
        sizeText(sheet.fullRect(QPageLayout::Millimeter).size()), orientationText(sheet),
        sizeText(sheet.paintRect(QPageLayout::Millimeter).size()));
}

QString sheetWarning(const QPageLayout& sheet, std::optional<PaperKind> paperKind) {
    if (!paperKind || sheetFitsPaper(sheet, paperKind)) {
        return {};
    }
    const QSizeF paper =
        paperPageLayout(paperKind).value_or(sheet).fullRect(QPageLayout::Millimeter).size();
    return u"警告: 用紙の大きさが「%1」(%2) と違います。プリンタの用紙の設定を確かめてください"_s
        .arg(paperKindText(paperKind), sizeText(paper));
}

}  // namespace

// The empty list of orders makes paintSlip draw the single slip, which does not use the number 0.
SlipPreviewDialog::SlipPreviewDialog(TPackPrinter& printer, const SlipFields& fields,
                                     QWidget* parent)
    : SlipPreviewDialog(printer, fields, {}, 0, parent) {}

SlipPreviewDialog::SlipPreviewDialog(TPackPrinter& printer, const SlipFields& fields,
                                     std::vector<Order> orders, int firstNumber, QWidget* parent)
    : QDialog(parent), fields_(fields), orders_(std::move(orders)), firstNumber_(firstNumber) {
    setObjectName(u"SlipPreviewDialog"_s);
    setWindowTitle(u"印刷プレビュー"_s);

    // The job's sheet as the print command will set it up, on a device of the preview's own.
    fitPdfPageToPaper(printer, fields.paperKind);
    device_ = printer.setupDevice();
    fontDpiY_ = printer.DPI().y;
    startFont_ = printer.Canvas().Font();
    startBrush_ = printer.Canvas().BrushColor();
    const QPageLayout sheet = device_->pageLayout();

    ComboBox_Zoom = new QComboBox(this);
    ComboBox_Zoom->setObjectName(u"ComboBox_Zoom"_s);
    ComboBox_Zoom->addItem(u"ページ全体"_s, kFitPage);
    ComboBox_Zoom->addItem(u"幅に合わせる"_s, kFitWidth);
    for (const int percent : kZoomPercents) {
        ComboBox_Zoom->addItem(u"%1 %"_s.arg(percent), percent);
    }
    auto* zoomCaption = new QLabel(u"表示倍率"_s, this);
    zoomCaption->setBuddy(ComboBox_Zoom);

    Label_Sheet = new QLabel(sheetText(sheet, printer.PrinterNames().value(printer.Index())), this);
    Label_Sheet->setObjectName(u"Label_Sheet"_s);
    Label_Sheet->setWordWrap(true);
    Label_SheetWarning = new QLabel(sheetWarning(sheet, fields.paperKind), this);
    Label_SheetWarning->setObjectName(u"Label_SheetWarning"_s);
    Label_SheetWarning->setWordWrap(true);
    Label_SheetWarning->setStyleSheet(u"color: #c00000; font-weight: bold;"_s);
    Label_SheetWarning->setVisible(!Label_SheetWarning->text().isEmpty());

    Preview = new QPrintPreviewWidget(device_.get(), this);
    Preview->setObjectName(u"Preview"_s);
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, &SlipPreviewDialog::paintSlip);
    if (auto* view = Preview->findChild<QGraphicsView*>()) {
        view->viewport()->installEventFilter(this);
    }

    Button_Print = new QPushButton(u"印刷"_s, this);
    Button_Print->setObjectName(u"Button_Print"_s);
    Button_Close = new QPushButton(u"閉じる"_s, this);
    Button_Close->setObjectName(u"Button_Close"_s);
    // Enter prints, as F11 does: after the print question.
    Button_Print->setDefault(true);
    connect(Button_Print, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(zoomCaption);
    zoomRow->addWidget(ComboBox_Zoom);
    zoomRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(Button_Print);
    buttonRow->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoomRow);
    layout->addWidget(Label_Sheet);
    layout->addWidget(Label_SheetWarning);
    layout->addWidget(Preview, 1);
    layout->addLayout(buttonRow);
    openWithin(*this, kInitialSize);

    connect(ComboBox_Zoom, &QComboBox::currentIndexChanged, this, &SlipPreviewDialog::zoomChosen);
    Preview->updatePreview();
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    // The operator sees before printing which texts would run off the paper.
    if (!overrunLines_.isEmpty()) {
        QStringList warnings{Label_SheetWarning->text()};
        warnings.removeAll(QString());
        Label_SheetWarning->setText((warnings + overrunLines_).join(u'\n'));
        Label_SheetWarning->setVisible(true);
    }
}

// Child widgets are otherwise deleted by the base class destructor, which runs after device_ has
// been destroyed; the preview must go while its device still exists.
SlipPreviewDialog::~SlipPreviewDialog() {
    // The preview's pages live in its device.
    delete Preview;
}

void SlipPreviewDialog::paintSlip(QPrinter* device) {
    QPainter painter;
    if (!painter.begin(device)) {
        failure_ = std::make_exception_ptr(AppError(u"プレビューを表示できません"_s));
        return;
    }
    PainterCanvas canvas([device] { device->newPage(); });
    canvas.attach(&painter, fontDpiY_);
    canvas.setForScaledReplay(true);
    canvas.Font() = startFont_;
    canvas.setBrushColor(startBrush_);
    overrunLines_.clear();
    try {
        if (orders_.empty()) {
            const DrawnSlips drawn = drawSlips(canvas, oneSlip(fields_));
            if (!drawn.overruns.empty()) {
                overrunLines_.append(overrunMessage(drawn.overruns.front().second));
            }
        } else {
            const DrawnSlips drawn = drawSlips(canvas, orderSlips(fields_, orders_, firstNumber_));
            const SlipOverruns& overruns = drawn.overruns;
            // A few pages are enough to show; the rest are counted.
            constexpr std::size_t kPagesShown = 5;
            for (std::size_t k = 0; k < overruns.size() && k < kPagesShown; ++k) {
                overrunLines_.append(u"%1ページ目: %2"_s.arg(overruns[k].first + 1)
                                         .arg(overrunMessage(overruns[k].second)));
            }
            if (overruns.size() > kPagesShown) {
                overrunLines_.append(u"ほか %1 ページ"_s.arg(overruns.size() - kPagesShown));
            }
        }
    } catch (...) {
        failure_ = std::current_exception();
    }
    canvas.detach();
}

void SlipPreviewDialog::zoomChosen() {
    // The entry's data is either a percentage or one of the two negative fit constants, so the two
    // cannot be confused: 150 gives a factor of 1.5.
    const int zoom = ComboBox_Zoom->currentData().toInt();
    if (zoom == kFitPage) {
        Preview->fitInView();
    } else if (zoom == kFitWidth) {
        Preview->fitToWidth();
    } else {
        Preview->setZoomFactor(zoom / 100.0);
    }
}

void SlipPreviewDialog::stepZoom(int steps) {
    // From whatever the view shows now to the next step of the list in that direction.
    const double current = Preview->zoomFactor() * 100;
    // The end of the list is the target when no further step lies in that direction.
    int target = steps > 0 ? kZoomPercents.back() : kZoomPercents.front();
    if (steps > 0) {
        for (const int percent : kZoomPercents) {
            // The half percent absorbs rounding in the view's factor: at 99.9 the next step up is
            // 150, not 100 again. From a fitted 120, up gives 150 and, in the loop below, down
            // gives 100.
            if (percent > current + 0.5) {
                target = percent;
                break;
            }
        }
    } else {
        for (auto percent = kZoomPercents.rbegin(); percent != kZoomPercents.rend(); ++percent) {
            if (*percent < current - 0.5) {
                target = *percent;
                break;
            }
        }
    }
    // Selecting the entry calls zoomChosen, which sets the zoom; if it is selected already,
    // nothing happens.
    ComboBox_Zoom->setCurrentIndex(ComboBox_Zoom->findData(target));
}

bool SlipPreviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            if (const int delta = wheel->angleDelta().y(); delta != 0) {
                // One event is one step, however large its delta.
                stepZoom(delta > 0 ? 1 : -1);
            }
            // Swallowed even without vertical movement, so that the view does not scroll while
            // Ctrl is held.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
