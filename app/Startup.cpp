#include "Startup.h"

#include "AboutWnd.h"
#include "ApplicationIcon.h"
#include "FileTypes.h"
#include "Guarded.h"
#include "LeanStyle.h"
#include "Menu.h"
#include "ProductTexts.h"
#include "ProductVersion.h"
#include "Quendle.h"
#include "StartupFile.h"
#include "Translations.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<Quendle> g_app;

} // namespace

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
    // Named first, so that an error report even from building the object carries the name.
    QCoreApplication::setApplicationName(kProductName);
    g_app = std::make_unique<Quendle>(argc, argv);
    // Before any text is made: the menus and windows take theirs as they are built.
    installTranslations();
    const QString shortVersion = QString::fromLatin1(product::kShortVersion);
    g_app->setVersionData({.MajorVersion = product::kMajorVersion,
        .MinorVersion = product::kMinorVersion,
        .BugVersion = product::kBugVersion,
        .NonReleaseVersion = 0,
        .StageCode = 3,
        .LongVersion = kProductName + u' ' + shortVersion + u' ' + creditLine(),
        .ShortVersion = shortVersion,
        .PackageInfo = kProductName});
    QApplication::setStyle(new tk::LeanStyle);
    setApplicationIcon();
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

void OpenStartupFile(const QString& path)
{
    new StartupFile(path, g_app.get());
}

void EndAppInstance()
{
    // Windows hold pictures, which must go before the application object does.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows << widget;
    qDeleteAll(windows);
    g_app.reset();
}

int Main(int& argc, char** argv, const QString& file)
{
    int status = 1;
    try {
        EarlyStartup(argc, argv);
        if (!file.isEmpty())
            OpenStartupFile(file);
        QTimer::singleShot(0, g_app.get(), [] { tk::guarded(LateStartup); });
        status = g_app->exec();
    } catch (...) {
        tk::reportUnhandled(tk::describe(std::current_exception()));
        status = 1;
    }
    EndAppInstance();
    return status;
}
