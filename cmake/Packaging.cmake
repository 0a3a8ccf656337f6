# The Debian package: CPack takes whatever the install rules put in place (programs,
# modules, help, manual pages, completions, desktop data) and adds the control files.
# scripts/package.sh builds it from a Release build with the prefix /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELORIN_DEBIAN_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "${VELORIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELORIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velorin.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch file renamer with a preview of every new name")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velorin renames many files at once, safely. Gather files or folders into a"
  "rename list, build one rename command, and see every old and new name side by"
  "side before anything happens. Clashes are found first, existing files are"
  "never replaced, and the last renames can be undone."
  "."
  "This package holds the Qt desktop program, velorin-cli for scripts, and the"
  "context menu of the Nautilus, Nemo, Caja, Thunar, Dolphin and PCManFM-Qt file"
  "managers.")

# Installed under /usr whatever the build's own prefix; DESTDIR keeps the install code's
# "real install" steps (registration) out of the package's staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

# Depends from the libraries the binaries link. Our own modules in lib/velorin are
# resolved there (the programs reach VeloTags.so through $ORIGIN) and need no package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CPACK_PACKAGING_INSTALL_PREFIX}/${VELORIN_INSTALL_MODULE_DIR})
# The file managers' menu needs one of their Python bindings and Python itself (the
# adapters and install-integration); Qt's own German dialog texts come from the last.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "python3, python3-nautilus | nemo-python | python3-caja | thunarx-python, qt6-translations-l10n")

set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_BINARY_DIR}/packaging/postinst ${CMAKE_BINARY_DIR}/packaging/prerm ${CMAKE_BINARY_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
