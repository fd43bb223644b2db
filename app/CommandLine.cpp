#include "CommandLine.h"

#include "AnswerKey.h"

#include "CalcTexts.h"
#include "DataCommand.h"
#include "LengthPlanner.h"
#include "NumberText.h"
#include "ProductTexts.h"
#include "ProductVersion.h"
#include "ScoreLists.h"
#include "SpearmanBrown.h"
#include "WholeItems.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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
// The calculation's three numbers, as the calculator's three fields, and the test's items.
const QStringList kReliabilityNames = {QStringLiteral("r"), QStringLiteral("reliability")};
const QStringList kLengthNames = {QStringLiteral("k"), QStringLiteral("length")};
const QStringList kTargetNames = {QStringLiteral("t"), QStringLiteral("target")};
const QStringList kItemsNames = {QStringLiteral("n"), QStringLiteral("items")};
// The reliability of item scores in a file; with it, --items and --reverse take item names,
// --target plans the items needed, and --json chooses the output.
const QStringList kCalculationNames[]
    = {kReliabilityNames, kLengthNames, kTargetNames, kItemsNames};
const QString kDataName = QStringLiteral("data");
const QString kJsonName = QStringLiteral("json");
const QString kReverseName = QStringLiteral("reverse");
// Numbers that mean a missing answer, and the items' scale for reversal.
const QString kMissingName = QStringLiteral("missing");
const QString kScaleName = QStringLiteral("scale");

const QString kSheetName = QStringLiteral("sheet");
// A key of right answers: the answers are scored right or wrong as they are read.
const QString kKeyName = QStringLiteral("key");

// A whole number of items from 1 to kMaxItems, written with digits only.
std::optional<long> wholeItems(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const long items = text.toLong(&ok);
    if (!ok || items < 1 || items > kMaxItems)
        return std::nullopt;
    return items;
}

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

