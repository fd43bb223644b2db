#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <optional>

class QTextStream;

// The command line, read before the application object exists so that --help, --version,
// a mistyped option, a calculation (--reliability with --length or --target) and the
// reliability of item scores (--data) are answered without a display. Qt's own options (-platform,
// -style, -geometry and the rest, with one dash or two) are known here and left to Qt.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    explicit CommandLine(const QStringList& arguments);
    CommandLine(int argc, char** argv);

    // The exit status once help, the version, a calculation's result or an error has been
    // printed; nothing when the program should start.
    std::optional<int> answer(QTextStream& out, QTextStream& err) const;
    // Answers on standard output and standard error; an answer that cannot be written is
    // said in one line on standard error and fails the run.
    std::optional<int> answer() const;
    // Whether answer() prints something (help, the version, a result, an error) rather than
    // leave the run to the windows.
    bool answers() const;

    // Whether the run reads item scores (--data): it answers without the windows, but the
    // readers' modules are found beside the program, which takes an application object.
    bool readsData() const { return m_readsData; }

    // The file named to open in the data window once the program is up, or empty.
    QString fileToOpen() const;

    // Whether -platform names the windowing system, so no display needs to be set.
    bool choosesPlatform() const;

    // A problem as the program says it on standard error, after its name.
    static QString problemLine(const QString& programName, const QString& problem);

private:
    QString firstUnknownOption() const;
    // Whether a calculation or item scores are asked for (--data, -r, -k, -t, -n).
    bool printsResult() const;
    int usageError(QTextStream& err, const QString& problem) const;
    std::optional<int> calculation(QTextStream& out, QTextStream& err) const;
    int data(QTextStream& out, QTextStream& err) const;

    QStringList m_arguments;
    QString m_programName;
    QCommandLineParser m_parser;
    bool m_parsed = false;
    bool m_readsData = false;
};
