#pragma once

// Included before every test file of a browser test group (-include): each
// test's QTEST_MAIN registers its class instead of defining main(), so that
// one program holds the group and links once. group_main.cpp runs the class
// a page names.
#include <QtTest>

#include <bit>
#include <cstring>

// The web's C++ library is older than the desktop's and lacks bit_cast,
// which the tests use on reals.
#ifndef __cpp_lib_bit_cast
namespace std {
template <typename To, typename From>
To bit_cast(const From &from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
}  // namespace std
#endif

using GroupTestRun = int (*)(int argc, char **argv);
bool RegisterGroupTest(const char *name, GroupTestRun run);

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#define QTEST_MAIN(TestObject)                                                                                         \
    static const bool registered##TestObject = RegisterGroupTest(#TestObject, [](int argc, char **argv) {              \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    });
#define QTEST_GUILESS_MAIN(TestObject) QTEST_MAIN(TestObject)
