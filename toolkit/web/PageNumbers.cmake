# Writes the page's side of PageNumbers.h: a JavaScript library that defines TkNumbers with the
# key codes of KeyCodes.h (Key), each enum of PageNumbers.h by its name, and the byte offset of
# each field of PageEvent. Anything in them that it cannot read stops the configuration, so that
# the two sides never part silently.

# The text without comments, its semicolons as commas (a semicolon parts a CMake list).
function(_page_numbers_source file out)
    file(READ ${file} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REPLACE ";" "," text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_page_numbers_value value out)
    if(value MATCHES "^-?[0-9]+$")
        set(${out} ${value} PARENT_SCOPE)
        return()
    endif()
    if(value MATCHES "^vk::([A-Za-z0-9]+)$")
        set(key keys_${CMAKE_MATCH_1})
        if(DEFINED ${key})
            set(${out} ${${key}} PARENT_SCOPE)
            return()
        endif()
    endif()
    message(FATAL_ERROR "PageNumbers.h: '${value}' is no number or key code of KeyCodes.h")
endfunction()

function(quendelhof_write_page_numbers numbers_header key_codes_header output)
    _page_numbers_source(${key_codes_header} key_codes)
    string(REGEX MATCHALL "inline constexpr KeyCode [A-Za-z0-9]+ = [0-9]+" key_lines
           "${key_codes}")
    set(key_entries)
    foreach(line IN LISTS key_lines)
        string(REGEX MATCH "KeyCode ([A-Za-z0-9]+) = ([0-9]+)" _ "${line}")
        set(keys_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        list(APPEND key_entries "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
    endforeach()
    list(JOIN key_entries ", " key_entries)
    set(members "    Key: {${key_entries}},\n")

    _page_numbers_source(${numbers_header} numbers)
    string(REGEX MATCHALL "enum class [A-Za-z0-9]+ : [A-Za-z0-9_:]+ {[^}]*}" enums "${numbers}")
    foreach(enum IN LISTS enums)
        string(REGEX MATCH "enum class ([A-Za-z0-9]+)[^{]*{([^}]*)}" _ "${enum}")
        set(name ${CMAKE_MATCH_1})
        string(REPLACE "," ";" items "${CMAKE_MATCH_2}")
        set(entries)
        foreach(item IN LISTS items)
            string(STRIP "${item}" item)
            if(item STREQUAL "")
                continue()
            endif()
            if(NOT item MATCHES "^([A-Za-z0-9]+)[ \n]*=[ \n]*([^ \n]+)$")
                message(FATAL_ERROR "PageNumbers.h: '${item}' in ${name} is no 'Name = value'")
            endif()
            set(item_name ${CMAKE_MATCH_1})
            _page_numbers_value(${CMAKE_MATCH_2} value)
            list(APPEND entries "${item_name}: ${value}")
        endforeach()
        list(JOIN entries ", " entries)
        string(APPEND members "    ${name}: {${entries}},\n")
    endforeach()

    if(NOT numbers MATCHES "struct PageEvent {([^}]*)}")
        message(FATAL_ERROR "PageNumbers.h: no struct PageEvent")
    endif()
    string(REPLACE "," ";" fields "${CMAKE_MATCH_1}")
    set(offset 0)
    set(entries)
    foreach(field IN LISTS fields)
        string(STRIP "${field}" field)
        if(field STREQUAL "")
            continue()
        endif()
        if(NOT field MATCHES "^std::int32_t ([a-z]+)$")
            message(FATAL_ERROR "PageNumbers.h: PageEvent's field '${field}' is no std::int32_t")
        endif()
        list(APPEND entries "${CMAKE_MATCH_1}: ${offset}")
        math(EXPR offset "${offset} + 4")
    endforeach()
    list(JOIN entries ", " entries)
    string(APPEND members "    // The byte offset of each field of one event in the program's memory.\n")
    string(APPEND members "    PageEvent: {${entries}},\n")

    # Written only when it changes, so that an unchanged one relinks nothing.
    file(WRITE ${output}.new
         "// The program's numbers for the page, written by the build (toolkit/web/PageNumbers.cmake)\n"
         "// from toolkit/web/PageNumbers.h and toolkit/KeyCodes.h: change them there.\n"
         "mergeInto(LibraryManager.library, {\n"
         "  $TkNumbers: {\n${members}  },\n"
         "});\n")
    configure_file(${output}.new ${output} COPYONLY)
    file(REMOVE ${output}.new)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${numbers_header}
                                                                   ${key_codes_header})
endfunction()
