#pragma once

// Included before every test file of a browser test group (-include): each
// test's QTEST_MAIN registers its class instead of defining main(), so that
// one program holds the group and links once. group_main.cpp runs the class
// a page names.
#include <QtTest>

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
