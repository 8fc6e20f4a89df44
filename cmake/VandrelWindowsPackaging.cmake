# Installs vandrel.exe with everything it needs at run time beside it (Qt and MinGW DLLs, the
# platform and image plugins, the QML modules the app imports), and packs that folder as a zip
# and, where makensis is found, an NSIS installer:
#   cmake --install <build> --prefix <folder>      a folder that runs as it is
#   cmake --build <build> --target package         the zip and the installer
# Qt's own deployment tool does not run on a Linux host, so the files are named here.
set(qt_prefix ${QT6_INSTALL_PREFIX})
set(bin bin)

# Every Qt DLL but the test ones: the QML modules load their backing libraries at run time.
file(GLOB qt_dlls ${qt_prefix}/bin/Qt6*.dll)
list(FILTER qt_dlls EXCLUDE REGEX "/Qt6(Test|QuickTest)\\.dll$")
install(FILES ${qt_dlls} DESTINATION ${bin})
install(DIRECTORY ${qt_prefix}/plugins/platforms ${qt_prefix}/plugins/imageformats
        DESTINATION ${bin}/plugins)
install(DIRECTORY ${qt_prefix}/qml/QtQml ${qt_prefix}/qml/QtQuick DESTINATION ${bin}/qml
        PATTERN "*.qmltypes" EXCLUDE PATTERN "Dialogs" EXCLUDE PATTERN "tooling" EXCLUDE)
install(DIRECTORY ${qt_prefix}/qml/Qt/labs/lottieqt DESTINATION ${bin}/qml/Qt/labs
        PATTERN "*.qmltypes" EXCLUDE)
# The app's folder is the prefix: without this Qt looks for plugins one level above its DLLs.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION ${bin})

# The C++ runtime Qt and the app share, from the compiler that built both.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                    OUTPUT_VARIABLE stdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(gcc_dir ${stdcxx_dll} DIRECTORY)
    find_file(VANDREL_WINPTHREAD_DLL libwinpthread-1.dll
              PATHS ${gcc_dir} /usr/x86_64-w64-mingw32/lib PATH_SUFFIXES bin NO_DEFAULT_PATH)
    install(FILES ${gcc_dir}/libstdc++-6.dll ${gcc_dir}/libgcc_s_seh-1.dll
                  ${VANDREL_WINPTHREAD_DLL} DESTINATION ${bin})
endif()

install(TARGETS vandrel-scan RUNTIME DESTINATION ${bin})

set(CPACK_PACKAGE_NAME ${VANDREL_PRODUCT})
set(CPACK_PACKAGE_VENDOR ${VANDREL_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${VANDREL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find and delete unneeded files")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vandrel)
set(CPACK_PACKAGE_EXECUTABLES vandrel Vandrel)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
find_program(VANDREL_MAKENSIS makensis)
if(VANDREL_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE ${VANDREL_MAKENSIS})
    set(CPACK_NSIS_DISPLAY_NAME Vandrel)
    set(CPACK_NSIS_PACKAGE_NAME Vandrel)
    # Apps & features shows the app's own icon; the installer and the uninstaller wear it too.
    # The Start menu gets "Vandrel" (CPACK_PACKAGE_EXECUTABLES) and "Uninstall".
    set(CPACK_NSIS_INSTALLED_ICON_NAME ${bin}/vandrel.exe)
    set(CPACK_NSIS_MUI_ICON ${VANDREL_WINDOWS_ICON})
    set(CPACK_NSIS_MUI_UNIICON ${VANDREL_WINDOWS_ICON})
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN vandrel.exe)
    # A 64-bit installer for the 64-bit app; it also runs where only 64-bit Wine is installed. Its
    # file properties name the product, version and publisher like the app's (NSIS takes single
    # quotes too; CPack's configuration would mangle double ones).
    string(JOIN "\n" CPACK_NSIS_DEFINES
        "Target amd64-unicode"
        "VIProductVersion ${VANDREL_VERSION}.0"
        "VIFileVersion ${VANDREL_VERSION}.0"
        "VIAddVersionKey ProductName '${VANDREL_PRODUCT}'"
        "VIAddVersionKey ProductVersion '${VANDREL_VERSION}'"
        "VIAddVersionKey CompanyName '${VANDREL_PUBLISHER}'"
        "VIAddVersionKey FileDescription '${VANDREL_PRODUCT} installer'"
        "VIAddVersionKey FileVersion '${VANDREL_VERSION}'"
        "VIAddVersionKey LegalCopyright '${VANDREL_PUBLISHER}'")
endif()
include(CPack)
