/* Preloaded into a program under measurement: after the first image the program puts into
 * one of its mapped windows has reached the X server, it writes the time since
 * $FIRSTFRAME_T0_NS (CLOCK_MONOTONIC, taken just before the exec) and its peak resident
 * memory to $FIRSTFRAME_REPORT, and ends the process. The xcb types are declared here so that
 * no extension's development files are needed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct xcb_connection_t xcb_connection_t;
/* It has the same single unsigned int member as xcb's request cookie, so the values returned by
   the real functions pass through the hooks unchanged. */
typedef struct
{
    unsigned int sequence;
} cookie_t;

enum
{
    kMaxWindows = 64
};
/* Window ids passed to either map hook, in call order. Nothing removes an id, and ids past the
   64th are dropped, so drawing into those windows never ends the run. */
static uint32_t g_mapped[kMaxWindows];
static int g_mappedCount;

/* RTLD_NEXT finds the definition in a library loaded after this one; if there is none, the library
   is opened by name. When both fail, the process exits with status 3, since the hook would have
   nothing to forward to. */
static void* xcbSymbol(const char* library, const char* name)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        void* handle = dlopen(library, RTLD_LAZY);
        found = handle ? dlsym(handle, name) : NULL;
    }
    if (!found) {
        fprintf(stderr, "firstframe: no %s\n", name);
        _exit(3);
    }
    return found;
}

static void remember(uint32_t window)
{
    if (g_mappedCount < kMaxWindows)
        g_mapped[g_mappedCount++] = window;
}

static int isMapped(uint32_t drawable)
{
    for (int i = 0; i < g_mappedCount; ++i)
        if (g_mapped[i] == drawable)
            return 1;
    return 0;
}

/* Parses the VmHWM line of /proc/self/status, the peak resident set in KiB, and returns -1 when
   the file cannot be opened or has no such line. */
static long peakKiB(void)
{
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (status && fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0)
            kib = strtol(line + 6, NULL, 10);
    if (status)
        fclose(status);
    return kib;
}

/* The frame is on screen once the server has answered a request sent after it. */
static void finish(xcb_connection_t* c)
{
    int (*flush)(xcb_connection_t*) = xcbSymbol("libxcb.so.1", "xcb_flush");
    cookie_t (*focus)(xcb_connection_t*) = xcbSymbol("libxcb.so.1", "xcb_get_input_focus");
    void* (*focusReply)(xcb_connection_t*, cookie_t, void**)
        = xcbSymbol("libxcb.so.1", "xcb_get_input_focus_reply");
    /* The flush sends the image request still in xcb's buffer, and the focus query follows it.
       Waiting for the query's reply means the server has handled the image first; the reply itself
       is only freed. */
    flush(c);
    free(focusReply(c, focus(c), NULL));

    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* t0 = getenv("FIRSTFRAME_T0_NS");
    /* Example: a T0 of 5000000000 and a clock reading of 5 s plus 250000000 ns give 250000000, a
       quarter second. */
    const long long elapsed
        = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - (t0 ? atoll(t0) : 0);
    const char* path = getenv("FIRSTFRAME_REPORT");
    /* Without $FIRSTFRAME_REPORT the line goes to stderr. With it, the line is appended, so
       several runs collect in one file. */
    FILE* report = path ? fopen(path, "a") : stderr;
    if (report) {
        fprintf(report, "%lld %ld\n", t0 ? elapsed : -1LL, peakKiB());
        fclose(report);
    }
    /* _exit ends the process at once, skipping atexit handlers and the program's own teardown, so
       the measured run stops at its first frame. */
    _exit(0);
}

cookie_t xcb_map_window(xcb_connection_t* c, uint32_t window)
{
    /* The real function is looked up on the first call and kept for later calls. */
    static cookie_t (*real)(xcb_connection_t*, uint32_t);
    if (!real)
        real = xcbSymbol("libxcb.so.1", "xcb_map_window");
    remember(window);
    return real(c, window);
}

cookie_t xcb_map_window_checked(xcb_connection_t* c, uint32_t window)
{
    static cookie_t (*real)(xcb_connection_t*, uint32_t);
    if (!real)
        real = xcbSymbol("libxcb.so.1", "xcb_map_window_checked");
    remember(window);
    return real(c, window);
}

cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable, uint32_t gc,
    uint16_t width, uint16_t height, int16_t x, int16_t y, uint8_t leftPad, uint8_t depth,
    uint32_t length, const uint8_t* data)
{
    static cookie_t (*real)(xcb_connection_t*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t,
        int16_t, int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);
    if (!real)
        real = xcbSymbol("libxcb.so.1", "xcb_put_image");
    /* The real call comes first, so the image request is queued before finish flushes it and
       waits. */
    cookie_t cookie
        = real(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
    /* Only drawing into a recorded window counts; images put into pixmaps or unrecorded windows
       just pass through. */
    if (isMapped(drawable))
        finish(c);
    return cookie;
}

cookie_t xcb_copy_area(xcb_connection_t* c, uint32_t source, uint32_t drawable, uint32_t gc,
    int16_t sourceX, int16_t sourceY, int16_t x, int16_t y, uint16_t width, uint16_t height)
{
    static cookie_t (*real)(xcb_connection_t*, uint32_t, uint32_t, uint32_t, int16_t, int16_t,
        int16_t, int16_t, uint16_t, uint16_t);
    if (!real)
        real = xcbSymbol("libxcb.so.1", "xcb_copy_area");
    cookie_t cookie = real(c, source, drawable, gc, sourceX, sourceY, x, y, width, height);
    if (isMapped(drawable))
        finish(c);
    return cookie;
}

cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
    uint16_t totalHeight, uint16_t sourceX, uint16_t sourceY, uint16_t sourceWidth,
    uint16_t sourceHeight, int16_t x, int16_t y, uint8_t depth, uint8_t format, uint8_t sendEvent,
    uint32_t segment, uint32_t offset)
{
    static cookie_t (*real)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t,
        uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
        uint32_t);
    if (!real)
        real = xcbSymbol("libxcb-shm.so.0", "xcb_shm_put_image");
    cookie_t cookie = real(c, drawable, gc, totalWidth, totalHeight, sourceX, sourceY, sourceWidth,
        sourceHeight, x, y, depth, format, sendEvent, segment, offset);
    if (isMapped(drawable))
        finish(c);
    return cookie;
}
