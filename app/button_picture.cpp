#include "app/button_picture.h"

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <cstdint>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kHeaderSize = 2 * sizeof(std::uint32_t);
constexpr qsizetype kBytesPerPixel = 4;

}  // namespace

QPixmap buttonPicture(const QString& name) {
    const QByteArray pixels = QResource(u":/pictures/%1.argb"_s.arg(name)).uncompressedData();
    if (pixels.size() < kHeaderSize) {
        return {};
    }
    std::uint32_t size[2] = {};
    std::memcpy(size, pixels.constData(), sizeof size);
    const int width = static_cast<int>(size[0]);
    const int height = static_cast<int>(size[1]);
    if (pixels.size() != kHeaderSize + qsizetype{width} * height * kBytesPerPixel) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData() + kHeaderSize), width,
                       height, width * kBytesPerPixel, QImage::Format_ARGB32_Premultiplied);
    // The image only borrows the pixels of a buffer that goes with this function.
    return QPixmap::fromImage(image.copy());
}
