// One program for a group of test classes, for the browser, where linking
// each test program would take minutes: the page passes the class's name as
// the first argument, and QtTest prints its Totals line as it would alone.

#include <QTest>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QCoreApplication>
#endif

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "tests/web/test_group.h"

namespace {

std::map<std::string, GroupTestRun> &Tests()
{
    static std::map<std::string, GroupTestRun> tests;
    return tests;
}

}  // namespace

bool RegisterGroupTest(const char *name, GroupTestRun run)
{
    Tests()[name] = run;
    return true;
}

int main(int argc, char **argv)
{
    const auto test = argc > 1 ? Tests().find(argv[1]) : Tests().end();
    if (test == Tests().end()) {
        std::printf("Totals: 0 passed, 1 failed, 0 skipped: no test class named %s; this group has:",
                    argc > 1 ? argv[1] : "(none)");
        for (const auto &[name, run] : Tests())
            std::printf(" %s", name.c_str());
        std::printf("\n");
        return 1;
    }
    // As QTEST_MAIN makes it: one application for the class, at 96 dpi.
#ifdef QT_WIDGETS_LIB
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
#else
    QCoreApplication application(argc, argv);
#endif
    argv[1] = argv[0];
    return test->second(argc - 1, argv + 1);
}
