# Cross build of the whole app for 64-bit Windows with MinGW-w64 against a Qt for Windows built
# with the same compiler. Qt comes as DLLs, so the C++ runtime must be the shared one as well:
# unlike the core-only build nothing is linked statically, and the MinGW DLLs ship beside the
# executable. Pass the Qt prefix as -DVANDREL_QT_PREFIX=<dir> (or the environment variable of
# that name) together with -DQT_HOST_PATH=/usr for the host's moc, rcc and QML tools.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")

if(NOT VANDREL_QT_PREFIX AND DEFINED ENV{VANDREL_QT_PREFIX})
    set(VANDREL_QT_PREFIX $ENV{VANDREL_QT_PREFIX})
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${VANDREL_QT_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VANDREL_QT_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANDREL_QT_PREFIX)
