#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

class QTextStream;

// The command line, read before the application object exists so that --help, --version,
// a mistyped option and a calculation (--reliability with --length or --target) are
// answered without a display. Qt's own options (-platform, -style, -geometry and the rest,
// with one dash or two) are known here and left to Qt.
class CommandLine
{
public:
    explicit CommandLine(const QStringList& arguments);
    CommandLine(int argc, char** argv);

    // The exit status once help, the version, a calculation's result or an error has been
    // printed; nothing when the program should start.
    std::optional<int> answer(QTextStream& out, QTextStream& err) const;
    // Answers on standard output and standard error; an answer that cannot be written is
    // said in one line on standard error and fails the run.
    std::optional<int> answer() const;

    // Whether -platform names the windowing system, so no display needs to be set.
    bool choosesPlatform() const;

private:
    QString firstUnknownOption() const;
    int usageError(QTextStream& err, const QString& problem) const;
    std::optional<int> calculation(QTextStream& out, QTextStream& err) const;

    QStringList m_arguments;
    QString m_programName;
    QCommandLineParser m_parser;
    bool m_parsed = false;
};
