#pragma once

#include "Window.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

namespace tk {
class Canvas;
class Label;
class LiveRegion;
class PushButton;
class RoundRectangle;
class TextField;
} // namespace tk

// The calculator window: three labelled fields, Calculate, Clear and "?", under a title
// banner and a rule. Typed keys pass a filter; Calculate runs the Spearman-Brown
// calculation; closing the window quits the application.
//
// The class and its global accessor share the name ControlWnd (as struct stat and stat() do),
// so code outside the class names the type as `class ControlWnd`.
class ControlWnd : public tk::Window
{
    Q_DECLARE_TR_FUNCTIONS(ControlWnd)

public:
    // Whether the class handles the window event of that name.
    static bool IsEventImplemented(const QString& eventName);

    tk::PushButton* CalcBtn() const;
    tk::PushButton* ClearBtn() const;
    tk::TextField* AFld() const;
    tk::TextField* BFld() const;
    tk::TextField* ABFld() const;
    tk::Label* StaticText1() const;
    tk::Label* StaticText2() const;
    tk::Label* modTxt() const;
    tk::Canvas* Canvas2() const;
    tk::Label* copyright() const;
    tk::RoundRectangle* RoundRectangle1() const;
    tk::PushButton* Qbtn() const;
    // Speaks results and the like for screen readers; shows nothing.
    tk::LiveRegion* Announcer() const;

    void CalcBtn_Action();
    void ClearBtn_Action();
    // The key filter of AFld and BFld: "." "/" and digits, Backspace and Tab pass; any
    // other key beeps and is swallowed (true).
    bool AFld_KeyDown(const QString& key);
    bool BFld_KeyDown(const QString& key);
    // Empties BFld first, so a reliability typed here leads to the backward calculation.
    bool ABFld_KeyDown(const QString& key);
    // Speaks the field's value after a key it refused or made something else of.
    void Fld_KeyRefusedOrChanged(tk::TextField* field);
    void Qbtn_Action();
    // Opens the help window on the press, before the button's click completes.
    bool Qbtn_MouseDown(int x, int y);

    bool AboutMenuItem_Action();
    bool AboutOstrel_Action();
    // Brings the open length planner to the front, or opens one: with what the last planner
    // of the session held when it closed, unless this window holds a newer case, which the
    // new planner takes instead.
    bool PlannerMenuItem_Action();
    // A closing planner leaves its fields' texts here for the next one.
    void keepPlannerInputs(const std::array<QString, 3>& inputs);

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers() override;
    // What the window says of itself beyond its results: values after refused keys.
    void CreateAnnouncements();

    void Event_Activate() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The three fields' texts: a case is newer when any of them reads otherwise.
    std::array<QString, 3> caseTexts() const;

    std::array<QString, 3> m_caseTaken;
    std::optional<std::array<QString, 3>> m_plannerInputs;
};

// The one calculator window, created on first use.
class ControlWnd* ControlWnd();
