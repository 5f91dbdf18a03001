# Checks what the compiler takes and what it refuses: SOURCE (under
# tests/compile/) must compile as it is, and must stop the build with each of
# the macros in REFUSED defined, with an error that matches EXPECT (one
# pattern per macro, in the same order). Run as:
#   cmake -DCOMPILER=<c++> -DROOT=<source> -DSOURCE=<file> -DREFUSED=<A;B>
#         -DEXPECT=<pattern;pattern> -P check_compiles.cmake
set(source "${ROOT}/tests/compile/${SOURCE}")
set(flags -std=c++20 -fsyntax-only "-I${ROOT}")

execute_process(COMMAND "${COMPILER}" ${flags} "${source}" RESULT_VARIABLE plain ERROR_VARIABLE plainErrors)
if(NOT plain EQUAL 0)
    message(FATAL_ERROR "${SOURCE} was refused as it is:\n${plainErrors}")
endif()

foreach(macro pattern IN ZIP_LISTS REFUSED EXPECT)
    execute_process(COMMAND "${COMPILER}" ${flags} -D${macro} "${source}" RESULT_VARIABLE code ERROR_VARIABLE errors)
    if(code EQUAL 0)
        message(FATAL_ERROR "${SOURCE} with ${macro} compiled")
    endif()
    if(NOT errors MATCHES "${pattern}")
        message(FATAL_ERROR "${SOURCE} with ${macro} was refused, but not for the reason expected (${pattern}):\n${errors}")
    endif()
endforeach()
message(STATUS "${SOURCE}: taken as it is, refused with ${REFUSED}")
