# Checks that the compiler tells a GBK text from a UTF-8 literal: the plain
# ASCII literals of tests/compile/gbk_literals.cpp compile, and the Chinese
# one refused with the check's own message. Run as:
#   cmake -DCOMPILER=<c++> -DROOT=<source> -P check_gbk_literals.cmake
set(source "${ROOT}/tests/compile/gbk_literals.cpp")
set(flags -std=c++20 -fsyntax-only "-I${ROOT}")

execute_process(COMMAND "${COMPILER}" ${flags} "${source}" RESULT_VARIABLE plain ERROR_VARIABLE plainErrors)
if(NOT plain EQUAL 0)
    message(FATAL_ERROR "plain ASCII literals were refused as GBK texts:\n${plainErrors}")
endif()

execute_process(COMMAND "${COMPILER}" ${flags} -DUTF8_LITERAL "${source}" RESULT_VARIABLE utf8 ERROR_VARIABLE utf8Errors)
if(utf8 EQUAL 0)
    message(FATAL_ERROR "a UTF-8 literal was taken as a GBK text")
endif()
if(NOT utf8Errors MATCHES "TextLiteralMustBePlainAsciiOrGoThroughGbk")
    message(FATAL_ERROR "a UTF-8 literal was refused, but not by the literal check:\n${utf8Errors}")
endif()
message(STATUS "gbk literals: ASCII taken, UTF-8 refused")
