#include "Startup.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Without a display Qt aborts with a page of advice; one line says it better.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Quendle needs a graphical display, and none is set (DISPLAY).\n");
        return 2;
    }
    return Main(argc, argv);
}
