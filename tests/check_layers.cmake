# Checks that every project include points down the layers, never up:
#   app → practice → settings → window → state → services
# Each library is one folder at the top of the tree, so a file's layer is
# the first part of its path. Run as: cmake -DROOT=<source> -P ...

# Each library's folder, lowest layer first.
set(layer_folders
    services  # zorvik_services
    state     # zorvik_state
    window    # zorvik_window_layer
    settings  # zorvik_settings
    practice  # zorvik_practice
    app       # zorvik_app
)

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
set(upward "")
foreach(source IN LISTS sources)
    layer_of("${source}" from)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
        layer_of("${included}" to)
        if(to GREATER from)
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
