#include "Startup.h"

#include "AboutWnd.h"
#include "ControlWnd.h"
#include "FileTypes.h"
#include "Guarded.h"
#include "Menu.h"
#include "Pictures.h"
#include "Quendle.h"
#include "Qwindow.h"
#include "WindowRegistry.h"

#include <QDir>
#include <QIcon>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<Quendle> g_app;

} // namespace

void registerWindowClasses()
{
    tk::registerWindowClass(ControlWnd::kClassName, [] { return new class ControlWnd; });
    tk::registerWindowClass(AboutWnd::kClassName, [] { return new class AboutWnd; });
    tk::registerWindowClass(Qwindow::kClassName, [] { return new class Qwindow; });
}

void EarlyStartup(int& argc, char** argv)
{
    // Qt 6 always scales for high-DPI screens; fractional factors pass through unrounded.
    // This must come before the application object exists.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    InitFileTypes();
    NewAppInstance(argc, argv);
    ApplicationAddMenuHandlers();
}

void InitFileTypes()
{
    FileTypes::Initialize();
}

void NewAppInstance(int& argc, char** argv)
{
    g_app = std::make_unique<Quendle>(argc, argv);
    g_app->setVersionData({.MajorVersion = 3,
        .MinorVersion = 0,
        .BugVersion = 0,
        .NonReleaseVersion = 0,
        .StageCode = 3,
        .LongVersion = QStringLiteral("Quendle 3.0 \u00A9 2025\u20132026 The Quendle developers"),
        .ShortVersion = QStringLiteral("3.0"),
        .PackageInfo = QStringLiteral("Quendle")});
    g_app->setApplicationName(QStringLiteral("Quendle"));
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(
            QDir(tk::resourceFolder()).filePath(QStringLiteral("quendle-%1.png").arg(size)));
    g_app->setWindowIcon(icon);
    // Qt counts a hidden window as closed, and the About window is hidden for most of the
    // run: quitting is left to the calculator window's close and to Quit.
    g_app->setQuitOnLastWindowClosed(false);
    tk::setApplicationMenuBar(Menu());
}

void ApplicationAddMenuHandlers()
{
    // The application object handles no menu command.
}

void LateStartup()
{
    MakeDefaultView();
}

void MakeDefaultView()
{
    AboutWnd();
}

void EndAppInstance()
{
    g_app.reset();
}

int Main(int& argc, char** argv)
{
    registerWindowClasses();
    int status = 1;
    try {
        EarlyStartup(argc, argv);
        QTimer::singleShot(0, g_app.get(), [] { tk::guarded(LateStartup); });
        status = g_app->exec();
    } catch (...) {
        tk::reportUnhandled(tk::describe(std::current_exception()));
        status = 1;
    }
    EndAppInstance();
    return status;
}
