/*
 * Drives the reliability calculator's window from outside as a Qt Test suite. Each private slot is
 * a case, and a slot ending in _data feeds it rows; init and cleanup put the window up before each
 * case and take every window down after it. Cases reach the window through window(), enter text by
 * simulated keys or by setText, and press Calculate or other keys. They then compare the three
 * fields' texts with the beeps and messages a ModalCatcher collected while it lived. main runs the
 * whole suite once under each test locale, and the two closing cases spin the application's event
 * loop themselves, bounded by a guard timer.
 */
#include "AboutWnd.h"
#include "ControlWnd.h"
#include "EachLocale.h"
#include "Label.h"
#include "Menu.h"
#include "ModalCatcher.h"
#include "PushButton.h"
#include "Startup.h"
#include "TextField.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QtTest>

#include <clocale>
#include <cstring>

// The calculator window driven as a person drives it: keys typed into the real fields,
// buttons clicked with the mouse.
class TestCalculatorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void localeIsHonoured();
    void calculateShowsResultOrMessage_data();
    void calculateShowsResultOrMessage();
    void resultsShowWholePastTheLimits_data();
    void resultsShowWholePastTheLimits();
    void anyTextGivesResultOrMessage_data();
    void anyTextGivesResultOrMessage();
    void typing_data();
    void typing();
    void zeroPointFortyIsForty();
    void commaAndFractionAsTyped();
    void refusedKeysBeepAndLeaveFieldUnchanged_data();
    void refusedKeysBeepAndLeaveFieldUnchanged();
    void editingKeysAreNotFiltered();
    void anyKeyInModifiedFieldEmptiesChange_data();
    void anyKeyInModifiedFieldEmptiesChange();
    void typingIntoChangeLeavesModifiedAlone();
    void longResultCanBeDeletedButNotExtended();
    void pasteIsTakenAsTyped_data();
    void pasteIsTakenAsTyped();
    void aLongPasteIsOneEditWithOneBeep_data();
    void aLongPasteIsOneEditWithOneBeep();
    void returnPressesCalculate();
    void clearEmptiesFieldsAndFocusesFirst_data();
    void clearEmptiesFieldsAndFocusesFirst();
    void tabOrderRunsThroughFieldsOnly();
    void fieldsCarryTheirLabelsAsNames();
    void closingQuitsWithStatusZero();
    void keysAfterClosingActOnTheClosingWindow();

private:
    // The class-key is needed because a function named ControlWnd hides the class's name here; the
    // global ::ControlWnd() is what hands out the calculator window.
    static class ControlWnd* window() { return ::ControlWnd(); }
    // Gives the field focus first, as a click into it would, then sends each character of keys as
    // a press and release; an empty string sends nothing at all.
    static void typeInto(tk::TextField* field, const QString& keys)
    {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    // A real left click on the Calculate button, so the button's own click handling runs rather
    // than a direct call.
    static void clickCalculate() { QTest::mouseClick(window()->CalcBtn(), Qt::LeftButton); }
};

void TestCalculatorWindow::initTestCase()
{
    // Runs once for the whole suite, before any case and before any init.
    fixture::setUpLikeStartUp();
}

