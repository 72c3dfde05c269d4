#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>

/// Room a window manager's title bar and borders take around a window that is not yet shown,
/// when its frame is not known.
inline constexpr QSize kFrameAllowance(16, 40);

/// Where a window whose frame has frameSize opens in a screen's available area: centred in each
/// direction where it fits, against the area's left or top edge where it does not, so that its
/// title bar is always on the screen.
inline QPoint placedWithin(const QSize& frameSize, const QRect& available) {
    const auto start = [](int size, int from, int room) {
        return size <= room ? from + (room - size) / 2 : from;
    };
    return {start(frameSize.width(), available.left(), available.width()),
            start(frameSize.height(), available.top(), available.height())};
}

/// Opens a window of its screen's available area: the wanted size, or as much of the area as
/// there is (with its frame), placed by placedWithin.
inline void openWithin(QWidget& window, const QSize& wanted) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = wanted.boundedTo(available.size() - kFrameAllowance)
                           .expandedTo(window.minimumSizeHint().boundedTo(available.size()));
    window.resize(size);
    window.move(placedWithin(size + kFrameAllowance, available));
}
