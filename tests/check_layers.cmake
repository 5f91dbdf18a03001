# Checks that every project include points down the layers, never up:
#   app → practice → settings → window layer → services
# The program-wide state (app/state/) stands on the services and may be
# included by every layer with handlers. Run as: cmake -DROOT=<source> -P ...

# Each library's folder, lowest layer first. A file belongs to the deepest of
# these folders that holds it (services/window/ before services/).
set(layer_folders
    services         # zorvik_services
    app/state        # zorvik_state
    services/window  # zorvik_window_layer
    settings         # zorvik_settings
    practice         # zorvik_practice
    app              # zorvik_app
)

function(layer_of path out)
    set(layer "")
    set(depth 0)
    set(index 0)
    foreach(folder IN LISTS layer_folders)
        string(LENGTH "${folder}" length)
        if(path MATCHES "^${folder}/" AND length GREATER depth)
            set(layer ${index})
            set(depth ${length})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}"
    "${ROOT}/services/*.cpp" "${ROOT}/services/*.h" "${ROOT}/app/*.cpp" "${ROOT}/app/*.h"
    "${ROOT}/settings/*.cpp" "${ROOT}/settings/*.h" "${ROOT}/practice/*.cpp" "${ROOT}/practice/*.h")
set(upward "")
foreach(source IN LISTS sources)
    layer_of("${source}" from)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        layer_of("${included}" to)
        if(NOT to STREQUAL "" AND to GREATER from)
            list(APPEND upward "${source} includes ${included}")
        endif()
    endforeach()
endforeach()
if(upward)
    list(JOIN upward "\n  " lines)
    message(FATAL_ERROR "includes that point up the layers:\n  ${lines}")
endif()
list(LENGTH sources checked)
message(STATUS "layers: ${checked} files, every include points down")
