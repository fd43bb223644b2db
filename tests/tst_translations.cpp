/*
 * Opens each window under each language's translators and checks that every visible label, button
 * and menu-bar title has room for its text, and that no translated label is drawn smaller than in
 * English. It also checks that menu titles get distinct mnemonic keys and that the Open shortcut
 * reads as the help text writes it. Each data row installs Qt's and the program's translators,
 * builds a new menu bar, opens a window through an Opener and measures it with cut. Cleanup
 * deletes every window and removes the translators, so each row starts fresh. The font-size check
 * depends on the English rows running first, because they fill m_englishSizes for the later rows.
 */
#include "AboutWnd.h"
#include "ControlWnd.h"
#include "DataWnd.h"
#include "Label.h"
#include "Menu.h"
#include "PlannerWnd.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "TextField.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

// Every window in every language Quendle speaks, English too: no label, button or menu title
// is cut, with the translation's longer texts. Run at a scale of 1 and of 2.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingIsCut_data();
    void nothingIsCut();
    void menusOpenWithKeysOfTheirOwn_data();
    void menusOpenWithKeysOfTheirOwn();
    void shortcutsNameTheKeyAsTheHelpDoes_data();
    void shortcutsNameTheKeyAsTheHelpDoes();

private:
    // The widgets a person reads whose text does not fit them, with what they hold.
    static QStringList cut(QWidget* window);
    // Loads and installs Qt's and the program's translators for a language; English installs none.
    // They stay in m_translators until cleanup removes them.
    void install(const QString& language);

    // Owns the installed translators so they stay alive while installed; cleanup uninstalls them
    // before clearing the vector destroys them.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // The English labels' font sizes by window and label: a label too long for its room
    // draws smaller, and a translation must not make it smaller than English does.
    QHash<QString, int> m_englishSizes;
};

