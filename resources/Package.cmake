# The Debian package, made by `cpack -G DEB` in a Release build folder (tools/package
# configures one with Debian's hardening flags and runs it).
set(CPACK_PACKAGE_NAME quendle)
set(CPACK_PACKAGE_VENDOR "The Quendle developers")
set(CPACK_PACKAGE_CONTACT "${QUENDLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spearman-Brown reliability calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Quendle is a small desktop calculator for people who work with psychological
and educational tests. From the reliability of a test and the factor by which
its length changes, it estimates the reliability of the changed test; from the
reliability of a test and the reliability wanted, it gives the factor needed.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUENDLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Library dependencies come from dpkg-shlibdeps. The TIFF reader is a Qt plugin that no
# library link names, and Wayland desktops want Qt's Wayland platform to run it natively.
# In a translation, Qt's own texts (the buttons, the print dialog) come from Qt's translations,
# and Chinese needs a font that has its glyphs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei")

include(CPack)