void TestCalculatorWindow::init()
{
    // As after start-up: the About window exists, hidden, when the calculator comes up.
    AboutWnd()->hide();
    window()->showWindow();
    // Each case waits until the window is active, so keys later sent reach a window that has
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestCalculatorWindow::cleanup()
{
    // Taking every window down after each case means no case sees text, focus or state that an
    // earlier one left behind.
    fixture::deleteAllWindows();
}

void TestCalculatorWindow::localeIsHonoured()
{
    // The suite runs under each test locale (runUnderEachLocale), some with a comma as the C
    // library's decimal point; the fields must still read and write a point.
    typeInto(window()->AFld(), QStringLiteral(".40"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    clickCalculate();
    // .40 with a change of 2: 2 × .40 / (1 + (2 − 1) × .40) = .80 / 1.40 ≈ .5714, the relation
    // that every forward row in this suite fits.
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".5714"));
}

void TestCalculatorWindow::calculateShowsResultOrMessage_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("fieldsAfter");

    // Messages come back from ModalCatcher as this prefix plus their text; beeps come as the bare
    // word "beep".
    const auto message = [](const char* text) { return QStringLiteral("message: ") + text; };
    // clang-format off
    QTest::newRow("forward") << ".40" << "2" << "" << QStringList() << QStringList{".40", "2", ".5714"};
    // A filled change field makes Calculate work forward and overwrite the modified field, whose
    // .99 is replaced.
    QTest::newRow("forward wins over modified") << ".40" << "2" << ".99" << QStringList() << QStringList{".40", "2", ".5714"};
    // With the change empty the proportion is solved from the two reliabilities: .51 × (1 − .34) /
    // (.34 × (1 − .51)) = .3366 / .1666 ≈ 2.02.
    QTest::newRow("backward") << ".34" << "" << ".51" << QStringList() << QStringList{".34", "2.02", ".51"};
    // Out-of-range rows raise only a message and leave all three fields as they were entered.
    QTest::newRow("change too large") << ".40" << "150" << "" << QStringList{message("Proportional change must range from .01 to 100.")} << QStringList{".40", "150", ""};
    QTest::newRow("reliability too large") << "1" << "2" << "" << QStringList{message("Current reliability must range from .01 to .99.")} << QStringList{"1", "2", ""};
    QTest::newRow("modified too large") << ".5" << "" << "1" << QStringList{message("Modified test reliability must range from .01 to .99.")} << QStringList{".5", "", "1"};
    // The only row with a beep ahead of its message; nothing is computed and no field changes.
    QTest::newRow("nothing to go on") << "" << "2" << ".5" << QStringList{"beep", message("Enter reliability of original test and proportion change to get " "reliability of modified test. Alternatively, enter reliability of " "original and modified tests to get proportion change needed.")} << QStringList{"", "2", ".5"};
    // clang-format on
}

void TestCalculatorWindow::calculateShowsResultOrMessage()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);
    QFETCH(QStringList, events);
    QFETCH(QStringList, fieldsAfter);

    // Some of these texts cannot be typed (the mask puts a point before a 1), so they are
    // written into the fields; typing is tested on its own.
    window()->AFld()->setText(a);
    window()->BFld()->setText(b);
    window()->ABFld()->setText(ab);
    // Made just before the click, so only what Calculate raises is recorded.
    ModalCatcher catcher;
    clickCalculate();
    QCOMPARE(catcher.events, events);
    QCOMPARE(QStringList(
                 {window()->AFld()->text(), window()->BFld()->text(), window()->ABFld()->text()}),
        fieldsAfter);
}

void TestCalculatorWindow::resultsShowWholePastTheLimits_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("resultField");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("2.02 in a three-character field") << ".34" << "" << ".51" << "BFld" << "2.02";
    // .99 × (1 − .01) / (.01 × (1 − .99)) = .9801 / .0001 = 9801, shown with two decimals.
    QTest::newRow("9801.00 in a three-character field") << ".01" << "" << ".99" << "BFld" << "9801.00";
    // 100 × .9999 / (1 + 99 × .9999) = 99.99 / 99.9901, which rounds to 1.0000, a text the
    // reliability mask would not take from keys.
    QTest::newRow("1.0000 past the mask") << ".9999" << "100" << "" << "ABFld" << "1.0000";
    // clang-format on
}

void TestCalculatorWindow::resultsShowWholePastTheLimits()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);
    QFETCH(QString, resultField);
    QFETCH(QString, result);

    // The change field is typed last because a key in the modified field empties it; an empty row
    // sends no keys and so leaves a field alone.
    typeInto(window()->AFld(), a);
    typeInto(window()->ABFld(), ab);
    typeInto(window()->BFld(), b);
    ModalCatcher catcher;
    clickCalculate();
    QCOMPARE(catcher.events, QStringList());
    auto* field = window()->control<tk::TextField>(resultField);
    QCOMPARE(field->text(), result);
    // displayText is what the user sees, so matching it too shows the result whole, neither cut
    // nor masked.
    QCOMPARE(field->displayText(), result);
}

