// Build tool: turns a button picture rendered to PNG into the pixel file the window loads
// (button_picture.h): the width and height as 32-bit numbers, then the rows of premultiplied
// ARGB32 pixels, all in the byte order of the machine that builds and runs the program.
// Usage: picture_pixels <picture.png> <picture.argb>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture.png> <picture.argb>\n", argv[0]);
        return 2;
    }
    const QImage picture =
        QImage(QFile::decodeName(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    const std::uint32_t size[] = {static_cast<std::uint32_t>(picture.width()),
                                  static_cast<std::uint32_t>(picture.height())};
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < picture.height(); ++y) {
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    }
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
