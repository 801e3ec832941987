# Install rules and the Debian package: the program behind its launcher, its picture set, the
# desktop entry, the AppStream metainfo, the icon, the manual page and the copyright and
# changelog files. Included from the top-level CMakeLists.txt, after the targets exist.
include(GNUInstallDirs)

# One name for the desktop entry, the metainfo and the window's Wayland app id
# (QUENDELHOF_APP_ID, set in the top-level CMakeLists.txt), so that software centres and the
# desktop pair them.
set(QUENDELHOF_HOMEPAGE "https://www.example.org/quendelhof"
    CACHE STRING "Home page named in the metainfo")
set(QUENDELHOF_SCREENSHOT_URL "${QUENDELHOF_HOMEPAGE}/screenshot.png"
    CACHE STRING "Where the README's screenshot (docs/screenshot.png) is published")

set(QUENDELHOF_INSTALL_PICTUREDIR ${CMAKE_INSTALL_DATADIR}/quendelhof/pictures)
# The program itself; the command on the PATH is the launcher that picks its folder.
set(QUENDELHOF_INSTALL_PROGRAMDIR lib/quendelhof)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS quendelhof RUNTIME DESTINATION ${QUENDELHOF_INSTALL_PROGRAMDIR})

# The launcher finds the program and the pictures from its own place, so that it works
# under any prefix and in an unpacked package.
file(RELATIVE_PATH QUENDELHOF_LAUNCHER_TO_PROGRAM /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${QUENDELHOF_INSTALL_PROGRAMDIR}/quendelhof)
file(RELATIVE_PATH QUENDELHOF_LAUNCHER_TO_PICTURES /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${QUENDELHOF_INSTALL_PICTUREDIR})
list(JOIN QUENDELHOF_PICTURE_NAMES " " QUENDELHOF_LAUNCHER_PICTURES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/launcher.sh.in ${packaging_out}/launcher/quendelhof
               @ONLY)
install(PROGRAMS ${packaging_out}/launcher/quendelhof DESTINATION ${CMAKE_INSTALL_BINDIR})

set(pictures)
foreach(name IN LISTS QUENDELHOF_PICTURE_NAMES)
    list(APPEND pictures ${QUENDELHOF_PICTURE_DIR}/${name})
endforeach()
install(FILES ${pictures} DESTINATION ${QUENDELHOF_INSTALL_PICTUREDIR})

foreach(size IN LISTS QUENDELHOF_ICON_SIZES)
    install(FILES ${QUENDELHOF_PICTURE_DIR}/quendelhof-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUENDELHOF_ICON_NAME}.png)
endforeach()

# The desktop entry names the icon, and its StartupWMClass is the X11 window class that Qt gives
# the window: the program's file name.
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake.in
               ${packaging_out}/InstallDesktopEntry.cmake @ONLY)
install(SCRIPT ${packaging_out}/InstallDesktopEntry.cmake)

set(QUENDELHOF_METAINFO ${packaging_out}/${QUENDELHOF_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in ${QUENDELHOF_METAINFO} @ONLY)
install(FILES ${QUENDELHOF_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual page and changelog go compressed, without a time stamp, as Debian wants them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${packaging_out}/changelog @ONLY)
set(compressed)
foreach(file IN ITEMS ${CMAKE_CURRENT_LIST_DIR}/quendelhof.6 ${packaging_out}/changelog)
    get_filename_component(name ${file} NAME)
    add_custom_command(
        OUTPUT ${packaging_out}/${name}.gz
        COMMAND gzip -9 -n -c ${file} > ${packaging_out}/${name}.gz
        DEPENDS ${file}
        VERBATIM)
    list(APPEND compressed ${packaging_out}/${name}.gz)
endforeach()
add_custom_target(packaging-docs ALL DEPENDS ${compressed})
install(FILES ${packaging_out}/quendelhof.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_out}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The metadata as the desktop's tools read it: the metainfo, and the desktop entry as the
# package installs it.
set(QUENDELHOF_EXEC /usr/${CMAKE_INSTALL_BINDIR}/quendelhof)
set(QUENDELHOF_PICTURES /usr/${QUENDELHOF_INSTALL_PICTUREDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop-entry.desktop.in
               ${packaging_out}/check/${QUENDELHOF_APP_ID}.desktop @ONLY)
add_test(NAME metainfo-valid COMMAND appstreamcli validate --no-net ${QUENDELHOF_METAINFO})
add_test(NAME desktop-entry-valid
         COMMAND desktop-file-validate ${packaging_out}/check/${QUENDELHOF_APP_ID}.desktop)
set_tests_properties(metainfo-valid desktop-entry-valid PROPERTIES TIMEOUT 60 LABELS metadata)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendelhof)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quendelhof")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card method for six role-playing attribute values")
set(CPACK_PACKAGE_DESCRIPTION "Eighteen numbered cards, one of them wild, are shuffled and dealt into six
piles of three. The player adds a bonus 2 and a bonus 1 to piles of their
choice; no pile may pass 18. The six pile totals are the character's attribute
values. One window, German texts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quendelhof maintainers <quendelhof@example.org>")
# Not a game of its own but a helper for tabletop role-playing games, with its command in
# /usr/bin; Debian's section games would want it in /usr/games, off the PATH of root.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps; the font the window falls back on does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's Wayland plugin: without it the program needs XWayland in a Wayland session, and does not
# start at all where there is none. apt installs recommended packages by default.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