void TestCalculatorWindow::anyTextGivesResultOrMessage_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");

    // A point, 320 zeros and a one: 10^-321, below the least normal double.
    const QString tiny = QStringLiteral(".") + QString(320, u'0') + QStringLiteral("1");
    // clang-format off
    QTest::newRow("letters") << "abc" << "x/y" << "-";
    // Four hundred nines, far past the largest double, so converting it overflows.
    QTest::newRow("huge change") << ".5" << QString(400, u'9') << "";
    QTest::newRow("vanishing reliability, change") << tiny << "2" << "";
    QTest::newRow("vanishing reliability, modified") << tiny << "" << ".9999999999999999";
    // A comma set directly never passes the key handling that turns a typed comma into a point.
    QTest::newRow("comma decimal") << "0,5" << "2" << "";
    QTest::newRow("non-ASCII") << QStringLiteral("\u00BD") << QStringLiteral("\u2153") << "\u00E9";
    // clang-format on
}

void TestCalculatorWindow::anyTextGivesResultOrMessage()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);

    // Text can reach a field other than by typing; whatever it is, Calculate answers.
    window()->AFld()->setText(a);
    window()->BFld()->setText(b);
    window()->ABFld()->setText(ab);
    ModalCatcher catcher;
    clickCalculate();
    // True when Calculate rewrote any of the three fields.
    const bool changed = window()->AFld()->text() != a || window()->BFld()->text() != b
        || window()->ABFld()->text() != ab;
    // On failure the events the catcher saw are printed, joined with bars.
    QVERIFY2(changed != !catcher.messages().isEmpty(), qPrintable(catcher.events.join(u'|')));
    // Only the two fields Calculate can write to are searched for an infinity or not-a-number
    // spelled out.
    for (const QString& text : {window()->BFld()->text(), window()->ABFld()->text()}) {
        QVERIFY2(!text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
            qPrintable(text));
    }
}