namespace {

// Removes every & not followed by another &: "F&enêtre" measures as "Fenêtre", and "a && b" keeps
// one & as "a & b".
QString shown(QString text)
{
    // A mnemonic's & takes no room.
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// How much room a text needs in a font, line by line.
QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    const QStringList lines = shown(text).split(u'\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The width is the widest line and the height is the line count times the font height: two
    // lines of 40 and 55 pixels in a 14-pixel-high font need 55 x 28.
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

using Opener = std::function<QWidget*()>;

// Each opener shows a window and returns it, so nothingIsCut can measure whatever the window looks
// like once opened.
QWidget* calculator()
{
    ::ControlWnd()->showWindow();
    return ::ControlWnd();
}

QWidget* about()
{
    AboutWnd()->show();
    return AboutWnd();
}

QWidget* help()
{
    ::Qwindow()->showWindow();
    return ::Qwindow();
}

void typeInto(QWidget* field, const QString& keys)
{
    // The field takes the focus first so the key clicks go to it.
    field->setFocus();
    QTest::keyClicks(field, keys);
}

// Types values into the planner's three fields so that the window measured has input in it rather
// than being an empty form.
QWidget* planner()
{
    ::ControlWnd()->showWindow();
    ::ControlWnd()->PlannerMenuItem_Action();
    auto* window = ::PlannerWnd();
    typeInto(window->RelFld(), QStringLiteral(".70"));
    typeInto(window->ItemsFld(), QStringLiteral("20"));
    typeInto(window->TargetFld(), QStringLiteral(".90"));
    return window;
}

QWidget* data()
{
    auto* window = ::DataWnd();
    window->openFile(QStringLiteral(QUENDLE_TEST_DATA "/items20.csv"));
    // The file may still be reading after openFile returns; qWaitFor polls for up to 20 seconds,
    // and a timeout only warns, so the window is measured anyway.
    if (!QTest::qWaitFor([window] { return !window->isReading(); }, 20000))
        qWarning("the read did not end");
    return window;
}

// The planner as the data window's Plan Length leaves it: with alpha's interval.
QWidget* plannerFromData()
{
    auto* window = ::DataWnd();
    // The data window must have read its file before its plan button is clicked, so data() runs
    // first on the same window.
    data();
    window->PlanBtn()->click();
    return ::PlannerWnd();
}

} // namespace

void TestTranslations::initTestCase()
{
    // Prepares the application once for all rows, as at start-up.
    fixture::setUpLikeStartUp();
}

void TestTranslations::init()
{
    AboutWnd()->hide();
}

void TestTranslations::cleanup()
{
    // Windows are deleted before the translators are removed, so the next row builds every window
    // anew under its own language.
    fixture::deleteAllWindows();
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

void TestTranslations::install(const QString& language)
{
    // English is the source text, so it needs no translator and measures the untranslated strings.
    if (language == u"en")
        return;
    // In the program's order: Qt's, then ours, which is asked first.
    const std::pair<QString, QString> files[]{
        {QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("quendle_") + language, QStringLiteral(QUENDLE_QM_DIR)},
    };
    for (const auto& [name, folder] : files) {
        auto translator = std::make_unique<QTranslator>();
        // A .qm file that fails to load records a failure naming the folder and file tried, and
        // stops installing further translators.
        QVERIFY2(translator->load(name, folder), qPrintable(folder + u'/' + name));
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
}

// Collects one line for each label, button or menu-bar title whose text needs more room than it
// has. Each line gives the widget's object name, its text, the size needed and the size it has; an
// empty list means everything fits.
QStringList TestTranslations::cut(QWidget* window)
{
    QStringList faults;
    auto fault = [&faults](QWidget* widget, const QString& text, QSize needed) {
        faults << QStringLiteral("%1 '%2' needs %3 x %4, has %5 x %6")
                      .arg(widget->objectName(), text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(widget->contentsRect().width())
                      .arg(widget->contentsRect().height());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden labels, empty ones and those showing a pixmap have no text that could be cut.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // The lines it wraps into must all show.
            if (label->heightForWidth(label->width()) > label->height())
                fault(label, label->text(), {room.width(), label->heightForWidth(label->width())});
            continue;
        }
        // Rich text is measured by the size hint less the margin on each side, because plain font
        // metrics would count its markup. The margin is removed because contentsRect already
        // excludes it.
        const QSize needed = label->textFormat() == Qt::RichText
            ? label->sizeHint() - QSize(2 * label->margin(), 2 * label->margin())
            : textSize(label->fontMetrics(), label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            fault(label, label->text(), needed);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // The label's room: the button less its frame, or less its box for a check box.
        const QSize needed = textSize(button->fontMetrics(), button->text());
        QStyleOptionButton option;
        // The option takes the button's rect, state and font, so the style computes the contents
        // rect for this button at its actual size.
        option.initFrom(button);
        const QStyle::SubElement room = qobject_cast<QCheckBox*>(button)
            ? QStyle::SE_CheckBoxContents
            : QStyle::SE_PushButtonContents;
        const QRect contents = button->style()->subElementRect(room, &option, button);
        if (needed.width() > contents.width() || needed.height() > contents.height())
            fault(button, button->text(), needed);
    }
    // Only a main window whose menu widget is a QMenuBar has titles to check; a title whose
    // geometry does not lie inside the bar's rect counts as cut.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
        // The bar is null when the menu widget is not a QMenuBar, and an empty list is looped
        // instead.
        for (QAction* action : bar ? bar->actions() : QList<QAction*>()) {
            if (action->isVisible() && !action->text().isEmpty()
                && !bar->rect().contains(bar->actionGeometry(action)))
                fault(bar, action->text(), bar->actionGeometry(action).size());
        }
    }
    return faults;
}

// Adds one row per language and window, tagged "<language> <window>", for example "de planner from
// data".
void TestTranslations::nothingIsCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Opener>("open");
    const std::pair<const char*, Opener> windows[]{
        {"calculator", calculator},
        {"About", about},
        {"help", help},
        {"planner", planner},
        {"data", data},
        {"planner from data", plannerFromData},
    };
    // English must come first, because its rows record the font sizes the other languages are
    // compared with.
    for (const char* language : {"en", "de", "es", "fr", "pt_BR", "zh_CN"}) {
        for (const auto& [name, open] : windows) {
            QTest::addRow("%s %s", language, name) << QString::fromLatin1(language) << open;
        }
    }
}

void TestTranslations::nothingIsCut()
{
    QFETCH(QString, language);
    QFETCH(Opener, open);
    install(language);
    // The menus take their texts when built, as at start-up after the translation is in.
    tk::setApplicationMenuBar(new class Menu(QCoreApplication::instance()));
    QWidget* window = open();
    // An opener that returns null fails the row before anything is shown.
    QVERIFY(window);
    window->show();
    // The widgets only have their real sizes once the window is on screen; a window that is never
    // exposed fails the row.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Lets pending layout and resize events run, so the widgets have their final sizes before they
    // are measured.
    QCoreApplication::processEvents();
    QStringList faults = cut(window);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // The key drops the language from the tag, so "de planner" and "en planner" share
        // "planner/<label>". section(' ', 1) keeps everything after the first space, so "planner
        // from data" stays whole.
        const QString key = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 1) + u'/'
            + label->objectName();
        // A font set in pixels reports its pixel size, and pixelSize is -1 for a font set in
        // points, which then reports its point size.
        const int size
            = label->font().pixelSize() > 0 ? label->font().pixelSize() : label->font().pointSize();
        // A label that had no visible text in the English run has no recorded size and is not
        // compared.
        if (language == u"en")
            m_englishSizes.insert(key, size);
        else if (m_englishSizes.contains(key) && size < m_englishSizes.value(key))
            faults << QStringLiteral("%1 '%2' is drawn at %3, smaller than English's %4")
                          .arg(label->objectName(), label->text())
                          .arg(size)
                          .arg(m_englishSizes.value(key));
    }
    // All faults of a row are reported together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::menusOpenWithKeysOfTheirOwn_data()
{
    // Each row gives the captions in menu-bar order and the marked captions withMnemonic must
    // return when one record of taken keys is shared across the calls.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("English: first letters")
        << QStringList{"File", "Edit", "Window"} << QStringList{"&File", "&Edit", "&Window"};
    // Fichier takes F, so Fenêtre gets its next free letter, e.
    QTest::newRow("French: Fenêtre after Fichier") << QStringList{
        "Fichier", "Édition", "Fenêtre"} << QStringList{"&Fichier", "&Édition", "F&enêtre"};
    QTest::newRow("German") << QStringList{"Datei", "Bearbeiten", "Fenster"}
                            << QStringList{"&Datei", "&Bearbeiten", "&Fenster"};
    // Captions that already carry a mark are expected back unchanged, and the caption without one
    // is expected to stay unmarked.
    QTest::newRow("Chinese: named by the translation, or none") << QStringList{
        "文件(&F)", "编辑", "窗口(&W)"} << QStringList{"文件(&F)", "编辑", "窗口(&W)"};
    // &Window takes W, so Wide's W is no longer free and its i is marked.
    QTest::newRow("a named key is taken")
        << QStringList{"&Window", "Wide"} << QStringList{"&Window", "W&ide"};
}

void TestTranslations::menusOpenWithKeysOfTheirOwn()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    // The same taken string goes to every call, so each caption avoids the keys chosen for the
    // captions before it.
    QString taken;
    QStringList result;
    for (const QString& caption : captions)
        result << tk::MenuBar::withMnemonic(caption, taken);
    QCOMPARE(result, marked);
}

// A menu shows Open's shortcut as the help writes it, in the language's one form.
void TestTranslations::shortcutsNameTheKeyAsTheHelpDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("en") << "en"
                        << "Ctrl+O";
    QTest::newRow("de") << "de"
                        << "Strg+O";
    QTest::newRow("es: Qt's own says Control+O") << "es"
                                                 << "Ctrl+O";
    QTest::newRow("fr") << "fr"
                        << "Ctrl+O";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Ctrl+O";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Ctrl+O";
}

