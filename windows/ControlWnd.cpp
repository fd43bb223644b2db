/*
 * Builds the calculator window from named control specs and wires its fields, buttons and menu
 * items to handlers. Calculate turns the three field texts into at most one result field's text,
 * plus an optional beep, message box and spoken announcement. Every field's keys pass
 * AFld_KeyDown, and ABFld empties BFld first. The window remembers the case it last gave the
 * length planner, so a new planner gets the last planner's kept inputs back only while the three
 * fields still read as they did. Local files dropped on the window, or on a field through the
 * event filter, open in the data window.
 */
#include "ControlWnd.h"

#include "AboutWnd.h"
#include "CalcTexts.h"
#include "Canvas.h"
#include "Colours.h"
#include "DataWnd.h"
#include "Guarded.h"
#include "Label.h"
#include "LiveRegion.h"
#include "MenuItems.h"
#include "Messages.h"
#include "PictureAccessors.h"
#include "PlannerWnd.h"
#include "ProductTexts.h"
#include "PushButton.h"
#include "Qwindow.h"
#include "RoundRectangle.h"
#include "SpearmanBrown.h"
#include "TextField.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

#include <algorithm>
#include <array>

namespace {

// The characters the key filter lets through, in the order of their codes 46 to 57.
const QString kNumberCharacters = QStringLiteral("./0123456789");

// The template every field copies. field() overrides only the top, length limit, mask and tab
// index, so the left edge, width, font and character filter stay the same for all three.
const tk::TextFieldProperties kField{
    .geometry = {397, 185, 60, 22},
    .font = {.size = 12},
    .alignment = Qt::AlignHCenter,
    .textColor = Qt::black,
    .backgroundColor = Qt::white,
    .hasBorder = true,
    .maximumCharactersAllowed = 5,
    .mask = QStringLiteral(".####"),
    .allowedCharacters = kNumberCharacters,
    .decimalPoint = u'.',
    .decimalComma = true,
    .tabIndex = 0,
};

// Example: BFld is field(227, 3, empty mask, 1). It gets top 227, at most three characters, no
// mask, and the second tab index.
tk::TextFieldProperties field(int top, int limit, const QString& mask, int tabIndex)
{
    tk::TextFieldProperties properties = kField;
    properties.geometry.top = top;
    properties.maximumCharactersAllowed = limit;
    properties.mask = mask;
    properties.tabIndex = tabIndex;
    return properties;
}

// Locks the right and bottom edges and ties the label to the field named in buddy. The optional
// name and description are passed on for that field's screen-reader text; they are empty by
// default.
tk::LabelProperties label(tk::Geometry geometry, const QString& text, const QString& buddy,
    const QString& buddyName = QString(), const QString& buddyDescription = QString())
{
    geometry.lockRight = geometry.lockBottom = true;
    return {.geometry = geometry,
        .text = text,
        .font = {.size = 14, .bold = true},
        .textColor = kLabelGrey,
        .buddy = buddy,
        .buddyName = buddyName,
        .buddyDescription = buddyDescription};
}

// Every button sits on one row (top 359, height 30) with all four edges locked. Each is marked
// default and takes no tab stop, which leaves Tab to the fields.
tk::PushButtonProperties button(int left, int width, const QString& caption, bool bold)
{
    return {.geometry = {left, 359, width, 30, true, true, true, true},
        .caption = caption,
        .font = {.size = 14, .bold = bold},
        .isDefault = true,
        .tabStop = false};
}

} // namespace

class ControlWnd* ControlWnd()
{
    return tk::instance<class ControlWnd>();
}

bool ControlWnd::IsEventImplemented(const QString& eventName)
{
    // Built once on first call; only these three names answer true.
    static const QStringList handled{
        QStringLiteral("Close"), QStringLiteral("Activate"), QStringLiteral("EnableMenuItems")};
    return handled.contains(eventName);
}

void ControlWnd::Layout()
{
    // A fixed 500 by 400 window with no maximize button, so the absolute geometries in the control
    // specs stay valid.
    applyProperties({
        .title = kProductName,
        .size = {500, 400},
        .minimumSize = {64, 64},
        .maximumSize = {500, 500},
        .frame = tk::Frame::Document,
        .hasCloseButton = true,
        .hasMinimizeButton = true,
        .hasMaximizeButton = false,
        .resizeable = false,
        .backgroundColor = Qt::white,
        .menuBarVisible = true,
        .visible = true,
    });
}

