# Checks that every project include points down the layers, never up:
#   app → practice → settings → window → state → services
# Each library is one folder at the top of the tree, so a file's layer is
# the first part of its path.
#
# Inside the window layer, moreover, no unit (a .h with its .cpp) reaches
# itself again through what it includes: the widgets are built from the
# layout rows alone and know nothing of the handlers' front end above them.
# (Elsewhere units may call each other: a window's layout table names its
# handlers, which name the window; the fatal stop converts its message to
# GBK, whose conversion stops when memory runs out.)
# Run as: cmake -DROOT=<source> -P ...

# Each library's folder, lowest layer first (layers.txt; # starts a comment).
file(STRINGS "${ROOT}/layers.txt" layer_folders REGEX "^[^#]")
if(NOT layer_folders)
    message(FATAL_ERROR "layers.txt names no folder")
endif()

function(layer_of path out)
    string(REGEX REPLACE "/.*" "" folder "${path}")
    list(FIND layer_folders "${folder}" layer)
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

set(globs "")
foreach(folder IN LISTS layer_folders)
    list(APPEND globs "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
endforeach()
file(GLOB_RECURSE sources RELATIVE "${ROOT}" ${globs})
# A unit is a path without its extension; unit_<n> lists the units it includes.
function(unit_id path out)
    string(REGEX REPLACE "\\.(h|cpp)$" "" unit "${path}")
    string(MAKE_C_IDENTIFIER "${unit}" id)
    set(${out} ${id} PARENT_SCOPE)
endfunction()

set(upward "")
set(units "")
foreach(source IN LISTS sources)
    layer_of("${source}" from)
    unit_id("${source}" unit)
    list(APPEND units ${unit})
    string(REGEX REPLACE "\\.(h|cpp)$" "" name_${unit} "${source}")
    file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        layer_of("${included}" to)
        if(to GREATER from)
            list(APPEND upward "${source} includes ${included}")
        endif()
        unit_id("${included}" target)
        if(NOT target STREQUAL unit)
            list(APPEND uses_${unit} ${target})
        endif()
    endforeach()
endforeach()
if(upward)
    list(JOIN upward "\n  " lines)
    message(FATAL_ERROR "includes that point up the layers:\n  ${lines}")
endif()

# Depth-first through the units; a unit met again while still on the path
# closes a circle.
function(visit unit path)
    if(DEFINED done_${unit})
        return()
    endif()
    list(FIND path ${unit} at)
    if(NOT at EQUAL -1)
        list(SUBLIST path ${at} -1 circle)
        list(APPEND circle ${unit})
        set(names "")
        foreach(member IN LISTS circle)
            list(APPEND names "${name_${member}}")
        endforeach()
        list(JOIN names " -> " names)
        message(FATAL_ERROR "units that include each other in a circle:\n  ${names}")
    endif()
    list(APPEND path ${unit})
    foreach(next IN LISTS uses_${unit})
        if(name_${next} MATCHES "^window/")
            visit(${next} "${path}")
        endif()
    endforeach()
    set(done_${unit} TRUE PARENT_SCOPE)
endfunction()
list(REMOVE_DUPLICATES units)
foreach(unit IN LISTS units)
    if(name_${unit} MATCHES "^window/")
        visit(${unit} "")
    endif()
endforeach()

list(LENGTH sources checked)
message(STATUS "layers: ${checked} files, every include points down, none circles in the window layer")
