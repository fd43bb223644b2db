#include "CommandLine.h"
#include "Startup.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_qtMessages = nullptr;

const char* orNone(const char* value)
{
    return value && *value ? value : "none";
}

// Until a platform plugin has come up, Qt's complaints about the display are ours to say, in
// one line: a display that is named but cannot be reached makes Qt abort with a page of advice.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QGuiApplication::platformName().isEmpty()) {
        if (type == QtFatalMsg) {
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
    if (const auto status = commandLine.answer())
        return *status;
    // Without a display Qt aborts with a page of advice; one line says it better.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !commandLine.choosesPlatform() && !std::getenv("DISPLAY")
        && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Quendle needs a graphical display, and none is set (DISPLAY).\n");
        return 2;
    }
    g_qtMessages = qInstallMessageHandler(startupMessages);
    return Main(argc, argv);
}