void ControlWnd::CreateControls()
{
    // Must come first: CreateAnnouncements and the shortcuts below look the fields and buttons up
    // by name.
    CreateControls0();
    CreateAnnouncements();
    // The buttons take no focus, so the fields keep the Tab key to themselves; these keys
    // reach them instead (Return presses Calculate, the default button).
    addShortcut(
        QKeySequence::keyBindings(QKeySequence::HelpContents), [this] { Qbtn()->pressAsMouse(); });
    addShortcut({QKeySequence(Qt::Key_Escape)}, [this] { ClearBtn()->click(); });
    // A file of item scores dropped here opens in the data window, on a field too.
    setAcceptDrops(true);
    // The filter lets eventFilter claim file drags over a field before the field takes them as
    // dropped text.
    for (tk::TextField* field : {AFld(), BFld(), ABFld()})
        field->installEventFilter(this);
}

void ControlWnd::CreateControls0()
{
    // Built apart from the list so an accessible name and description can be set; the caption "?"
    // alone tells a screen reader little.
    tk::PushButtonProperties help = button(228, 40, QStringLiteral("?"), true);
    help.accessibleName = tr("Help");
    help.accessibleDescription = tr("Opens the help window");
    const std::array<tk::ControlSpec, 12> controls{{
        {"CalcBtn", button(38, 100, tr("Calculate"), false)},
        {"ClearBtn", button(366, 100, tr("Clear"), false)},
        {"AFld", field(185, 5, QStringLiteral(".####"), 0)},
        {"BFld", field(227, 3, QString(), 1)},
        {"ABFld", field(270, 5, QStringLiteral(".####"), 3)},
        // As wide as the modified test's label: its translations run as long.
        {"StaticText1", label({38, 187, 285, 20}, tr("Reliability of original test:"), "AFld")},
        {"StaticText2",
            label({38, 223, 334, 29}, tr("Proportional change in test length (.01 - 100):"), "BFld",
                //: The change field's name for a screen reader: its label without the range.
                tr("Proportional change in test length"),
                //: The change field's description for a screen reader.
                tr("from .01 to 100"))},
        {"modTxt", label({38, 271, 285, 20}, tr("Reliability of modified test:"), "ABFld")},
        {"Canvas2",
            tk::CanvasProperties{.geometry = {29, 10, 437, 42, true, true, true, true},
                .backdrop = SBtitle,
                //: The title banner's picture, as a screen reader names it.
                .accessibleName = tr("Spearman-Brown Reliability Calculator")}},
        {"copyright",
            tk::LabelProperties{.geometry = {35, 40, 418, 15, true, true, true, true},
                .text = creditLine(),
                .font = {.size = 9},
                .textColor = QColor(0x4C, 0x4C, 0x4C),
                .alignment = Qt::AlignHCenter,
                .multiline = true},
            "Canvas2"},
        {"RoundRectangle1",
            tk::RoundRectangleProperties{.geometry = {29, 64, 437, 5},
                .fillColor = QColor(0x7F, 0x7F, 0x7F),
                .borderColor = Qt::black,
                .borderWidth = 1,
                .cornerWidth = 10,
                .cornerHeight = 10}},
        {"Qbtn", help},
    }};
    // The live region is created after the specs and given its object name, so Announcer() finds
    // it by name like the other controls.
    createControls(controls);
    (new tk::LiveRegion(content()))->setObjectName(QStringLiteral("Announcer"));

    // Handlers are bound only now, once every control exists.
    CalcBtn()->setActionHandler([this] { CalcBtn_Action(); });
    ClearBtn()->setActionHandler([this] { ClearBtn_Action(); });
    AFld()->setKeyDownHandler([this](const QString& key) { return AFld_KeyDown(key); });
    BFld()->setKeyDownHandler([this](const QString& key) { return BFld_KeyDown(key); });
    ABFld()->setKeyDownHandler([this](const QString& key) { return ABFld_KeyDown(key); });
    Qbtn()->setActionHandler([this] { Qbtn_Action(); });
    // The help window opens on the press itself; Qbtn_Action adds nothing.
    Qbtn()->setMouseDownHandler([this](int x, int y) { return Qbtn_MouseDown(x, y); });
}

void ControlWnd::CreateAnnouncements()
{
    // Each connection captures its own field, so the announcement reads the field that raised the
    // signal.
    for (tk::TextField* field : {AFld(), BFld(), ABFld()}) {
        connect(field, &tk::TextField::keyRefusedOrChanged, this,
            [this, field] { tk::guarded([&] { Fld_KeyRefusedOrChanged(field); }); });
    }
}

void ControlWnd::AddMenuHandlers()
{
    // Both About entries open the same window.
    addMenuHandler(QStringLiteral("AboutMenuItem"), [this] { return AboutMenuItem_Action(); });
    addMenuHandler(QStringLiteral("AboutOstrel"), [this] { return AboutOstrel_Action(); });
    addMenuHandler(QStringLiteral("PlannerMenuItem"), [this] { return PlannerMenuItem_Action(); });
    // Adds the Open Data and data-window handlers, so those menu items also work while this window
    // is in front.
    addItemDataMenuHandlers(*this);
}

