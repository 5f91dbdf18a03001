#include "window/program.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "services/fatal.h"
#include "window/font_configuration_reader.h"
#include "window/loaded_windows.h"
#include "window/message_box.h"
#include "window/running_mark.h"
#include "window/widgets/device_grid.h"
#include "window/widgets/layout_window.h"

namespace {

Handler g_endRoutine = nullptr;
std::unique_ptr<QApplication> g_application;

// Until the toolkit has found a display, its complaints are replaced by one
// plain line: a child's program should not greet anyone with a stack dump.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    const char *display = std::getenv("DISPLAY");
    std::fprintf(stderr, "zorvik: cannot start: no graphical display could be opened (%s%s)\n",
                 display ? "DISPLAY=" : "DISPLAY is not set", display ? display : "");
    std::fflush(stderr);
    std::_Exit(1);
}

// Screen readers announce the program's windows as windows (frames), not as
// the anonymous panels a plain top-level widget would be.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("LayoutWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// The system's Simplified Chinese faces, in the order they are asked for a
// character the embedded cut lacks (whatever a child types into a box):
// without them the toolkit would take the first face that has the character,
// on Windows often a Japanese or Traditional Chinese one.
QStringList systemHanFamilies()
{
#ifdef _WIN32
    return {QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")};
#else
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
#endif
}

void applyProgramLook(QApplication &application)
{
    QApplication::setStyle(new DeviceGridStyle);
    // Latin text from DejaVu, Han characters from a Simplified Chinese face,
    // whatever the locale; pixel sizes keep the layout's sizes on every desktop.
    // The program's own texts come from a small embedded cut of WenQuanYi
    // Micro Hei, so the system's Chinese font is mapped only for text a child
    // types that the cut lacks.
    QFontDatabase::addApplicationFont(QStringLiteral(":/ui_font.ttf"));
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Zorvik UI Hei")} + systemHanFamilies());
    font.setPixelSize(12);
    application.setFont(font);
}

}  // namespace

void StartWindowLayer()
{
    if (QApplication::instance())
        return;
    // The program takes no command line: the toolkit sees only its name.
    static int argc = 1;
    static char name[] = "zorvik";
    static char *argv[] = {name, nullptr};
    // The fonts' configuration is read meanwhile, on the other core.
    FontConfigurationReader fontConfiguration;
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    g_application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    fontConfiguration.finish();
    applyProgramLook(*g_application);
    QAccessible::installFactory(windowAccessible);
    InstallFatalMessageShower(ShowFatalErrorBox);
}

void RegisterEndRoutine(Handler endRoutine)
{
    g_endRoutine = endRoutine;
}

void LoadStartupWindow(const WindowLayout &layout)
{
    LayoutWindow *window = BuildWindow(layout);
    window->setAttribute(Qt::WA_DeleteOnClose);
#ifdef __EMSCRIPTEN__
    // The page is the window's frame: the window fills the page's canvas,
    // which has its size, with no title bar of its own.
    window->setWindowFlag(Qt::FramelessWindowHint);
#endif
    window->centreOnScreen();
    window->show();
}

void RunMessageLoop()
{
#ifdef __EMSCRIPTEN__
    // In a page the browser runs the message loop and exec() never returns:
    // the program ends when its last window closes. The end routine runs,
    // and the runtime stops, so nothing of the program runs on; the page
    // then says that Zorvik has ended.
    QObject::connect(g_application.get(), &QGuiApplication::lastWindowClosed, [] {
        if (Handler routine = std::exchange(g_endRoutine, nullptr))
            routine();
        emscripten_force_exit(0);
    });
#endif
    QApplication::exec();
}

int RunProgram(int (*startRoutine)())
{
    MarkProgramRunning();
    const int code = startRoutine();
    if (Handler routine = std::exchange(g_endRoutine, nullptr))
        routine();
    g_application.reset();
    return code;
}