// Whether --data is among the options (before a "--"). Qt's -reverse takes no value, but
// --data's --reverse takes item names; the program's windows never start with --data.
bool asksForData(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(QLatin1Char('-')) && optionName(argument) == kDataName)
            return true;
    }
    return false;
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
    for (const QStringList& names : {kReliabilityNames, kLengthNames, kTargetNames, kItemsNames})
        m_parser.addOption(QCommandLineOption(names, QString(), QStringLiteral("value")));
    m_readsData = asksForData(m_arguments);
    m_parser.addOption(QCommandLineOption(kDataName, QString(), QStringLiteral("file")));
    m_parser.addOption(QCommandLineOption(kJsonName));
    m_parser.addOption(QCommandLineOption(kMissingName, QString(), QStringLiteral("codes")));
    m_parser.addOption(QCommandLineOption(kScaleName, QString(), QStringLiteral("range")));
    m_parser.addOption(QCommandLineOption(kSheetName, QString(), QStringLiteral("sheet")));
    m_parser.addOption(QCommandLineOption(kKeyName, QString(), QStringLiteral("file")));
    if (m_readsData)
        m_parser.addOption(QCommandLineOption(kReverseName, QString(), QStringLiteral("items")));
    for (const QtOption& option : kQtOptions) {
        if (m_readsData && kReverseName == QLatin1String(option.name))
            continue;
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
    if (!m_parsed) {
        const QString unknown = firstUnknownOption();
        if (!unknown.isEmpty())
            return usageError(err, tr("unknown option '%1'").arg(unknown));
        // Qt's parser words its complaint as it parses, and the command line was parsed before
        // any translation was installed: parsed again now, the complaint comes in the
        // person's language.
        return usageError(err, CommandLine(m_arguments).m_parser.errorText());
    }
    // One file to open; a second, or one beside an option that prints its answer, is too many.
    const QStringList positional = m_parser.positionalArguments();
    const bool answers = printsResult();
    if (positional.size() > 1 || (!positional.isEmpty() && answers))
        return usageError(err, tr("unexpected argument '%1'").arg(positional.at(answers ? 0 : 1)));
    if (m_parser.isSet(kHelpNames.first())) {
        const auto line = [&out](const QString& text) { out << text << '\n'; };
        //: %1 is the program's name as it was started; FILE as in the options below.
        line(tr("Usage: %1 [options] [FILE]").arg(m_programName));
        //: The help's opening paragraph: lines of at most 80 characters.
        line(tr("Estimates the reliability of a lengthened or shortened test, or the change in\n"
                "length a wanted reliability needs, with the Spearman-Brown formula. With -r and\n"
                "-k or -t it prints the answer; without them it opens the calculator window, and\n"
                "the item scores in FILE in the data window."));
        line(tr("Numbers take a point or a comma: .40, 0.40 and 0,40 are the same."));
        line(QString());
        line(tr("Options:"));
        // Each option's block as it prints: the option, its value's name and the examples keep
        // their columns, the words start in column 24.
        //: Keep the option, the example and the columns; translate the words.
        line(tr("  -r, --reliability R  The reliability of the test as it is.\n"
                "                         quendle -r .40 -k 2          prints .5714"));
        //: Keep the option, the example and the columns; translate the words.
        line(tr("  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2\n"
                "                       halves it. From 20 items to 60:\n"
                "                         quendle -r .40 -k 60/20      prints .6667"));
        //: Keep the option, the example and the columns; translate the words.
        line(tr("  -t, --target R       The reliability wanted; prints the change it needs.\n"
                "                         quendle -r .34 -t .51        prints 2.02"));
        //: Keep the option, the example and the columns; %1 is the most items the program takes.
        line(tr("  -n, --items N        With -t: the items of the test now (1 to %1);\n"
                "                       prints the fewest whole items that reach the target.\n"
                "                         quendle -r .70 -t .90 -n 20  prints 78")
                 .arg(kMaxItems));
        //: Keep the option, FILE, the file types and the columns; translate the words.
        line(tr("  --data FILE          Prints alpha with its interval, split halves and item\n"
                "                       statistics of the item scores in FILE (CSV, TSV, .xlsx,\n"
                "                       .ods, .xls, SPSS, Stata or SAS: a row for each person,\n"
                "                       a column an item)."));
        //: An option that goes with --data; keep the option and the columns.
        line(tr("    --items A,B,...    Only these items, in this order."));
        //: An option that goes with --data; keep the option and the columns.
        line(tr("    --reverse A,...    These items scored in reverse."));
        //: Goes with --items and --reverse; keep the examples and the columns.
        line(tr("                       A name may be a range, q1-q12 or \"q1 to q12\", or\n"
                "                       quoted as in CSV: '\"Frage 1, Schule\",q2'."));
        //: An option that goes with --data; keep the option and the columns.
        line(tr("    --target R         Also the items needed to reach R, with their range."));
        //: An option that goes with --data; keep the option, the example and the columns.
        line(tr("    --missing -9,99    These scores mean a missing answer."));
        //: An option that goes with --data; keep the option, the example and the columns.
        line(tr("    --scale 1-5        The items' lowest and highest score, for reversing."));
        //: An option that goes with --data; keep the option, FILE and the columns.
        line(tr("    --key FILE         Score the answers from a key: item and right answer, a\n"
                "                       row each; 1 right, 0 wrong, a blank missing."));
        //: An option that goes with --data; keep the option and the columns.
        line(tr("    --json             All of it as one JSON object, numbers unrounded."));
        //: An option that goes with --data; keep the option, NAME and N and the columns.
        line(tr("    --sheet NAME|N     Of a workbook, this sheet (else the first with scores)."));
        //: Keep the option and the columns.
        line(tr("  -h, --help           Show this help and exit."));
        //: Keep the option and the columns.
        line(tr("  -v, --version        Show the version and exit."));
        line(QString());
        line(tr("Qt's own options, such as -platform, -style and -geometry, are accepted too."));
        out.flush();
        return 0;
    }
    if (m_parser.isSet(kVersionNames.first())) {
        out << kProductName << ' ' << product::kVersion << '\n';
        out.flush();
        return 0;
    }
    if (m_parser.isSet(kDataName))
        return data(out, err);
    if (m_parser.isSet(kJsonName))
        return usageError(err, tr("--json goes with --data only"));
    for (const QString& name : {kMissingName, kScaleName, kSheetName, kKeyName}) {
        //: %1 is an option's name: missing, scale, sheet or key
        if (m_parser.isSet(name))
            return usageError(err, tr("--%1 goes with --data only").arg(name));
    }
    return calculation(out, err);
}

