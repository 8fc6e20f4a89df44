# Installs Vandrel like a desktop app (binary, .desktop entry, icon, AppStream metadata) and
# packs it as a .deb: `cmake --build build-release --target package`.
if(WIN32)
    include(VandrelWindowsPackaging)
    return()
endif()
include(GNUInstallDirs)

set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
# Qt's project setup points the installed binary at $ORIGIN/../lib for bundled libraries; the
# package uses the system's Qt, so /usr/bin/vandrel needs no run path.
if(NOT ANDROID AND NOT WIN32)
    set_target_properties(vandrel PROPERTIES INSTALL_RPATH "")
endif()
install(FILES ${linux_dir}/org.tarnwick.vandrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/org.tarnwick.vandrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/images/vandrel_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME org.tarnwick.vandrel.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/images/vandrel_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME org.tarnwick.vandrel.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandrel)
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_CONTACT "Vandrel developers <dev@vandrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find and delete unneeded files")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The release flavour keeps debug info for local use; the package ships without it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# QML modules are loaded at run time, so shlibdeps cannot see them. The fonts: the system's text
# face, with the light faces that draw the thanks page's small print (Latin and Turkish, Arabic).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, fonts-lemonada, qml6-module-qtquick, qml6-module-qtqml, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qt-labs-lottieqt, qt6-image-formats-plugins")
include(CPack)
