#pragma once

#include "Startup.h"

#include <QtTest>

// A test's main that runs the program's real start-up, short of its event loop, so App() is
// the program's own object, and ends it as the program does.
#define QUENDLE_STARTUP_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        EarlyStartup(argc, argv);                                                                  \
        int status = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            status = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        EndAppInstance();                                                                          \
        return status;                                                                             \
    }
