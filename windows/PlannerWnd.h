#pragma once

#include "PlannerReport.h"
#include "Window.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>

class QTableView;

namespace tk {
class Label;
class LinePlot;
class LiveRegion;
class TextField;
class Timer;
} // namespace tk

// The length planner: from the reliability of a test (and optionally its items and a target),
// the curve of reliability against length, a table of lengths, a table of targets and one
// sentence, all brought up to date as the person types. Closing it never quits.
class PlannerWnd : public tk::Window
{
    Q_DECLARE_TR_FUNCTIONS(PlannerWnd)

public:
    tk::TextField* RelFld() const;
    tk::TextField* ItemsFld() const;
    tk::TextField* TargetFld() const;
    tk::Label* MessageTxt() const;
    tk::Label* SentenceTxt() const;
    tk::LinePlot* Curve() const;
    tk::Label* MarkerTxt() const;
    // Draws nothing; screen readers speak what it announces.
    tk::LiveRegion* Announcer() const;
    QTableView* LengthsTbl() const;
    QTableView* TargetsTbl() const;
    // Runs out once typing pauses.
    tk::Timer* FindingTimer() const;

    // Fills the fields from the calculator's case: its reliability, and its target (or the
    // reliability its change gives).
    void takeCase(const QString& reliability, const QString& change, const QString& target);
    // Fills the fields with what a planner closed earlier held.
    void restoreInputs(const QString& reliability, const QString& items, const QString& target);
    // Plans from item scores: their alpha and count of items (none below 1), with alpha's 95 %
    // interval, texts as shown (".7355", ".6793", ".7859"). The target stays as typed; an empty
    // one becomes .90, since the finding needs one. The interval holds until the person edits
    // the reliability.
    // The case says where it came from: alpha or omega, and the items the person left out.
    void planFromData(const QString& alpha, long items, const QString& lower, const QString& upper,
        const PlannerDataCase& dataCase = {});
    // The data window's later alpha, while the case is still the data's (the person has not
    // typed a reliability of her own): the fields follow, the window stays where it is. With no
    // alpha (fewer than two items chosen, or one the planner cannot take) the findings are
    // greyed and a message says the data changed. False once the case is the person's.
    bool followData(const QString& alpha, long items, const QString& lower, const QString& upper,
        const PlannerDataCase& dataCase = {});
    // Whether the finding carries an interval from item scores.
    bool hasInterval() const { return !m_intervalLower.isEmpty(); }

    // Everything below the fields, from the fields' texts.
    void Fld_TextChanged();
    // An edit by the person: the reliability is a typed value now, without an interval.
    void RelFld_TextEdited();
    void Curve_MarkerMoved(const QString& reading);
    // Speaks the sentence, or why there is none, unless that was the last thing said of it.
    void FindingTimer_Action();
    // Speaks the field's value after a key it refused or made something else of.
    void Fld_KeyRefusedOrChanged(tk::TextField* field);

    // What Copy and Print take: the fields' texts and what they give.
    PlannerReport report() const;
    // That page to a PDF file, without the print dialog.
    bool printToPdf(const QString& path) const;

    bool EditCopy_Action();
    bool FilePrint_Action();
    bool ControlMenuItem_Action();
    bool PlannerMenuItem_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void layOut();
    void AddMenuHandlers() override;
    // What the planner says of itself: the finding after typing, values after refused keys.
    void CreateAnnouncements();

    void Event_Close() override;
    void Event_EnableMenuItems() override;

private:
    QString m_spokenFinding; // the finding last spoken, so none is spoken twice over
    // The interval of the reliability from item scores, ends as shown; empty without one.
    QString m_intervalLower;
    QString m_intervalUpper;
    // Where the case with an interval came from (alpha or omega, the items left out).
    PlannerDataCase m_dataCase;
};

// The one planner window, created when none is open.
class PlannerWnd* PlannerWnd();
