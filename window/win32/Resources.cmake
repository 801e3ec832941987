# The Windows program's icon, version and manifest, compiled into quendelhof.exe. The icon is
# drawn by the Linux build's picture tool (QUENDELHOF_DRAW_PICTURES), as the Linux icon is.
enable_language(RC)
set(resources ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(QUENDELHOF_ICON ${resources}/pictures/quendelhof.ico)
set(QUENDELHOF_ICON ${QUENDELHOF_ICON} PARENT_SCOPE)
add_custom_command(
    OUTPUT ${QUENDELHOF_ICON}
    COMMAND ${QUENDELHOF_DRAW_PICTURES} ${resources}/pictures
    DEPENDS ${QUENDELHOF_DRAW_PICTURES}
    COMMENT "Drawing the picture set with the Linux build's tool, for the icon"
    VERBATIM)

set(QUENDELHOF_MANIFEST ${resources}/quendelhof.manifest)
set(QUENDELHOF_VERSION4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(QUENDELHOF_VERSION_COMMAS
    ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quendelhof.manifest ${QUENDELHOF_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quendelhof.rc.in ${resources}/quendelhof.rc @ONLY)
set_source_files_properties(${resources}/quendelhof.rc PROPERTIES
    OBJECT_DEPENDS "${QUENDELHOF_ICON};${QUENDELHOF_MANIFEST}")
target_sources(quendelhof PRIVATE ${resources}/quendelhof.rc)
