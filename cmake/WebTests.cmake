# GoogleTest for the browser build, built with Emscripten from Debian's source (package
# googletest) without threads, which WebAssembly here has not. The engine's and the reader's
# tests run under Node as the cross-compiling emulator; the tests of real controls run in
# Chromium (quendelhof_add_browser_test).
set(QUENDELHOF_GTEST_THREADS OFF)
include(${CMAKE_CURRENT_LIST_DIR}/GoogleTestFromSource.cmake)

# Each Node start costs about half a second, so a test program is one ctest entry that runs all
# its tests in one process, as under wine. This stands in for GoogleTest's function of that
# name, so that the test folders say the same for every platform; what it takes for Linux only
# (the environment of Qt's offscreen platform, discovery times) has no meaning here.
function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS node)
endfunction()

# Links a test program of real controls for the page and runs it in headless Chromium: a page
# beside the program's .js loads it, and scripts/web/run-in-chromium.mjs serves the build folder,
# gives the page trusted input and ends with the exit code the page reports. A program that
# waits (Asyncify) ends with exit(code): once main has waited, its return reaches nobody.
#
#   quendelhof_add_browser_test(target [NAME test] [RUNNER_ARGS --dpr 2 --arg=--gtest_brief=1 ...])
#
# Called again with another NAME, the same program runs once more, with other runner options.
set(QUENDELHOF_BROWSER_PAGE_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../tests/web/test-page.html.in)
set(QUENDELHOF_CHROMIUM_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../scripts/web/run-in-chromium.mjs)
find_program(QUENDELHOF_NODE NAMES node nodejs REQUIRED)
function(quendelhof_add_browser_test target)
    cmake_parse_arguments(PARSE_ARGV 1 browser "" "NAME" "RUNNER_ARGS")
    if(NOT browser_NAME)
        set(browser_NAME ${target})
    endif()
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    get_target_property(page_made ${target} QUENDELHOF_BROWSER_PAGE)
    if(NOT page_made)
        # With the runtime's assertions: among them, that nothing left out of what can wait
        # (the toolkit's list of code that never waits) waits after all.
        target_link_options(${target} PRIVATE -sENVIRONMENT=web -sASYNCIFY -sALLOW_MEMORY_GROWTH=1
                            -sEXIT_RUNTIME=1 -sASSERTIONS=1 "-sEXPORTED_RUNTIME_METHODS=['FS']")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUENDELHOF_WEB_PAGE_CALLS}
                                                                  ${QUENDELHOF_WEB_NEVER_WAITS_FILE}
                                                                  ${QUENDELHOF_WEB_DRIVER_CALLS})
        set(QUENDELHOF_TEST_SCRIPT ${name}.js)
        set(QUENDELHOF_TEST_TITLE ${name})
        get_target_property(folder ${target} BINARY_DIR)
        configure_file(${QUENDELHOF_BROWSER_PAGE_TEMPLATE} ${folder}/${name}.html @ONLY)
        # The controls look as on the program's page.
        if(QUENDELHOF_WEB_STYLESHEET)
            configure_file(${QUENDELHOF_WEB_STYLESHEET} ${folder}/toolkit.css COPYONLY)
        endif()
        set_target_properties(${target} PROPERTIES QUENDELHOF_BROWSER_PAGE ${folder}/${name}.html)
    endif()
    get_target_property(page ${target} QUENDELHOF_BROWSER_PAGE)
    add_test(NAME ${browser_NAME} COMMAND ${QUENDELHOF_NODE} ${QUENDELHOF_CHROMIUM_RUNNER} --page
                                          ${page} ${browser_RUNNER_ARGS})
    set_tests_properties(${browser_NAME} PROPERTIES TIMEOUT 300 LABELS browser
                                                    RESOURCE_LOCK browser)
endfunction()
