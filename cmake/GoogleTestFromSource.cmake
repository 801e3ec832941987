# GoogleTest built with the project from Debian's source (package googletest), for the builds
# that cannot use Debian's own libraries (the cross builds). Set QUENDELHOF_GTEST_THREADS before
# including: OFF where the target has no threads.
set(QUENDELHOF_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
if(NOT EXISTS ${QUENDELHOF_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${QUENDELHOF_GOOGLETEST_SOURCE} (make setup)")
endif()
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
if(QUENDELHOF_GTEST_THREADS)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
else()
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${QUENDELHOF_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
# GoogleTest names its targets GTest::gtest and so on by itself.
foreach(library gtest gtest_main gmock gmock_main)
    # GoogleTest's own sources are not held to the project's warnings.
    target_compile_options(${library} PRIVATE -w)
endforeach()
