# Install rules and the Debian package: the program, its picture set, the desktop entry and
# the icon. Included from the top-level CMakeLists.txt, after the targets exist.
include(GNUInstallDirs)

set(QUENDELHOF_INSTALL_PICTUREDIR ${CMAKE_INSTALL_DATADIR}/quendelhof/pictures)

if(TARGET quendelhof)
    install(TARGETS quendelhof RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(pictures)
foreach(name IN LISTS QUENDELHOF_PICTURE_NAMES)
    list(APPEND pictures ${QUENDELHOF_PICTURE_DIR}/${name})
endforeach()
install(FILES ${pictures} DESTINATION ${QUENDELHOF_INSTALL_PICTUREDIR})

foreach(size IN LISTS QUENDELHOF_ICON_SIZES)
    install(FILES ${QUENDELHOF_PICTURE_DIR}/quendelhof-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quendelhof.png)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/InstallDesktopEntry.cmake @ONLY)
install(SCRIPT ${PROJECT_BINARY_DIR}/packaging/InstallDesktopEntry.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendelhof)
set(CPACK_PACKAGE_VENDOR "Quendelhof")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card method for six role-playing attribute values")
set(CPACK_PACKAGE_DESCRIPTION "Eighteen numbered cards, one of them wild, are shuffled and dealt into six
piles of three. The player adds a bonus 2 and a bonus 1 to piles of their
choice; no pile may pass 18. The six pile totals are the character's attribute
values. One window, German texts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quendelhof maintainers <quendelhof@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps; the font the window falls back on does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
