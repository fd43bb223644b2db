/*
 * Builds the help window: Layout sets its title, size, frame and menu bar, and CreateControls
 * fills it with one text area holding the help text. That area then takes the focus, and the close
 * keys are bound to it. The area is found by the name it was created under, so StaticText2 only
 * finds it after CreateControls0 has run. Closing the window hides it.
 */
#include "Qwindow.h"

#include "HelpText.h"
#include "MenuBar.h"
#include "ProductTexts.h"
#include "TextArea.h"

#include <array>

// The function shares the class's name and hides it here, so the class keyword is needed to name
// the type.
class Qwindow* Qwindow()
{
    return tk::instance<class Qwindow>();
}

QString Qwindow::title()
{
    //: The help window's title; %1 is the program's name.
    return tr("%1 Information").arg(kProductName);
}

bool Qwindow::IsEventImplemented(const QString& eventName)
{
    // Built once, on the first call; any other name, such as "Resize", gives false.
    static const QStringList handled{QStringLiteral("Layout"), QStringLiteral("CreateControls"),
        QStringLiteral("AddMenuHandlers"), QStringLiteral("Close"), QStringLiteral("MouseDown"),
        QStringLiteral("KeyDown")};
    return handled.contains(eventName);
}

void Qwindow::Layout()
{
    setOwnMenuBar(tk::applicationMenuBar());
    // The text area below is given the same 500 by 475 as this starting size.
    applyProperties({
        .title = title(),
        .size = {500, 475},
        .minimumSize = {64, 64},
        .maximumSize = {32000, 32000},
        .frame = tk::Frame::Document,
        .hasCloseButton = true,
        .hasMinimizeButton = false,
        .hasMaximizeButton = false,
        .resizeable = true,
        .backgroundColor = Qt::white,
        .menuBarVisible = true,
        .visible = true,
    });
}

void Qwindow::CreateControls()
{
    CreateControls0();
    // The text takes the keys from the start, so Page Down and the arrows scroll at once.
    StaticText2()->setFocus(Qt::OtherFocusReason);
    // Escape and Ctrl+W close it everywhere, besides the platform's own Close keys.
    addShortcut(closeKeys(), [this] { close(); });
}

void Qwindow::CreateControls0()
{
    const std::array<tk::ControlSpec, 1> controls{{
        {"StaticText2",
            tk::TextAreaProperties{.geometry = {-1, -1, 500, 475, true, true, true, true},
                .value = helpText(),
                .font = {.size = 11},
                .textColor = Qt::black,
                .backgroundColor = Qt::white,
                .hasVerticalScrollbar = true,
                .hasHorizontalScrollbar = false,
                .hasBorder = true,
                .readOnly = false,
                .tabStop = false,
                .allowTabs = false,
                .accessibleName = title()}},
    }};
    // The spec's name "StaticText2" must match the one StaticText2() looks up, or that lookup will
    // not find this control.
    createControls(controls);
}

void Qwindow::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EditCopy"), [this] { return EditCopy_Action(); });
}

tk::TextArea* Qwindow::StaticText2() const
{
    return control<tk::TextArea>(QStringLiteral("StaticText2"));
}

bool Qwindow::EditCopy_Action()
{
    return true;
}

void Qwindow::Event_Close()
{
    // This only hides the window; nothing here destroys it.
    hide();
}

bool Qwindow::Event_MouseDown(int, int)
{
    return false;
}

bool Qwindow::Event_KeyDown(const QString&)
{
    return false;
}
