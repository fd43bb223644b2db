#pragma once

#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstring>

// Results must not depend on the C library's locale: German and French have a comma as its
// decimal point, Turkish its own i and I (tools/deps test generates these locales). A suite
// runs whole under each, and fails when one cannot be put in force, since a missing locale
// would leave the one before and pass unseen.
inline constexpr const char* kTestLocales[]
    = {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"};

// Whether the locale in force has a comma as its decimal point, as those named say it does.
inline bool commaLocaleInForce()
{
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* comma : {"de_DE", "fr_FR", "tr_TR"}) {
        if (std::strncmp(name, comma, std::strlen(comma)) == 0)
            return true;
    }
    return false;
}

inline int runUnderEachLocale(QObject* test, int argc, char** argv)
{
    int status = 0;
    for (const char* locale : kTestLocales) {
        const char* inForce = std::setlocale(LC_ALL, locale);
        if (!inForce || std::strcmp(inForce, locale) != 0) {
            std::fprintf(stderr, "FAIL: the locale %s cannot be put in force\n", locale);
            status = 1;
            continue;
        }
        if (commaLocaleInForce() != (std::strcmp(std::localeconv()->decimal_point, ",") == 0)) {
            std::fprintf(stderr, "FAIL: the locale %s has the decimal point '%s'\n", locale,
                std::localeconv()->decimal_point);
            status = 1;
            continue;
        }
        std::printf("Under the locale %s\n", locale);
        std::fflush(stdout);
        status |= QTest::qExec(test, argc, argv);
    }
    std::setlocale(LC_ALL, "C");
    return status;
}
