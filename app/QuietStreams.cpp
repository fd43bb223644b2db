#include "QuietStreams.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The descriptor calls by one name on every platform (no macros: a unity build shares them).
#ifdef _WIN32
constexpr const char* kQuietNowhere = "NUL";
int quietDuplicate(int descriptor)
{
    return _dup(descriptor);
}
void quietRedirect(int from, int to)
{
    _dup2(from, to);
}
void quietClose(int descriptor)
{
    _close(descriptor);
}
int quietDescriptor(std::FILE* stream)
{
    return _fileno(stream);
}
#else
constexpr const char* kQuietNowhere = "/dev/null";
int quietDuplicate(int descriptor)
{
    return dup(descriptor);
}
void quietRedirect(int from, int to)
{
    dup2(from, to);
}
void quietClose(int descriptor)
{
    close(descriptor);
}
int quietDescriptor(std::FILE* stream)
{
    return fileno(stream);
}
#endif

// The C++ standard streams write through these (synchronised with stdio, as by default), so
// flushing stdio flushes them; <iostream> is not included, as its static object would set up
// libstdc++'s streams at every start.
void flushAll()
{
    std::fflush(stdout);
    std::fflush(stderr);
}

} // namespace

QuietStreams::QuietStreams()
{
    flushAll();
    std::FILE* nowhere = std::fopen(kQuietNowhere, "w");
    if (!nowhere)
        return;
    m_output = quietDuplicate(quietDescriptor(stdout));
    m_errors = quietDuplicate(quietDescriptor(stderr));
    quietRedirect(quietDescriptor(nowhere), quietDescriptor(stdout));
    quietRedirect(quietDescriptor(nowhere), quietDescriptor(stderr));
    std::fclose(nowhere);
}

QuietStreams::~QuietStreams()
{
    flushAll();
    if (m_output >= 0) {
        quietRedirect(m_output, quietDescriptor(stdout));
        quietClose(m_output);
    }
    if (m_errors >= 0) {
        quietRedirect(m_errors, quietDescriptor(stderr));
        quietClose(m_errors);
    }
}
