#include "AboutWnd.h"
#include "ControlWnd.h"
#include "Menu.h"
#include "MenuItem.h"
#include "MenuItems.h"
#include "Messages.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "Startup.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string_view>

// Long runs through the real windows, one kind of round per run: prints resident memory after
// the first hundred rounds and at the end, and the number of top-level windows before and
// after. With --check it fails when memory grew by more than 5 % from round 100 to the end,
// or when a window was left behind.
//
// Usage: soak <help|about|calculations|messages> <rounds> [--check]

namespace {

constexpr int kBaselineRound = 100;
constexpr double kAllowedGrowth = 0.05;

// Resident memory in KiB. Freed heap pages go back to the system first, so that the figure is
// the memory still in use rather than what the allocator happens to keep at hand.
long residentKiB()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

qsizetype topLevelWindows()
{
    return QApplication::topLevelWidgets().size();
}

// Runs posted work, deferred deletions included, as the event loop would between two events.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class ControlWnd* startCalculator()
{
    MakeDefaultView();
    fixture::fireTimer(AboutWnd()->Timer1());
    settle();
    return ControlWnd();
}

// "?" pressed with the mouse; the help window that opens is drawn, then closed as by its close
// button.
void helpRound(int)
{
    class ControlWnd* calc = ControlWnd();
    QTest::mousePress(calc->Qbtn(), Qt::LeftButton);
    QTest::mouseRelease(calc->Qbtn(), Qt::LeftButton);
    class Qwindow* help = Qwindow();
    settle();
    help->repaint();
    help->close();
    settle();
}

// The About command from the menu, then a key press on the About window sends it away.
void aboutRound(int)
{
    ControlWnd()->activateWindow();
    settle();
    AboutMenuItem()->action()->trigger();
    settle();
    class AboutWnd* about = AboutWnd();
    about->repaint();
    QTest::keyClick(about, Qt::Key_A);
    settle();
}

QString randomCharacters(std::string_view from, int atMost)
{
    static std::mt19937 random(20261213);
    const int length = std::uniform_int_distribution<int>(1, atMost)(random);
    std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(from[pick(random)]);
    return text;
}

// Field texts of every shape: empty, numbers as a person types them, and anything else.
QString randomText()
{
    static constexpr std::string_view digits = "0123456789";
    switch (randomCharacters("0123", 1).toInt()) {
    case 0:
        return QString();
    case 1:
        return QLatin1Char('.') + randomCharacters(digits, 4);
    case 2:
        return randomCharacters(digits, 3) + QLatin1Char('.') + randomCharacters(digits, 2);
    default:
        return randomCharacters("0123456789.-+eE ,x", 7);
    }
}

void calculate(const QString& a, const QString& b, const QString& ab)
{
    class ControlWnd* calc = ControlWnd();
    calc->AFld()->setText(a);
    calc->BFld()->setText(b);
    calc->ABFld()->setText(ab);
    QTest::mouseClick(calc->CalcBtn(), Qt::LeftButton);
    settle();
}

void calculationRound(int)
{
    calculate(randomText(), randomText(), randomText());
}

// Inputs that each end in a message box.
void messageRound(int round)
{
    static const QString refused[][3] = {
        {QStringLiteral(".40"), QStringLiteral("150"), QString()},
        {QStringLiteral("1"), QStringLiteral("2"), QString()},
        {QString(), QString(), QString()},
        {QStringLiteral(".34"), QString(), QStringLiteral("1.5")},
    };
    const auto& inputs = refused[std::size_t(round) % std::size(refused)];
    calculate(inputs[0], inputs[1], inputs[2]);
}

struct Kind
{
    std::string_view name;
    void (*round)(int);
};

const Kind kKinds[] = {
    {"help", helpRound},
    {"about", aboutRound},
    {"calculations", calculationRound},
    {"messages", messageRound},
};

QtMessageHandler g_standardHandler = nullptr;

// Offscreen, Qt warns on every window that it cannot raise or size hint; nothing to see here.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))
        || text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    g_standardHandler(type, context, text);
}

int usage()
{
    std::fprintf(stderr, "usage: soak <help|about|calculations|messages> <rounds> [--check]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string_view kindName = argv[1];
    const int rounds = std::atoi(argv[2]);
    const bool check = argc > 3 && std::string_view(argv[3]) == "--check";
    const Kind* kind = nullptr;
    for (const Kind& candidate : kKinds) {
        if (candidate.name == kindName)
            kind = &candidate;
    }
    if (!kind || rounds <= kBaselineRound)
        return usage();

    g_standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    // The application object as the program makes it, so that menu commands reach windows.
    int appArgc = 1;
    EarlyStartup(appArgc, argv);
    fixture::setUpLikeStartUp();
    QCoreApplication* app = QCoreApplication::instance();

    int messages = 0;
    QObject::connect(tk::Notifier::instance(), &tk::Notifier::messageAboutToShow, app, [&] {
        ++messages;
        // The box is up once the event loop runs again: close it as a person would.
        QTimer::singleShot(0, app, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
    });

    startCalculator();
    const qsizetype windowsBefore = topLevelWindows();
    long baseline = 0;
    qsizetype windowsAtBaseline = 0;
    for (int round = 1; round <= rounds; ++round) {
        kind->round(round);
        if (round == kBaselineRound) {
            baseline = residentKiB();
            windowsAtBaseline = topLevelWindows();
        }
    }
    const long end = residentKiB();
    const qsizetype windowsAfter = topLevelWindows();

    const double growth = double(end - baseline) / double(baseline);
    std::printf("%-12s %6d rounds: resident after %d rounds %7.1f MB, at the end %7.1f MB "
                "(%+.1f %%); top-level windows before %lld, after %d rounds %lld, at the end "
                "%lld; message boxes %d\n",
        argv[1], rounds, kBaselineRound, baseline / 1024.0, end / 1024.0, growth * 100,
        static_cast<long long>(windowsBefore), kBaselineRound,
        static_cast<long long>(windowsAtBaseline), static_cast<long long>(windowsAfter), messages);

    fixture::deleteAllWindows();
    EndAppInstance();
    if (!check)
        return 0;
    bool passed = true;
    if (growth > kAllowedGrowth) {
        std::printf("FAILED: resident memory grew by more than %.0f %%\n", kAllowedGrowth * 100);
        passed = false;
    }
    if (windowsAfter != windowsBefore) {
        std::printf("FAILED: %lld top-level windows before the rounds, %lld after\n",
            static_cast<long long>(windowsBefore), static_cast<long long>(windowsAfter));
        passed = false;
    }
    return passed ? 0 : 1;
}