void TestCalculatorWindow::typing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    // A key that the limit or the mask refuses beeps, as a filtered one does.
    // clang-format off
    QTest::newRow("reliability with point")          << "AFld"  << ".40"     << ".40"   << 0;
    // Leading zeros are dropped: the mask keeps one point in front, so "0.40" ends as ".40" with
    // no beep.
    QTest::newRow("reliability with zero and point") << "AFld"  << "0.40"    << ".40"   << 0;
    QTest::newRow("zero, point, zero")               << "AFld"  << "0.05"    << ".05"   << 0;
    QTest::newRow("point, zero")                     << "AFld"  << ".05"     << ".05"   << 0;
    QTest::newRow("zero without point")              << "AFld"  << "05"      << ".05"   << 0;
    QTest::newRow("two zeros and point")             << "AFld"  << "00.4"    << ".4"    << 0;
    // The mask already put a point before the 4, so the typed point has nowhere to go and beeps.
    QTest::newRow("point after a digit")             << "AFld"  << "4."      << ".4"    << 1;
    // "1" becomes ".1", the typed point is refused with one beep, and "5" follows, giving ".15".
    QTest::newRow("one point five in reliability")   << "AFld"  << "1.5"     << ".15"   << 1;
    QTest::newRow("mask fills the point")            << "AFld"  << "4"       << ".4"    << 0;
    // The reliability field holds five characters, point included, so the sixth is refused.
    QTest::newRow("sixth character")                 << "AFld"  << ".12345"  << ".1234" << 1;
    QTest::newRow("second point")                    << "AFld"  << ".4."     << ".4"    << 1;
    QTest::newRow("point twice at once")             << "AFld"  << ".."      << "."     << 1;
    QTest::newRow("mask refuses a slash")            << "AFld"  << "./4"     << ".4"    << 1;
    QTest::newRow("modified with zero and point")    << "ABFld" << "0.51"    << ".51"   << 0;
    QTest::newRow("modified field masked too")       << "ABFld" << "51"      << ".51"   << 0;
    // The change field has no mask: "1.5" stays as typed, though a lone zero before a point is
    // still dropped.
    QTest::newRow("change one point five")           << "BFld"  << "1.5"     << "1.5"   << 0;
    QTest::newRow("change zero point five")          << "BFld"  << "0.5"     << ".5"    << 0;
    QTest::newRow("change zero point two five")      << "BFld"  << "0.25"    << ".25"   << 0;
    QTest::newRow("change two zeros point five")     << "BFld"  << "00.5"    << ".5"    << 0;
    // The change field holds three characters, so "10." fills it and the "5" beeps.
    QTest::newRow("change ten point five")           << "BFld"  << "10.5"    << "10."   << 1;
    QTest::newRow("change takes a slash")            << "BFld"  << "1/2"     << "1/2"   << 0;
    QTest::newRow("change fourth character")         << "BFld"  << "1234"    << "123"   << 1;
    QTest::newRow("change second point")             << "BFld"  << "2.."     << "2."    << 1;
    QTest::newRow("change takes a point")            << "BFld"  << "2."      << "2."    << 0;
    // A comma is taken as a point, under the same rules a point follows.
    QTest::newRow("comma as point")                  << "AFld"  << ",40"     << ".40"   << 0;
    QTest::newRow("zero and comma")                  << "AFld"  << "0,40"    << ".40"   << 0;
    QTest::newRow("comma after a point")             << "AFld"  << ".4,"     << ".4"    << 1;
    QTest::newRow("comma after a digit")             << "AFld"  << "4,"      << ".4"    << 1;
    QTest::newRow("modified with zero and comma")    << "ABFld" << "0,51"    << ".51"   << 0;
    QTest::newRow("change with comma")               << "BFld"  << "1,5"     << "1.5"   << 0;
    QTest::newRow("change zero comma five")          << "BFld"  << "0,5"     << ".5"    << 0;
    QTest::newRow("change point then comma")         << "BFld"  << "2.,"     << "2."    << 1;
    QTest::newRow("change three quarters")           << "BFld"  << "3/4"     << "3/4"   << 0;
    // "60/" fills the three characters; the "2" and the "0" each beep, hence two beeps.
    QTest::newRow("change fraction past the limit")  << "BFld"  << "60/20"   << "60/"   << 2;
    // clang-format on
}

void TestCalculatorWindow::typing()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, beeps);

    // Made before any key, so its count covers exactly the keys of this row.
    ModalCatcher catcher;
    auto* target = window()->control<tk::TextField>(field);
    typeInto(target, keys);
    QCOMPARE(target->text(), shown);
    QCOMPARE(catcher.beeps(), beeps);
    // The caret follows what was typed.
    QCOMPARE(target->cursorPosition(), shown.size());
}

void TestCalculatorWindow::zeroPointFortyIsForty()
{
    typeInto(window()->AFld(), QStringLiteral("0.40"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    ModalCatcher catcher;
    // Return in the change field starts the calculation; getting .5714 as for ".40" shows the zero
    // typed first left no trace.
    QTest::keyClick(window()->BFld(), Qt::Key_Return);
    QCOMPARE(catcher.events, QStringList());
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".5714"));
}

