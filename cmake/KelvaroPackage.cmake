# cpack -G DEB: the Debian package of the installed programs and their data.
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "Kelvaro")
set(CPACK_PACKAGE_CONTACT "Kelvaro <info@kelvaro.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.kelvaro.de")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program: a simple processor to program and follow step by step")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "teaching program: a simple processor to program and follow step by step
Kelvaro shows pupils what a processor does at its lowest level: a memory of
numbered text cells, an accumulator and a program counter. Programs are
typed into a table, checked, run and followed in a protocol with one row
per step. The user interface is German. kelvaro-run runs program files
without a window.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt and C++ libraries follow from the programs themselves; the windows
# are laid out for the bitmap font "MS Sans Serif" with DejaVu Sans standing in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
