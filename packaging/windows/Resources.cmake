# The Windows program's icon, version and manifest, compiled into the executable. The icon is
# drawn by the Linux build's picture tool (QUENDELHOF_DRAW_PICTURES), as the Linux icon is.
# Included once at the top level; the functions below give a target its resources.
enable_language(RC)
set(QUENDELHOF_RESOURCES ${PROJECT_BINARY_DIR}/resources)
set(QUENDELHOF_ICON ${QUENDELHOF_RESOURCES}/pictures/quendelhof.ico)
add_custom_command(
    OUTPUT ${QUENDELHOF_ICON}
    COMMAND ${QUENDELHOF_DRAW_PICTURES} ${QUENDELHOF_RESOURCES}/pictures
    DEPENDS ${QUENDELHOF_DRAW_PICTURES}
    COMMENT "Drawing the picture set with the Linux build's tool, for the icon"
    VERBATIM)
add_custom_target(windows-icon DEPENDS ${QUENDELHOF_ICON})

set(QUENDELHOF_MANIFEST ${QUENDELHOF_RESOURCES}/quendelhof.manifest)
set(QUENDELHOF_VERSION4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(QUENDELHOF_VERSION_COMMAS
    ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quendelhof.manifest ${QUENDELHOF_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quendelhof.rc.in ${QUENDELHOF_RESOURCES}/quendelhof.rc
               @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/manifest.rc.in ${QUENDELHOF_RESOURCES}/manifest.rc @ONLY)

# A program with a window of its own and no console, carrying the icon, version and manifest.
function(quendelhof_windows_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_sources(${target} PRIVATE ${QUENDELHOF_RESOURCES}/quendelhof.rc)
    set_source_files_properties(${QUENDELHOF_RESOURCES}/quendelhof.rc TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${QUENDELHOF_ICON};${QUENDELHOF_MANIFEST}")
    add_dependencies(${target} windows-icon)
endfunction()

# The manifest alone: what the system gives the program (common controls 6, DPI awareness),
# for a program that is to start as the Windows program does.
function(quendelhof_windows_manifest target)
    target_sources(${target} PRIVATE ${QUENDELHOF_RESOURCES}/manifest.rc)
    set_source_files_properties(${QUENDELHOF_RESOURCES}/manifest.rc TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${QUENDELHOF_MANIFEST}")
endfunction()