void TestCalculatorWindow::commaAndFractionAsTyped()
{
    ModalCatcher catcher;
    typeInto(window()->AFld(), QStringLiteral(",40"));
    typeInto(window()->BFld(), QStringLiteral("1/2"));
    // displayText shows the comma already turned into a point.
    QCOMPARE(window()->AFld()->displayText(), QStringLiteral(".40"));
    clickCalculate();
    QCOMPARE(catcher.events, QStringList());
    // A change of 1/2 is one half: .5 × .40 / (1 + (.5 − 1) × .40) = .20 / .80 = .2500.
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".2500"));

    // A slash with nothing after it is no number: the instructions, as for an empty field.
    window()->ClearBtn()->click();
    typeInto(window()->AFld(), QStringLiteral(",4"));
    typeInto(window()->BFld(), QStringLiteral("1/"));
    clickCalculate();
    QCOMPARE(catcher.beeps(), 1);
    QCOMPARE(catcher.messages().size(), 1);
    QVERIFY(catcher.messages().first().startsWith(QStringLiteral("Enter reliability")));
    // Nothing was computed, so the modified field stays empty.
    QCOMPARE(window()->ABFld()->text(), QString());
}

void TestCalculatorWindow::refusedKeysBeepAndLeaveFieldUnchanged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");

    // Three fields times six keys make eighteen rows, named like "AFld 'a'".
    for (const char* field : {"AFld", "BFld", "ABFld"}) {
        for (const char* key : {"a", "-", ";", " ", "+", "e"})
            QTest::addRow("%s '%s'", field, key) << field << key;
    }
}

void TestCalculatorWindow::refusedKeysBeepAndLeaveFieldUnchanged()
{
    QFETCH(QString, field);
    QFETCH(QString, key);

    auto* target = window()->control<tk::TextField>(field);
    // A digit first, so the field is not empty; AFld then holds ".4" and BFld "4".
    typeInto(target, QStringLiteral("4"));
    const QString before = target->text();
    ModalCatcher catcher;
    // keyClicks rather than typeInto, so focus is left as it is and only the one key goes.
    QTest::keyClicks(target, key);
    QCOMPARE(target->text(), before);
    QCOMPARE(catcher.beeps(), 1);
}

void TestCalculatorWindow::editingKeysAreNotFiltered()
{
    ModalCatcher catcher;
    tk::TextField* field = window()->AFld();
    typeInto(field, QStringLiteral(".456"));
    // Backspace at the end removes the last digit, ".456" becoming ".45".
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral(".45"));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Right);
    // Home, then Right past the point, then Delete takes the "4", leaving ".5".
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral(".5"));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field->selectedText(), QStringLiteral(".5"));
    QTest::keyClick(field, Qt::Key_Escape);
    // None of these editing keys, Escape included, counts as refused, so no beep was heard.
    QCOMPARE(catcher.beeps(), 0);

    // Navigation in the modified field is no typing: the change stays.
    window()->BFld()->setText(QStringLiteral("2"));
    window()->ABFld()->setFocus();
    QTest::keyClick(window()->ABFld(), Qt::Key_Left);
    QTest::keyClick(window()->ABFld(), Qt::Key_End);
    QCOMPARE(window()->BFld()->text(), QStringLiteral("2"));
}

void TestCalculatorWindow::anyKeyInModifiedFieldEmptiesChange_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // clang-format off
    QTest::newRow("digit") << int(Qt::Key_5) << "5" << 0;
    QTest::newRow("letter, refused") << int(Qt::Key_A) << "a" << 1;
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 0;
    // clang-format on
}

void TestCalculatorWindow::anyKeyInModifiedFieldEmptiesChange()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    typeInto(window()->BFld(), QStringLiteral("2"));
    window()->ABFld()->setFocus();
    ModalCatcher catcher;
    // The key was stored as an int in the row and is cast back to Qt::Key here.
    QTest::keyClick(window()->ABFld(), Qt::Key(key), Qt::NoModifier);
    // Whatever the key does to the modified field itself, the change field is emptied.
    QCOMPARE(window()->BFld()->text(), QString());
    QCOMPARE(catcher.beeps(), beeps);
}

void TestCalculatorWindow::typingIntoChangeLeavesModifiedAlone()
{
    // Modified first, then change: typing into the change field clears nothing in the other.
    typeInto(window()->ABFld(), QStringLiteral(".51"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".51"));
    QCOMPARE(window()->BFld()->text(), QStringLiteral("2"));
}

