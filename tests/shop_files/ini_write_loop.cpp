// Rewrites one counter of an INI file as fast as it can until it is killed, printing a dot
// after each write.
#include <cstdio>

#include "shop_files/ini_file.h"
#include "text/app_error.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ini_write_loop <file>\n");
        return 2;
    }
    const IniFile file(QString::fromLocal8Bit(argv[1]));
    try {
        for (;;) {
            file.writeInteger(u"crash", u"Counter", file.readInteger(u"crash", u"Counter", 0) + 1);
            std::fputc('.', stdout);
            std::fflush(stdout);
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
