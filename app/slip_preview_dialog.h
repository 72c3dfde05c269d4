#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

#include "import/order.h"

#include "print/page_canvas.h"
#include "print/slip_fields.h"

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class TPackPrinter;

/// The print preview: the page the print command would print now, drawn by the renderer the
/// print uses (drawSlips) through the same canvas onto the sheet the job will use (the current
/// printer's paper and printable area; the paper kind's own sheet on the PDF printer), with a
/// warning when that sheet is not the paper kind's size. The printable area shows clear, the
/// rest of the sheet washed out. Accepted means the operator asked to print.
class SlipPreviewDialog : public QDialog {
    Q_OBJECT

public:
    /// Draws fields as printer would print them. Throws what the drawing raised (an offset that
    /// is no whole number) before anything shows.
    SlipPreviewDialog(TPackPrinter& printer, const SlipFields& fields, QWidget* parent = nullptr);
    /// The pages of a batch: one per order, drawn as printOrders would print them with the
    /// document numbers from firstNumber on.
    SlipPreviewDialog(TPackPrinter& printer, const SlipFields& fields, std::vector<Order> orders,
                      int firstNumber, QWidget* parent = nullptr);
    ~SlipPreviewDialog() override;

    /// The zoom list's entries that fit the page or its width into the window.
    static constexpr int kFitPage = -1;
    static constexpr int kFitWidth = -2;

    QComboBox* ComboBox_Zoom = nullptr;
    QLabel* Label_Sheet = nullptr;
    QLabel* Label_SheetWarning = nullptr;
    QPrintPreviewWidget* Preview = nullptr;
    QPushButton* Button_Print = nullptr;
    QPushButton* Button_Close = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintSlip(QPrinter* device);
    void zoomChosen();
    void stepZoom(int steps);

    SlipFields fields_;
    // Empty for the single slip.
    std::vector<Order> orders_;
    int firstNumber_ = 0;
    std::unique_ptr<QPrinter> device_;
    int fontDpiY_ = 0;
    CanvasFont startFont_;
    QColor startBrush_;
    std::exception_ptr failure_;
    // What the drawing found running off the paper, one line per slip.
    QStringList overrunLines_;
};