void TestCalculatorWindow::longResultCanBeDeletedButNotExtended()
{
    // .01 and .99 solve back to 9801.00, seven characters in a three-character field.
    window()->AFld()->setText(QStringLiteral(".01"));
    window()->ABFld()->setText(QStringLiteral(".99"));
    clickCalculate();
    tk::TextField* change = window()->BFld();
    QCOMPARE(change->text(), QStringLiteral("9801.00"));
    change->setFocus();
    // end(false) moves the caret to the end without selecting, so the next key inserts there.
    change->end(false);
    QTest::keyClick(change, Qt::Key_5);
    // The field is already past its limit, so the "5" is refused.
    QCOMPARE(change->text(), QStringLiteral("9801.00"));
    QTest::keyClick(change, Qt::Key_Backspace);
    // Deleting still works, one character at a time.
    QCOMPARE(change->text(), QStringLiteral("9801.0"));
}

void TestCalculatorWindow::pasteIsTakenAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown"); // empty: only as typing gives it

    // clang-format off
    QTest::newRow("reliability") << "AFld" << ".25" << ".25";
    QTest::newRow("digits get the point") << "AFld" << "25" << ".25";
    QTest::newRow("zero point forty") << "AFld" << "0.40" << ".40";
    // Spaces and the line break around the number are not kept.
    QTest::newRow("spaces and line break around") << "AFld" << " .40\n" << ".40";
    QTest::newRow("a letter is left out") << "AFld" << ".2x5" << ".25";
    QTest::newRow("past the limit is left out") << "AFld" << ".123456" << ".1234";
    QTest::newRow("a second point is left out") << "AFld" << ".4.5" << ".45";
    QTest::newRow("reliability with a comma") << "AFld" << ",25" << ".25";
    QTest::newRow("change") << "BFld" << "1/2" << "1/2";
    QTest::newRow("change with a comma") << "BFld" << "0,5" << ".5";
    // Empty shown: here only agreement with typing the same characters is checked.
    QTest::newRow("change with two commas") << "BFld" << ",5," << "";
    QTest::newRow("change too long") << "BFld" << "2.02" << "";
    QTest::newRow("modified") << "ABFld" << "0.5714" << ".5714";
    // clang-format on
}

void TestCalculatorWindow::pasteIsTakenAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);

    // The same characters typed; where typing beeps, the paste beeps once.
    auto* target = window()->control<tk::TextField>(field);
    ModalCatcher typing;
    // trimmed() drops leading and trailing whitespace; typing what is left gives the reference
    // text and beep count.
    typeInto(target, clipboard.trimmed());
    const QString typed = target->text();
    const int typedBeeps = typing.beeps();
    // Emptied, so the paste starts from the same empty field that typing did.
    target->setText(QString());

    // For the modified field the change field is filled, so the check at the end can see it
    // emptied.
    if (target == window()->ABFld())
        window()->BFld()->setText(QStringLiteral("2"));
    QGuiApplication::clipboard()->setText(clipboard);
    target->setFocus();
    ModalCatcher pasting;
    // Ctrl+V pastes the clipboard through the field's own key handling.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->text(), typed);
    // However many characters typing refused, the paste beeps at most once.
    QCOMPARE(pasting.beeps(), typedBeeps > 0 ? 1 : 0);
    if (!shown.isEmpty())
        QCOMPARE(target->text(), shown);
    // A paste is keys in the modified field: it empties the change field, as they do.
    if (target == window()->ABFld())
        QCOMPARE(window()->BFld()->text(), QString());
}

