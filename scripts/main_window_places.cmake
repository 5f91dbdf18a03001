# The main window's outer size and its controls' places, for the scripts that
# look at the window from outside (scripts/windows.sh, scripts/web/check.mjs).
# Both are read where they are declared, practice/main_window_size.h and the
# layout table in practice/main_window.cpp, when the build is configured, and
# written to main_window.json in the build folder. CMake reads them on the
# host, so a cross build has them as well as the Linux build.
#
# Sets ZORVIK_MAIN_WINDOW_WIDTH and ZORVIK_MAIN_WINDOW_HEIGHT. In the JSON file
# each control's place is in the window's client area, below the menu bar,
# with its containers' places added.

function(zorvik_main_window_places)
    set(size_header ${PROJECT_SOURCE_DIR}/practice/main_window_size.h)
    set(layout_source ${PROJECT_SOURCE_DIR}/practice/main_window.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${size_header} ${layout_source})

    foreach(side Width Height)
        file(STRINGS ${size_header} line REGEX "^inline constexpr int mainWindow${side} = [0-9]+;")
        if(NOT line MATCHES "= ([0-9]+)")
            message(FATAL_ERROR "no line 'inline constexpr int mainWindow${side} = N;' in ${size_header}")
        endif()
        string(TOUPPER ${side} upper)
        set(ZORVIK_MAIN_WINDOW_${upper} ${CMAKE_MATCH_1} PARENT_SCOPE)
        set(${side} ${CMAKE_MATCH_1})
    endforeach()

    # A place may name a whole-number constant of practice/'s headers (the
    # sprites start at the race's `startingLeft`).
    file(GLOB headers ${PROJECT_SOURCE_DIR}/practice/*.h)
    foreach(header IN LISTS headers)
        file(STRINGS ${header} lines REGEX "^inline constexpr [A-Za-z0-9_:]+ [A-Za-z0-9_]+ = -?[0-9]+;")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "([A-Za-z0-9_]+) = (-?[0-9]+);" _ "${line}")
            set(constant_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        endforeach()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})

    # The rows of the table `controls`, one ControlLayout{...} each; a row
    # without a width is a timer, which has no place.
    file(READ ${layout_source} source)
    string(FIND "${source}" "std::array controls{" start)
    if(start LESS 0)
        message(FATAL_ERROR "no layout table 'std::array controls{' in ${layout_source}")
    endif()
    string(SUBSTRING "${source}" ${start} -1 table)
    string(FIND "${table}" "\n};" end)
    string(SUBSTRING "${table}" 0 ${end} table)
    string(REPLACE ";" "," table "${table}")
    string(REGEX MATCHALL "ControlLayout{[^}]*}" rows "${table}")
    set(names "")
    foreach(row IN LISTS rows)
        if(NOT row MATCHES "\\.width = ")
            continue()
        endif()
        string(REGEX MATCH "\\.name = ([A-Za-z0-9_:]+)" _ "${row}")
        string(REGEX REPLACE ".*::" "" name "${CMAKE_MATCH_1}")
        list(APPEND names ${name})
        foreach(field left top width height)
            set(${field}_${name} 0)
            if(row MATCHES "\\.${field} = (-?[0-9]+)[,}]")
                set(${field}_${name} ${CMAKE_MATCH_1})
            elseif(row MATCHES "\\.${field} = ")
                string(REGEX MATCH "\\.${field} = ([A-Za-z0-9_]+)[,}]" _ "${row}")
                if(NOT CMAKE_MATCH_1 OR NOT DEFINED constant_${CMAKE_MATCH_1})
                    message(FATAL_ERROR "${name}'s ${field} in ${layout_source} is neither a number nor a constant of practice/'s headers")
                endif()
                set(${field}_${name} ${constant_${CMAKE_MATCH_1}})
            endif()
        endforeach()
        set(container_${name} "")
        if(row MATCHES "\\.container = ([A-Za-z0-9_:]+)")
            string(REGEX REPLACE ".*::" "" container_${name} "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "no rows of controls read from the layout table in ${layout_source}")
    endif()

    set(entries "")
    foreach(name IN LISTS names)
        set(x ${left_${name}})
        set(y ${top_${name}})
        set(outer ${container_${name}})
        while(outer)
            if(NOT DEFINED left_${outer})
                message(FATAL_ERROR "${name} lies in ${outer}, which the layout table of ${layout_source} does not place")
            endif()
            math(EXPR x "${x} + ${left_${outer}}")
            math(EXPR y "${y} + ${top_${outer}}")
            set(outer ${container_${outer}})
        endwhile()
        list(APPEND entries "    \"${name}\": {\"left\": ${x}, \"top\": ${y}, \"width\": ${width_${name}}, \"height\": ${height_${name}}}")
    endforeach()
    list(JOIN entries ",\n" entries)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/main_window.json CONTENT "{
  \"window\": {\"width\": ${Width}, \"height\": ${Height}},
  \"controls\": {
${entries}
  }
}
" @ONLY)
endfunction()

zorvik_main_window_places()
