#include "CommandLine.h"
#include "ProductTexts.h"
#include "Startup.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QtMessageHandler g_qtMessages = nullptr;

QString orNone(const char* value)
{
    //: Stands for a display variable that is not set.
    return value && *value ? QString::fromLocal8Bit(value)
                           : QCoreApplication::translate("Startup", "none");
}

#ifdef Q_OS_UNIX
// While the platform plugin comes up, standard error goes to a scratch file: the libraries of
// each plugin that Qt tries (wayland, then xcb) write their own complaints there, past Qt's
// message handler. Once a platform is up they are passed on; when none comes up, the one line
// below says it all.
int g_standardError = -1;
std::FILE* g_heldErrors = nullptr;

void holdStandardError()
{
    g_heldErrors = std::tmpfile();
    if (!g_heldErrors)
        return;
    std::fflush(stderr);
    g_standardError = dup(STDERR_FILENO);
    if (g_standardError < 0 || dup2(fileno(g_heldErrors), STDERR_FILENO) < 0) {
        std::fclose(g_heldErrors);
        g_heldErrors = nullptr;
    }
}

// Standard error back where it was; what was held is written there when passOn is set.
void restoreStandardError(bool passOn)
{
    if (!g_heldErrors)
        return;
    std::fflush(stderr);
    dup2(g_standardError, STDERR_FILENO);
    close(g_standardError);
    if (passOn) {
        std::rewind(g_heldErrors);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, g_heldErrors)) > 0;)
            std::fwrite(buffer, 1, read, stderr);
    }
    std::fclose(g_heldErrors);
    g_heldErrors = nullptr;
}
#else
void holdStandardError() { }
void restoreStandardError(bool) { }
#endif

void passOnHeldErrors()
{
    restoreStandardError(true);
}

// Until a platform plugin has come up, Qt's complaints about the display are ours to say, in
// one line: a display that is named but cannot be reached makes Qt abort with a page of advice.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QGuiApplication::platformName().isEmpty()) {
        if (type == QtFatalMsg) {
            restoreStandardError(false);
            // The application object is being made; the translation is not installed yet.
            if (QCoreApplication::instance())
                installTranslations();
            //: %1 is the program's name, %2 and %3 the values of the display variables.
            const QString said = QCoreApplication::translate("Startup",
                "%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).")
                                     .arg(kProductName, orNone(std::getenv("DISPLAY")),
                                         orNone(std::getenv("WAYLAND_DISPLAY")));
            std::fprintf(stderr, "%s\n", qPrintable(said));
            std::_Exit(2);
        }
        if (context.category && QByteArrayView(context.category).startsWith("qt.qpa."))
            return;
    }
    g_qtMessages(type, context, text);
}

// An application object for what is said before the windows, with the person's translation
// installed where there is one.
void makeApplication(std::optional<QCoreApplication>& application, int& argc, char** argv)
{
    application.emplace(argc, argv);
    installTranslations();
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine commandLine(argc, argv);
    {
        // No window, but the modules that read spreadsheets are found beside the program,
        // which Qt knows from its application object; a translation, too, is installed into
        // one. English needs none.
        std::optional<QCoreApplication> application;
        if (commandLine.readsData() || (commandLine.answers() && translationWanted()))
            makeApplication(application, argc, argv);
        if (const std::optional<int> answered = commandLine.answer())
            return *answered;
    }
    // Without a display Qt aborts with a page of advice; one line says it better.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !commandLine.choosesPlatform() && !std::getenv("DISPLAY")
        && !std::getenv("WAYLAND_DISPLAY")) {
        std::optional<QCoreApplication> application;
        if (translationWanted())
            makeApplication(application, argc, argv);
        //: %1 is the program's name; DISPLAY is the name of the variable.
        const QString said = QCoreApplication::translate(
            "Startup", "%1 needs a graphical display, and none is set (DISPLAY).")
                                 .arg(kProductName);
        std::fprintf(stderr, "%s\n", qPrintable(said));
        return 2;
    }
    g_qtMessages = qInstallMessageHandler(startupMessages);
    // Whoever asks Qt for its account of the plugins gets all of it.
    if (!qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS"))
        holdStandardError();
    // The application object runs its start-up routines once its platform is up; should
    // start-up end before that, whatever was held is passed on at the end.
    qAddPreRoutine(passOnHeldErrors);
    std::atexit(passOnHeldErrors);
    const int status = Main(argc, argv, commandLine.fileToOpen());
    passOnHeldErrors();
    return status;
}