// A megabyte on the clipboard: what the field can hold is kept, the rest left out with one
// beep, and the field is told of it once; Undo takes the whole paste back.
void TestCalculatorWindow::aLongPasteIsOneEditWithOneBeep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // typed first, then selected
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");

    // Characters the key filter refuses each take a call of it: fewer of them keep the test
    // quick.
    const qsizetype megabyte = 1 << 20;
    const qsizetype refused = megabyte / 8;
    // clang-format off
    QTest::newRow("digits past the limit") << "AFld" << "" << ".1" + QString(megabyte, u'2') << ".1222";
    QTest::newRow("letters and tabs, then a digit") << "AFld" << ".3"
        << ".4" + QStringLiteral("x\t").repeated(refused / 2) + u'5' << ".45";
    QTest::newRow("line breaks within") << "ABFld" << ""
        << ".57" + QStringLiteral("\r\n").repeated(megabyte / 2) + "14" << ".5714";
    QTest::newRow("commas for points") << "BFld" << "2"
        << QStringLiteral("0,5") + QString(refused, u',') << ".5";
    // Nothing is kept, so the selected "2" stays; shown equals before and the undo check is
    // skipped.
    QTest::newRow("nothing the field takes") << "BFld" << "2" << QString(refused, u'x') << "2";
    // clang-format on
}

void TestCalculatorWindow::aLongPasteIsOneEditWithOneBeep()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);

    auto* target = window()->control<tk::TextField>(field);
    typeInto(target, before);
    // Everything typed is selected, so the paste replaces it.
    target->selectAll();
    if (target == window()->ABFld())
        window()->BFld()->setText(QStringLiteral("2"));
    QGuiApplication::clipboard()->setText(clipboard);
    target->setFocus();
    // Counts each emission of keyRefusedOrChanged from here on.
    QSignalSpy told(target, &tk::TextField::keyRefusedOrChanged);
    ModalCatcher pasting;
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->text(), shown);
    QCOMPARE(pasting.beeps(), 1);
    // One emission for the whole paste, not one per refused character.
    QCOMPARE(told.count(), 1);
    if (target == window()->ABFld())
        QCOMPARE(window()->BFld()->text(), QString());
    // Only when the paste changed the text is there anything for Undo to take back.
    if (shown != before) {
        QCOMPARE(target->cursorPosition(), int(shown.size()));
        // A single Ctrl+Z restores what was there before, so the paste was one edit.
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target->text(), before);
    }
}

