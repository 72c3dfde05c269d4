# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and Qt need). Used for Qt itself and for the project; the project also finds the
# Qt and GoogleTest built for MinGW through RIVO_WINDOWS_PREFIXES.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(rivo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${rivo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${rivo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${rivo_mingw}-windres)

# Separated by colons, so that one environment variable can carry it into every configure.
set(RIVO_WINDOWS_PREFIXES "$ENV{RIVO_WINDOWS_PREFIXES}" CACHE STRING
  "Install trees of libraries built for MinGW (Qt, GoogleTest), separated by colons")
string(REPLACE ":" ";" rivo_prefixes "${RIVO_WINDOWS_PREFIXES}")
set(CMAKE_FIND_ROOT_PATH /usr/${rivo_mingw} ${rivo_prefixes})
set(CMAKE_PREFIX_PATH ${rivo_prefixes})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc, rcc and uic are Debian's own of the same Qt version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

