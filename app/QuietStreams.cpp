#include "QuietStreams.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
constexpr const char* kNowhere = "NUL";
#else
#include <unistd.h>
constexpr const char* kNowhere = "/dev/null";
#endif

QuietStreams::QuietStreams()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* nowhere = std::fopen(kNowhere, "w");
    if (!nowhere)
        return;
    m_output = dup(fileno(stdout));
    m_errors = dup(fileno(stderr));
    dup2(fileno(nowhere), fileno(stdout));
    dup2(fileno(nowhere), fileno(stderr));
    std::fclose(nowhere);
}

QuietStreams::~QuietStreams()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    if (m_output >= 0) {
        dup2(m_output, fileno(stdout));
        close(m_output);
    }
    if (m_errors >= 0) {
        dup2(m_errors, fileno(stderr));
        close(m_errors);
    }
}