std::optional<int> CommandLine::answer() const
{
    std::optional<int> status;
    int writeError = 0;
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        errno = 0;
        status = answer(out, err);
        // The answer's last step is flushing what it wrote, so errno still says why.
        if (std::ferror(stdout))
            writeError = errno ? errno : EIO;
    }
    if (!status)
        return status;
    // An answer that did not reach its reader is no success (a full disk, a closed output):
    // say so as other command-line tools do. Closing, once the streams over it are gone,
    // shows a write that only fails then.
    errno = 0;
    if (std::fclose(stdout) != 0 && !writeError)
        writeError = errno ? errno : EIO;
    if (!writeError)
        return status;
    //: %1 is the program's name, %2 the system's reason.
    const QString said = tr("%1: write error: %2")
                             .arg(m_programName, QString::fromLocal8Bit(std::strerror(writeError)));
    std::fprintf(stderr, "%s\n", qPrintable(said));
    return *status == 0 ? 1 : *status;
}

QString CommandLine::problemLine(const QString& programName, const QString& problem)
{
    //: A problem as the program says it on the command line: %1 is the program's name, %2
    //: the problem.
    return tr("%1: %2").arg(programName, problem);
}

int CommandLine::usageError(QTextStream& err, const QString& problem) const
{
    //: %1 is the program's name as it was started.
    const QString hint = tr("Try '%1 --help' for more information.").arg(m_programName);
    err << problemLine(m_programName, problem) << '\n' << hint << '\n';
    err.flush();
    return 2;
}

// The calculator's Calculate, with the options for its fields: the same reading, rules and
// messages. A message goes to standard error with status 2.
std::optional<int> CommandLine::calculation(QTextStream& out, QTextStream& err) const
{
    const QString items = kItemsNames.last();
    const QString reliability = kReliabilityNames.last();
    const QString length = kLengthNames.last();
    const QString target = kTargetNames.last();
    if (!m_parser.isSet(reliability) && !m_parser.isSet(length) && !m_parser.isSet(target)
        && !m_parser.isSet(items))
        return std::nullopt;

    std::optional<long> itemCount;
    if (m_parser.isSet(items)) {
        if (!m_parser.isSet(target) || m_parser.isSet(length))
            return usageError(err, tr("--items goes with --target only"));
        itemCount = wholeItems(m_parser.value(items));
        if (!itemCount)
            return usageError(err,
                //: %1 is the most items the program takes, %2 the value given.
                tr("--items takes a whole number from 1 to %1, not '%2'")
                    .arg(kMaxItems)
                    .arg(m_parser.value(items)));
    }

    // A value on the command line is the whole argument; the fields read what they can of
    // what is typed, but a script's "1e-2" or "0.5abc" would be taken for another number.
    struct Value
    {
        QString name;
        NumberForm form;
        const char* refusal; // %1: the value given
    };
    for (const Value& value : {Value{reliability, NumberForm::Plain,
                                   QT_TRANSLATE_NOOP("CommandLine",
                                       "--reliability takes a number such as .40, not '%1'")},
             Value{length, NumberForm::Fraction,
                 QT_TRANSLATE_NOOP("CommandLine",
                     "--length takes a number or a fraction such as 2, .5 or 60/20, not '%1'")},
             Value{target, NumberForm::Plain,
                 QT_TRANSLATE_NOOP(
                     "CommandLine", "--target takes a number such as .90, not '%1'")}}) {
        const QString text = m_parser.value(value.name);
        if (m_parser.isSet(value.name) && !readWholeNumber(text.toStdString(), value.form))
            return usageError(err, tr(value.refusal).arg(text));
    }

    const std::string reliabilityText = m_parser.value(reliability).toStdString();
    const std::string targetText = m_parser.value(target).toStdString();
    const CalcOutcome outcome
        = calculate(reliabilityText, m_parser.value(length).toStdString(), targetText);
    if (outcome.message != CalcMessage::None) {
        err << CalcTexts::message(outcome.message) << '\n';
        err.flush();
        return 2;
    }
    if (itemCount) {
        const std::optional<long> needed = wholeItemsNeeded(
            textToNumber(reliabilityText), *itemCount, textToNumber(targetText), kMaxItems);
        if (!needed) {
            //: %1 is the most items the program takes.
            err << tr("More than %1 items would be needed.").arg(kMaxItems) << '\n';
            err.flush();
            return 2;
        }
        out << *needed << '\n';
    } else {
        out << QString::fromStdString(outcome.text) << '\n';
    }
    out.flush();
    return 0;
}

