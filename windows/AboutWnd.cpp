/*
 * Builds and drives the About window, which also serves as the splash: a 391 by 250 dialog without
 * title-bar buttons, holding the credit line, three pictures and a four-second single-shot timer.
 * The timer, a key press or a mouse press hands over by hiding this window and showing the control
 * window. The timer alone only hides the splash when the calculator is already up and another of
 * the program's windows is showing. Closing is turned into hiding, so the one instance stays for
 * the About menu item. Controls are created from specs keyed by name and fetched back by those
 * names.
 */
#include "AboutWnd.h"

#include "Canvas.h"
#include "ControlWnd.h"
#include "Label.h"
#include "PictureAccessors.h"
#include "ProductTexts.h"
#include "ProductVersion.h"
#include "Timer.h"

#include <QApplication>
#include <QCloseEvent>

#include <array>

// This function has the same name as the class, so the class must be spelled class AboutWnd here,
// and the code below calls this function as ::AboutWnd().
class AboutWnd* AboutWnd()
{
    return tk::instance<class AboutWnd>();
}

bool AboutWnd::IsEventImplemented(const QString& eventName)
{
    // Names must match exactly, case included; only these two events reach the handlers below.
    static const QStringList handled{QStringLiteral("KeyDown"), QStringLiteral("MouseDown")};
    return handled.contains(eventName);
}

void AboutWnd::Layout()
{
    applyProperties({
        .title = QString(),
        .size = {391, 250},
        .minimumSize = {64, 64},
        .maximumSize = {32000, 32000},
        .frame = tk::Frame::Dialog,
        .hasCloseButton = false,
        .hasMinimizeButton = false,
        .hasMaximizeButton = false,
        .resizeable = false,
        .backgroundColor = QColor(0xFE, 0xFE, 0xFF),
        .menuBarVisible = true,
        .visible = true,
    });
}

void AboutWnd::CreateControls()
{
    CreateControls0();
}

void AboutWnd::CreateControls0()
{
    const std::array<tk::ControlSpec, 5> controls{{
        {"StaticText5",
            tk::LabelProperties{.geometry = {3, 224, 385, 20, true, true, true, true},
                .text = creditLine(),
                .font = {.size = 10},
                .textColor = QColor(0x66, 0x66, 0x66),
                .alignment = Qt::AlignHCenter,
                .multiline = false}},
        {"Canvas1",
            tk::CanvasProperties{.geometry = {133, 24, 124, 134, true, true, true, true},
                .backdrop = hat128,
                //: The About window's picture of a mortarboard, as a screen reader names it.
                .accessibleName = tr("Graduation cap")}},
        {"Canvas4",
            tk::CanvasProperties{.geometry = {150, 154, 23, 32, true, true, true, true},
                .backdrop = r,
                .accessibleName = QStringLiteral("r")}},
        {"Canvas3",
            tk::CanvasProperties{.geometry = {167, 160, 83, 34, true, true, true, true},
                .backdrop = Quendle1,
                .accessibleName = kProductName}},
        {"Timer1", tk::TimerProperties{.period = 4000, .singleShot = true}},
    }};
    createControls(controls);
    // The title bar stays empty; a screen reader names the window all the same.
    //: %1 is the program's name.
    setAccessibleName(tr("About %1").arg(kProductName));
    setAccessibleDescription(kProductName + u' ' + QString::fromLatin1(product::kVersion));
    // The handler goes through ::AboutWnd() rather than capturing this, so it acts on the instance
    // that tk::instance returns.
    Timer1()->setActionHandler([] { ::AboutWnd()->Timer1_Action(); });
}

void AboutWnd::AddMenuHandlers()
{
    addMenuHandler(
        QStringLiteral("AboutMenuItem"), [] { return ::AboutWnd()->AboutMenuItem_Action(); });
}

tk::Label* AboutWnd::StaticText5() const
{
    // Looks the control up by the name it was given in CreateControls0; the two strings must stay
    // the same.
    return control<tk::Label>(QStringLiteral("StaticText5"));
}

tk::Canvas* AboutWnd::Canvas1() const
{
    return control<tk::Canvas>(QStringLiteral("Canvas1"));
}

tk::Canvas* AboutWnd::Canvas4() const
{
    return control<tk::Canvas>(QStringLiteral("Canvas4"));
}

tk::Canvas* AboutWnd::Canvas3() const
{
    return control<tk::Canvas>(QStringLiteral("Canvas3"));
}

tk::Timer* AboutWnd::Timer1() const
{
    return control<tk::Timer>(QStringLiteral("Timer1"));
}

bool AboutWnd::otherWindowShown(const tk::Window* calculator)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = dynamic_cast<const tk::Window*>(widget);
        // Counts any tk::Window that is visible and not closed, other than the calculator and any
        // About window.
        if (window && window != calculator && !dynamic_cast<const class AboutWnd*>(window)
            && window->isVisible() && !window->isClosed())
            return true;
    }
    return false;
}

void AboutWnd::handOver()
{
    ::AboutWnd()->hide();
    ::ControlWnd()->showWindow();
}

void AboutWnd::Timer1_Action()
{
    // Once the calculator is on screen, the time being up only takes the splash away: a
    // window of ours that the person has gone to meanwhile (Ctrl+L, F1) keeps the front and
    // the keys they are typing.
    const tk::Window* calculator = tk::findWindow<class ControlWnd>();
    // When no calculator window exists yet, or it is hidden, or nothing else is shown, the splash
    // hands over as usual.
    if (calculator && calculator->isVisible() && otherWindowShown(calculator)) {
        ::AboutWnd()->hide();
        return;
    }
    handOver();
}

bool AboutWnd::Event_KeyDown(const QString&)
{
    handOver();
    return false;
}

bool AboutWnd::Event_MouseDown(int, int)
{
    handOver();
    return false;
}

bool AboutWnd::AboutMenuItem_Action()
{
    ::AboutWnd()->showWindow();
    return false;
}

void AboutWnd::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window; it is only hidden, so the About menu
    // item can show the same instance again.
    event->ignore();
    hide();
}
