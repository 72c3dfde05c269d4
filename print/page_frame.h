#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include "print/printer_dpi.h"
#include "print/slip_fields.h"

class PageCanvas;

/// Layout positions are whole units of 1/160 inch from the top-left corner of the printable area.
inline constexpr int kLayoutUnitsPerInch = 160;

/// Faces the slips are set in.
QString minchoFace();
QString lucidaFace();
QString tahomaFace();

/// A face named by a layout table.
enum class LayoutFace { Mincho, Lucida, Tahoma };

/// The face's name for the page canvas.
QString faceName(LayoutFace face);

/// dpi × 100 div scale, truncating: the resolution the layouts place their items at. A scale of
/// 0 counts as no scaling.
int effectiveResolution(int dpi, int scale);
PrinterDpi effectiveResolution(PrinterDpi dpi, int scale);

/// Printer dots per layout unit at an effective resolution, in ten-thousandths: resolution / 160
/// rounded to four decimals, ties to even.
qint64 dotsPerLayoutUnit(int resolution);

/// Turns layout positions into printer dots: each position on its own, exactly in integers,
/// rounding only the final dot with halves away from zero, then adding the offsets.
struct PageFrame {
    qint64 sxTenThousandths = 0;
    qint64 syTenThousandths = 0;
    int top = 0;
    int left = 0;

    QPoint toDots(int x, int y) const;
};

/// The frame of a page at the effective resolution with the offsets (integers, empty counts as
/// 0). Throws ConvertError naming an offset text that is no integer.
PageFrame readPageFrame(const FrameSettings& settings);

/// The font every slip starts with: Mincho 11 points, black on white. The style is left alone.
void setSlipPageFont(PageCanvas& canvas);

/// Reads the frame and sets the page font: the common start of every layout routine.
PageFrame startSlipPage(const FrameSettings& settings, PageCanvas& canvas);
