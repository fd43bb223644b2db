#include "CommandLine.h"

#include "ProductTexts.h"
#include "ProductVersion.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Options that Qt's application classes and its X11 platform read from the command line.
struct QtOption
{
    const char* name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
};

const QStringList kHelpNames = {QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersionNames = {QStringLiteral("v"), QStringLiteral("version")};

QStringList toStringList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The option's name as the parser reports it: no leading dashes, no "=value".
QString optionName(const QString& argument)
{
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.section(QLatin1Char('='), 0, 0);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_arguments(arguments)
    , m_programName(arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName())
{
    if (m_programName.isEmpty())
        m_programName = QStringLiteral("quendle");
    // Qt's options have one dash and long names: -platform is not -p -l -a ...
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(QCommandLineOption(kHelpNames));
    m_parser.addOption(QCommandLineOption(kVersionNames));
    for (const QtOption& option : kQtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name));
        if (option.takesValue)
            qtOption.setValueName(QStringLiteral("value"));
        m_parser.addOption(qtOption);
    }
    m_parsed = m_parser.parse(m_arguments);
}

CommandLine::CommandLine(int argc, char** argv)
    : CommandLine(toStringList(argc, argv))
{ }

std::optional<int> CommandLine::answer(QTextStream& out, QTextStream& err) const
{
    const auto fail = [&](const QString& problem) {
        err << m_programName << ": " << problem << '\n'
            << "Try '" << m_programName << " --help' for more information.\n";
        err.flush();
        return 2;
    };
    if (!m_parsed) {
        const QString unknown = firstUnknownOption();
        return fail(unknown.isEmpty() ? m_parser.errorText()
                                      : QStringLiteral("unknown option '%1'").arg(unknown));
    }
    if (!m_parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("unexpected argument '%1'").arg(m_parser.positionalArguments().first()));
    if (m_parser.isSet(kHelpNames.first())) {
        out << "Usage: " << m_programName << " [options]\n"
            << "Estimates the reliability of a lengthened or shortened test, or the change in\n"
            << "length a wanted reliability needs, with the Spearman-Brown formula.\n"
            << '\n'
            << "Options:\n"
            << "  -h, --help     Show this help and exit.\n"
            << "  -v, --version  Show the version and exit.\n"
            << '\n'
            << "Qt's own options, such as -platform, -style and -geometry, are accepted too.\n";
        out.flush();
        return 0;
    }
    if (m_parser.isSet(kVersionNames.first())) {
        out << kProductName << ' ' << product::kVersion << '\n';
        out.flush();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::answer() const
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return answer(out, err);
}

bool CommandLine::choosesPlatform() const
{
    return m_parsed && m_parser.isSet(QStringLiteral("platform"));
}

QString CommandLine::firstUnknownOption() const
{
    const QStringList unknown = m_parser.unknownOptionNames();
    if (unknown.isEmpty())
        return {};
    // Name it as it was typed, dashes and all.
    for (const QString& argument : m_arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(QLatin1Char('-')) && optionName(argument) == unknown.first())
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return unknown.first();
}