// --data and what goes with it: the options are checked here, the file by DataCommand.
int CommandLine::data(QTextStream& out, QTextStream& err) const
{
    for (const QStringList& names : {kReliabilityNames, kLengthNames}) {
        //: %1 is an option's name: reliability or length.
        if (m_parser.isSet(names.last()))
            return usageError(err, tr("--%1 does not go with --data").arg(names.last()));
    }
    DataRequest request;
    request.file = m_parser.value(kDataName);
    if (request.file.isEmpty())
        return usageError(err, tr("--data takes the file of item scores"));
    request.json = m_parser.isSet(kJsonName);
    request.sheet = m_parser.value(kSheetName);
    const QString items = kItemsNames.last();
    for (const auto& [option, list] :
        {std::pair{items, &request.items}, std::pair{kReverseName, &request.reversed}}) {
        // Each time the option is given, a list; a range is found in the file's columns.
        for (const QString& value : m_parser.values(option)) {
            QString fault;
            const std::optional<std::vector<ItemName>> given
                = ItemNames::split(option, value, &fault);
            if (!given)
                return usageError(err, fault);
            for (const ItemName& name : *given) {
                const auto same = [&](const ItemName& other) { return other.text == name.text; };
                if (std::any_of(list->begin(), list->end(), same))
                    //: %1 is an option's name: items or reverse; %2 an item's name.
                    return usageError(err, tr("--%1 names '%2' twice").arg(option, name.text));
                list->push_back(name);
            }
        }
    }
    for (const QString& value : m_parser.values(kMissingName)) {
        const std::optional<std::vector<double>> codes = ScoreLists::missingCodes(value);
        if (!codes || codes->empty())
            return usageError(err,
                tr("--missing takes numbers separated by commas such as -9,99, not '%1'")
                    .arg(value));
        request.missingCodes.insert(request.missingCodes.end(), codes->begin(), codes->end());
    }
    if (m_parser.isSet(kScaleName)) {
        request.scale = ScoreLists::scaleRange(m_parser.value(kScaleName));
        if (!request.scale)
            return usageError(err,
                tr("--scale takes the lowest and highest score such as 1-5, not '%1'")
                    .arg(m_parser.value(kScaleName)));
    }
    if (m_parser.isSet(kKeyName)) {
        if (m_parser.values(kKeyName).size() > 1)
            return usageError(err, tr("--key takes one key file"));
        try {
            request.key = AnswerKey::readFile(m_parser.value(kKeyName)).answers();
        } catch (const AnswerKeyError& error) {
            return usageError(err, ItemNames::printable(QString::fromUtf8(error.what())));
        }
    }
    const QString target = kTargetNames.last();
    if (m_parser.isSet(target)) {
        const QString text = m_parser.value(target);
        const std::optional<ExactNumber> number = readWholeNumber(text.toStdString());
        if (!number || number->negative || number->magnitude.isZero()
            || number->magnitude >= Fraction(1))
            return usageError(err,
                tr("--target takes a reliability above 0 and below 1 such as .90, not '%1'")
                    .arg(text));
        request.target = number->magnitude;
        request.targetText = text;
        // The nearest double, read without the C locale.
        std::string digits = text.toStdString();
        std::replace(digits.begin(), digits.end(), ',', '.');
        if (digits.front() == '+')
            digits.erase(0, 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), request.targetValue);
    }
    return DataCommand(m_programName, request).run(out, err);
}

bool CommandLine::answers() const
{
    if (!m_parsed || m_parser.positionalArguments().size() > 1)
        return true;
    for (const QString& name : {kHelpNames.first(), kVersionNames.first(), kJsonName, kSheetName}) {
        if (m_parser.isSet(name))
            return true;
    }
    return printsResult();
}

bool CommandLine::printsResult() const
{
    return m_parser.isSet(kDataName)
        || std::any_of(std::begin(kCalculationNames), std::end(kCalculationNames),
            [this](const QStringList& names) { return m_parser.isSet(names.last()); });
}

QString CommandLine::fileToOpen() const
{
    if (!m_parsed || m_parser.positionalArguments().size() != 1)
        return {};
    return m_parser.positionalArguments().first();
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
