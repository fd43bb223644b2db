#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// What a test process writes to standard error, read as whoever started the program would
// read it: the test binary runs the current test function (and data row) again in a process of
// its own, where inChild() is true, and the parent reads that process's standard error.
namespace childrun {

inline const char* const kVariable = "QUENDLE_TEST_CHILD";

inline bool inChild()
{
    return qEnvironmentVariableIsSet(kVariable);
}

struct Result
{
    int status = -1;
    QString output;
    QString standardError;
};

inline Result runCurrentTest()
{
    QString selector = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        selector += u':' + QString::fromLatin1(QTest::currentDataTag());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kVariable), QStringLiteral("1"));
    // Where none is set, Qt says so on standard error before any test runs.
    QTemporaryDir runtime;
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {selector});
    Result result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("(no end within a minute)");
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace childrun