tk::PushButton* ControlWnd::CalcBtn() const
{
    return control<tk::PushButton>(QStringLiteral("CalcBtn"));
}

tk::PushButton* ControlWnd::ClearBtn() const
{
    return control<tk::PushButton>(QStringLiteral("ClearBtn"));
}

tk::TextField* ControlWnd::AFld() const
{
    return control<tk::TextField>(QStringLiteral("AFld"));
}

tk::TextField* ControlWnd::BFld() const
{
    return control<tk::TextField>(QStringLiteral("BFld"));
}

tk::TextField* ControlWnd::ABFld() const
{
    return control<tk::TextField>(QStringLiteral("ABFld"));
}

tk::Label* ControlWnd::StaticText1() const
{
    return control<tk::Label>(QStringLiteral("StaticText1"));
}

tk::Label* ControlWnd::StaticText2() const
{
    return control<tk::Label>(QStringLiteral("StaticText2"));
}

tk::Label* ControlWnd::modTxt() const
{
    return control<tk::Label>(QStringLiteral("modTxt"));
}

tk::Canvas* ControlWnd::Canvas2() const
{
    return control<tk::Canvas>(QStringLiteral("Canvas2"));
}

tk::Label* ControlWnd::copyright() const
{
    return control<tk::Label>(QStringLiteral("copyright"));
}

tk::RoundRectangle* ControlWnd::RoundRectangle1() const
{
    return control<tk::RoundRectangle>(QStringLiteral("RoundRectangle1"));
}

tk::PushButton* ControlWnd::Qbtn() const
{
    return control<tk::PushButton>(QStringLiteral("Qbtn"));
}

tk::LiveRegion* ControlWnd::Announcer() const
{
    return control<tk::LiveRegion>(QStringLiteral("Announcer"));
}

void ControlWnd::CalcBtn_Action()
{
    // calculate returns what to do: whether to beep, a message code, which field gets the result,
    // and its text.
    const CalcOutcome outcome = calculate(
        AFld()->text().toStdString(), BFld()->text().toStdString(), ABFld()->text().toStdString());
    // The beep and the message are independent of each other and of whether a result is written.
    if (outcome.beep)
        tk::Beep();
    if (outcome.message != CalcMessage::None)
        tk::MsgBox(CalcTexts::message(outcome.message));
    tk::TextField* result = nullptr;
    switch (outcome.field) {
    case ResultField::BFld:
        result = BFld();
        break;
    case ResultField::ABFld:
        result = ABFld();
        break;
    // No result field means no text changes and nothing is announced, though a beep or message may
    // already have happened.
    case ResultField::None:
        return;
    }
    // The text is set before the announcement, so the spoken value is the new one.
    result->setText(QString::fromStdString(outcome.text));
    // A screen reader hears the result where the focus is: a key in the modified field
    // empties the change field, so the focus stays.
    Announcer()->announce(result->accessibleName() + u' ' + result->text());
}

void ControlWnd::ClearBtn_Action()
{
    const std::array fields{AFld(), BFld(), ABFld()};
    // Checked before clearing, so the focus announcement below is made only when something was
    // actually emptied.
    const bool filled
        = std::any_of(fields.begin(), fields.end(), [](auto* f) { return !f->text().isEmpty(); });
    tk::TextField* first = AFld();
    // The focus moves before the fields empty: a screen reader that hears the first field's
    // caret move first takes that for the focus and says nothing more. It reads the field
    // once this handler is done, empty by then. Where the focus stays, the region says
    // where it is.
    const bool focusMoves = !first->hasFocus();
    first->setFocus(Qt::OtherFocusReason);
    for (tk::TextField* field : fields)
        field->setText(QString());
    // Example: AFld has the focus and BFld holds 2, so the focus does not move and the region says
    // AFld's name. With all three fields already empty, nothing is said.
    if (filled && !focusMoves)
        Announcer()->announce(first->accessibleName());
}

bool ControlWnd::AFld_KeyDown(const QString& key)
{
    // An empty key gives code 0, which matches no allowed code and so beeps.
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    // Codes 46 to 57 are "." "/" and the digits; 8 and 9 are Backspace and Tab. Returning false
    // lets the key reach the field. Example: "a" is 97, so it beeps and is swallowed.
    if ((code >= 46 && code <= 57) || code == 8 || code == 9)
        return false;
    tk::Beep();
    return true;
}