void TestTranslations::shortcutsNameTheKeyAsTheHelpDoes()
{
    QFETCH(QString, language);
    QFETCH(QString, shortcut);
    install(language);
    // NativeText names the modifier through the installed Qt translator, so German gives Strg+O
    // while the other languages give Ctrl+O.
    QCOMPARE(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText), shortcut);
    // The paragraph is looked up in the HelpText context, so it comes back translated under a
    // translation and as the source text in English.
    const QString help = QCoreApplication::translate("HelpText",
        "Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item "
        "scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS "
        ".sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file "
        "dropped on the window opens too, and Ctrl+V in the data window takes cells copied from "
        "a spreadsheet. The window shows Cronbach's alpha with its 95 % interval, standardized "
        "alpha, Guttman's lambda 2, the odd-even and first-second split halves with their "
        "Spearman-Brown and Guttman coefficients, and for each item its mean, standard "
        "deviation, item-rest correlation and alpha if the item is deleted. Clear an item's "
        "Include box to leave it out, or tick Reverse for an item scored the other way; a person "
        "with a missing score on a chosen item is left out. Alpha assumes essentially "
        "tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens "
        "the Length Planner with alpha, the number of items and alpha's interval.");
    // The help must name the shortcut exactly as the menu shows it.
    QVERIFY2(help.contains(shortcut), qPrintable(help));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
