#include "CommandLine.h"
#include "Startup.h"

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

const char* orNone(const char* value)
{
    return value && *value ? value : "none";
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
            std::fprintf(stderr,
                "Quendle could not open the display it was given (DISPLAY: %s, WAYLAND_DISPLAY: "
                "%s).\n",
                orNone(std::getenv("DISPLAY")), orNone(std::getenv("WAYLAND_DISPLAY")));
            std::_Exit(2);
        }
        if (context.category && QByteArrayView(context.category).startsWith("qt.qpa."))
            return;
    }
    g_qtMessages(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine commandLine(argc, argv);
    std::optional<int> answered;
    if (commandLine.readsData()) {
        // No window, but the modules that read spreadsheets are found beside the program,
        // which Qt knows from its application object.
        const QCoreApplication application(argc, argv);
        answered = commandLine.answer();
    } else {
        answered = commandLine.answer();
    }
    if (answered)
        return *answered;
    // Without a display Qt aborts with a page of advice; one line says it better.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !commandLine.choosesPlatform() && !std::getenv("DISPLAY")
        && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Quendle needs a graphical display, and none is set (DISPLAY).\n");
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