bool ControlWnd::BFld_KeyDown(const QString& key)
{
    // BFld uses the very same filter.
    return AFld_KeyDown(key);
}

bool ControlWnd::ABFld_KeyDown(const QString& key)
{
    // BFld is emptied even when the filter then refuses the key.
    BFld()->setText(QString());
    return AFld_KeyDown(key);
}

// Called through the signal wired in CreateAnnouncements; an empty field announces nothing.
void ControlWnd::Fld_KeyRefusedOrChanged(tk::TextField* field)
{
    // After the beep, or where the field made something else of the key: what it holds now.
    if (!field->text().isEmpty())
        Announcer()->announce(field->text());
}

// Nothing to do here: the help window already opened in Qbtn_MouseDown.
void ControlWnd::Qbtn_Action() { }

bool ControlWnd::Qbtn_MouseDown(int, int)
{
    ::Qwindow()->showWindow();
    return false;
}

bool ControlWnd::AboutMenuItem_Action()
{
    ::AboutWnd()->showWindow();
    return false;
}

bool ControlWnd::AboutOstrel_Action()
{
    // The same About window as AboutMenuItem_Action.
    return AboutMenuItem_Action();
}

bool ControlWnd::PlannerMenuItem_Action()
{
    // One already open keeps what the person typed there.
    if (auto* open = tk::findWindow<class PlannerWnd>()) {
        open->showWindow();
        return true;
    }
    // No planner is open, so a new one gets its starting values before it is shown.
    auto* planner = ::PlannerWnd();
    const std::array<QString, 3> now = caseTexts();
    // Example: a planner opened while the fields read .8, 2 and empty, then closed and kept its
    // inputs. If the fields still read the same, those inputs come back. Once Calculate has filled
    // ABFld, the texts differ and the new planner takes the new case instead.
    if (m_plannerInputs && now == m_caseTaken) {
        const auto& [reliability, items, target] = *m_plannerInputs;
        planner->restoreInputs(reliability, items, target);
    } else {
        planner->takeCase(now[0], now[1], now[2]);
        m_caseTaken = now;
        // Dropping the kept inputs ensures a planner from an older case never overrides the case
        // just taken.
        m_plannerInputs.reset();
    }
    planner->showWindow();
    return true;
}

void ControlWnd::keepPlannerInputs(const std::array<QString, 3>& inputs)
{
    // Replaces any earlier kept inputs. PlannerMenuItem_Action uses them only while caseTexts()
    // matches m_caseTaken.
    m_plannerInputs = inputs;
}

std::array<QString, 3> ControlWnd::caseTexts() const
{
    // In the order AFld, BFld, ABFld, matching takeCase's arguments.
    return {AFld()->text(), BFld()->text(), ABFld()->text()};
}

// Whenever the calculator becomes the active window, the About window is hidden.
void ControlWnd::Event_Activate()
{
    ::AboutWnd()->hide();
}

void ControlWnd::Event_Close()
{
    // Closing this window ends the event loop with status 0, whatever other windows are open.
    QCoreApplication::exit(0);
}

// The calculator's own menu item is off here. enableItemDataMenuItems always enables Open Data,
// and enables the data window's item only when that window exists and holds data.
void ControlWnd::Event_EnableMenuItems()
{
    ::ControlMenuItem()->setEnabled(false);
    ::AboutMenuItem()->setEnabled(true);
    ::AboutOstrel()->setEnabled(true);
    ::PlannerMenuItem()->setEnabled(true);
    enableItemDataMenuItems();
}

bool ControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    // A field takes dropped text as typed; a dropped file is the window's.
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    // Only drags and drops over a field that carry a local file are taken here; any other drag
    // falls through to the base filter and reaches the field as usual.
    if ((drag || event->type() == QEvent::Drop) && qobject_cast<tk::TextField*>(watched)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // droppedFile gives the first local file's path, or an empty string when there is none.
        if (!DataWnd::droppedFile(drop->mimeData()).isEmpty()) {
            // Enter and move are accepted so the drop is offered; the drop itself goes to
            // dropEvent, as if it landed on the window.
            if (drag)
                drop->acceptProposedAction();
            else
                dropEvent(drop);
            // True keeps the field from also handling the event.
            return true;
        }
    }
    return tk::Window::eventFilter(watched, event);
}

void ControlWnd::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags with no local file are left unaccepted, so they cannot be dropped here.
    if (!DataWnd::droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ControlWnd::dropEvent(QDropEvent* event)
{
    const QString path = DataWnd::droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opens in the data window, which is created on first use and reads the file on a thread of
    // its own.
    tk::guarded([&] { ::DataWnd()->openFile(path); });
}
