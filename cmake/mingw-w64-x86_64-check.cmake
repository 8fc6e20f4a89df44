# Compile check of the whole app for 64-bit Windows where no Qt for Windows is at hand: the MinGW-w64
# cross build's own build graph, configured against Debian's Qt 6 and QCoro packages (their
# headers, and the host's moc, rcc, QML tools and lrelease), in which every C++ compile stops after
# the syntax and type checks and nothing is linked. Resource scripts are compiled for real.
# scripts/windows-compile-check configures and builds with it.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")

# Debian's Qt and QCoro are packages of the host; libraries and headers stay MinGW's.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
list(APPEND CMAKE_PREFIX_PATH /usr/lib/x86_64-linux-gnu/cmake)
set(QT_HOST_PATH /usr)
