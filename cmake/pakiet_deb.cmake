# CPack settings for the Debian package: ligomat_<version>-1_amd64.deb from the install rules, which
# hold the program and its share/ files only (no tests, benchmarks or fuzzers).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ligomat)
set(CPACK_PACKAGE_VENDOR "${LIGOMAT_AUTOR}")
set(CPACK_PACKAGE_CONTACT "${LIGOMAT_KONTAKT}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${LIGOMAT_ADRES_STRONY}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "round-robin league fixture scheduler")
# The long description; CPack puts the summary above it as the synopsis, indents each line and
# turns an empty line into dpkg's " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ligomat draws, at random, the fixture schedule of a round-robin league from a
plain-text list of teams, honouring the organiser's requirements: teams that
alternate home and away games, teams that start at home, and derby pairs that
never both play at home on one matchday.

It shows the schedule by matchday, by team and as a cross table, prints it,
and writes each as .txt and .csv files. The window is in Polish.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LIGOMAT_AUTOR} <${LIGOMAT_KONTAKT}>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Polish in Qt's own dialogs, and the panes' font. xdg-utils, which opens the help page, is on every
# desktop already; recommended, it would pull X tools and the C preprocessor into a bare system.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
include(CPack)
