# The Debian package, made by `cpack -G DEB` in the build folder. Included at the end of the
# top-level CMakeLists, after every install() rule.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZOL developers")
set(CPACK_PACKAGE_CONTACT "${ZOL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename the files of one folder in one go")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed binaries carry no debugging information, whatever the build type.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME zol)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZOL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/zol")
# zol_<version>_<arch>.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies come from dpkg-shlibdeps on the installed program, so they
# always match the Qt the package was built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, which the standard buttons of the boxes speak; the
# program's own are built into it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# md5sums and the other control files with the modes that Debian's tools expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description below the summary line; CPack indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION "ZOL is a small window for renaming the files of one folder. It renames
every listed file in one of three ways: it adds a prefix before every name,
removes a prefix from the names that begin with it, or numbers every file with
a prefix and a counter of a chosen number of digits, keeping the old extension.
New names are in lower case, and a name that is already taken gets a numbered
suffix, so no file is replaced.

It also renames, deletes or previews the selected file. It opens the folder
that holds the program file when it starts.

In a file manager, “Rename Files with ZOL” in a folder's context menu opens
ZOL on that folder: in Dolphin, Nemo, PCManFM, PCManFM-Qt, Caja (with
caja-actions), Thunar (under Send To) and Nautilus (with python3-nautilus).
Installing ZOL leaves the program that opens folders as it was.")
# The file managers' entries for Caja and Nautilus take effect with these.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "caja-actions, python3-nautilus")

include(CPack)