void TestCalculatorWindow::returnPressesCalculate()
{
    typeInto(window()->AFld(), QStringLiteral(".40"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    ModalCatcher catcher;
    QTest::keyClick(window()->BFld(), Qt::Key_Return);
    QCOMPARE(window()->ABFld()->text(), QStringLiteral(".5714"));
    QCOMPARE(catcher.beeps(), 0);
    // Return inserts nothing into the change field, so its "2" stays.
    QCOMPARE(window()->BFld()->text(), QStringLiteral("2"));
}

void TestCalculatorWindow::clearEmptiesFieldsAndFocusesFirst_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Clear clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void TestCalculatorWindow::clearEmptiesFieldsAndFocusesFirst()
{
    QFETCH(bool, escape);

    typeInto(window()->AFld(), QStringLiteral(".40"));
    typeInto(window()->BFld(), QStringLiteral("2"));
    clickCalculate();
    QVERIFY(!window()->ABFld()->text().isEmpty());
    // Focus is moved off AFld, so the test can see the clearing put it back.
    window()->ABFld()->setFocus();
    ModalCatcher catcher;
    if (escape)
        QTest::keyClick(window()->windowHandle(), Qt::Key_Escape);
    else
        QTest::mouseClick(window()->ClearBtn(), Qt::LeftButton);
    QCOMPARE(catcher.beeps(), 0);
    QCOMPARE(window()->AFld()->text(), QString());
    QCOMPARE(window()->BFld()->text(), QString());
    QCOMPARE(window()->ABFld()->text(), QString());
    // QTRY_COMPARE retries while processing events until its timeout, since focus may move only
    // once pending events run.
    QTRY_COMPARE(QApplication::focusWidget(), window()->AFld());
}

void TestCalculatorWindow::tabOrderRunsThroughFieldsOnly()
{
    window()->AFld()->setFocus();
    // Waits, as focus set on a field may arrive only through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), window()->AFld());
    QTest::keyClick(window()->AFld(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window()->BFld());
    QTest::keyClick(window()->BFld(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window()->ABFld());
    // Tab from the last field wraps to the first.
    QTest::keyClick(window()->ABFld(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window()->AFld());
    // With NoFocus on every button, Tab never stops on one.
    for (tk::PushButton* button : {window()->CalcBtn(), window()->ClearBtn(), window()->Qbtn()})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestCalculatorWindow::fieldsCarryTheirLabelsAsNames()
{
    // Screen readers read a colon and a parenthesis out: the names leave them off, the range
    // goes to the description, and the labels keep their text.
    struct Expected
    {
        tk::TextField* field;
        tk::Label* label;
        QString name;
        QString description;
        QString labelText;
    };
    const QList<Expected> expected{
        {window()->AFld(), window()->StaticText1(), QStringLiteral("Reliability of original test"),
            QString(), QStringLiteral("Reliability of original test:")},
        {window()->BFld(), window()->StaticText2(),
            QStringLiteral("Proportional change in test length"), QStringLiteral("from .01 to 100"),
            QStringLiteral("Proportional change in test length (.01 - 100):")},
        {window()->ABFld(), window()->modTxt(), QStringLiteral("Reliability of modified test"),
            QString(), QStringLiteral("Reliability of modified test:")},
    };
    for (const Expected& e : expected) {
        // The interface assistive tools query for this field; a null one fails the case.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(e.field);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), e.name);
        QCOMPARE(accessible->text(QAccessible::Description), e.description);
        QCOMPARE(e.label->text(), e.labelText);
        // Each label stays bound to its own field as its buddy.
        QCOMPARE(e.label->buddy(), e.field);
        // Screen readers would take the label's text over the name.
        QVERIFY(accessible->relations(QAccessible::Label).isEmpty());
    }
}

void TestCalculatorWindow::closingQuitsWithStatusZero()
{
    // The About window stays open, hidden; closing the calculator ends the run all the same.
    AboutWnd()->hide();
    // A zero-delay single shot runs once exec below has started the loop, closing the window from
    // inside it.
    QTimer::singleShot(0, [] { window()->close(); });
    // A guard owned by this case, so it cannot go off in the suite's next run in this process.
    QTimer guard;
    guard.setSingleShot(true);
    // If nothing ends the loop within 5000 ms, exit(99) does, and the comparison fails instead of
    // the run hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // exec returns the status handed to exit, so 0 means closing the calculator ended the loop
    // with status zero.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestCalculatorWindow::keysAfterClosingActOnTheClosingWindow()
{
    // Keys already on their way when the calculator closes reach it before its deletion:
    // they act on that window, and build no new one.
    AboutWnd()->hide();
    // The QPointer turns null when the window is deleted, so the later check sees the deletion
    // while the name is still usable.
    const QPointer<class ControlWnd> closing = window();
    closing->AFld()->setText(QStringLiteral(".5"));
    closing->BFld()->setText(QStringLiteral("2"));
    QStringList seen;
    // Closing, the key and the reads all run in one callback, before any deferred deletion can.
    QTimer::singleShot(0, [&] {
        closing->close();
        // "9" in the modified field gives ".9" by the mask, and empties the change field.
        QTest::keyClicks(closing->ABFld(), QStringLiteral("9"));
        seen << closing->AFld()->text() << closing->BFld()->text() << closing->ABFld()->text();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    // A key in the modified field empties the change field of its own window.
    QCOMPARE(seen, QStringList({".5", "", ".9"}));
    // After the loop no ControlWnd is found, so the late key built none.
    QVERIFY(!tk::findWindow<class ControlWnd>());
    // Deferred deletions posted while closing are carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());
    QCOMPARE(fixture::countWindows<class ControlWnd>(), 0);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Fixes the font resolution at 96 dots per inch, so sizes do not vary with the screen the
    // tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCalculatorWindow test;
    // Its result becomes the process's exit status.
    return runUnderEachLocale(&test, argc, argv);
}
#include "tst_calculatorwindow.moc"
