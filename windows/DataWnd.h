#pragma once

#include "DataReport.h"
#include "ItemData.h"
#include "PlannerTexts.h"
#include "Reliability.h"
#include "Window.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QMimeData;
class QProgressBar;
class QScrollArea;
class QTableView;
class QThread;

class TotalsHistogram;

namespace tk {
class BarPlot;
class Label;
class LiveRegion;
class PushButton;
class TextField;
class Timer;
} // namespace tk

// The data window: item scores read from a file or pasted cells, with the reliability of the
// chosen items, its interval, the split halves and each item's statistics. Choosing and
// reversing items recompute at once; "Plan Length" takes alpha into the planner. Reading runs
// off the GUI thread; a read that takes a while shows its progress with Cancel. One window at
// a time; closing it never quits.
class DataWnd : public tk::Window
{
    Q_DECLARE_TR_FUNCTIONS(DataWnd)

public:
    ~DataWnd() override;

    tk::Label* FileTxt() const;
    tk::Label* CountsTxt() const;
    // The numbers that mean a missing answer ("-9, 99"): a change reads the data again.
    tk::TextField* MissingFld() const;
    // The items' lowest and highest score for reversing ("1-5"); empty: over the chosen items.
    tk::TextField* ScaleFld() const;
    // The answer key, as a row: the right answers in the order of the file's columns
    // ("B, D, A") or each with its item ("q1=B"); a change reads the data again, scoring them.
    tk::TextField* KeyFld() const;
    // Chooses a key file (item and right answer, a row each) and puts it in the field.
    tk::PushButton* KeyBtn() const;
    // What is wrong with the text of a field (or the key file).
    tk::Label* FieldMsgTxt() const;
    // Of a workbook with more than one sheet, the sheet shown; choosing another reads it.
    QComboBox* SheetBox() const;
    QLabel* SheetLbl() const;
    QProgressBar* ReadProgress() const;
    tk::PushButton* CancelBtn() const;
    QTableView* CoefficientsTbl() const;
    QTableView* HalvesTbl() const;
    // The total score's mean, SD, lowest and highest, and the correlations between items.
    QTableView* SummaryTbl() const;
    // Why there is no omega, and the SEM.
    tk::Label* SemTxt() const;
    // The persons' totals; its accessible description says each bar.
    tk::BarPlot* HistogramPlt() const;
    // The items whose dropping in turn raises alpha, and the button that leaves them out.
    tk::Label* DropTxt() const;
    tk::PushButton* DropBtn() const;
    QTableView* ItemsTbl() const;
    tk::Label* WarningsTxt() const;
    // Holds the warnings, scrolled when there are many.
    QScrollArea* WarningsArea() const;
    tk::Label* NotesTxt() const;
    tk::PushButton* PlanBtn() const;
    tk::PushButton* PlanOmegaBtn() const;
    // Draws nothing; screen readers speak what it announces.
    tk::LiveRegion* Announcer() const;
    // Shows the progress once a read has taken a while.
    tk::Timer* OpenedTimer() const;
    tk::Timer* ProgressTimer() const;

    // Reads the file off the GUI thread and shows it; a file that cannot be read is said in a
    // message box and leaves what was shown before.
    void openFile(const QString& path);
    // The same for cells copied from a spreadsheet (tab-separated text).
    void openText(const QString& text);
    // Whether scores are shown.
    bool hasData() const;
    // Whether a read is under way.
    bool isReading() const;

    // What Copy and Print take; empty without data.
    std::optional<DataReport> report() const;
    // That page to a PDF file, without the print dialog.
    bool printToPdf(const QString& path) const;
    // What the printed page is named after: the data file's name; empty for pasted cells.
    QString documentName() const;

    void CancelBtn_Action();
    void SheetBox_Activated(int index);
    void MissingFld_Finished();
    void ScaleFld_Finished();
    // Opens the planner with alpha or omega as shown, its interval and the items left out.
    void planLength(PlannerCoefficient coefficient);
    QString plannedValue(PlannerCoefficient coefficient) const;
    PlannerDataCase plannerCase(PlannerCoefficient coefficient) const;
    void DropBtn_Action();
    void KeyFld_Finished();
    void KeyBtn_Action();
    // The key file chosen, as KeyBtn does without its dialog; false where it cannot be read.
    bool openKeyFile(const QString& path);
    void OpenedTimer_Action();
    void ProgressTimer_Action();

    bool EditCopy_Action();
    bool EditPaste_Action();
    bool FilePrint_Action();
    bool ControlMenuItem_Action();
    bool PlannerMenuItem_Action();
    bool DataMenuItem_Action();

    // Asks for a file with the standard dialog and opens it in the data window.
    static bool chooseFile(QWidget* parent);
    // The first local file a drag carries, or nothing.
    static QString droppedFile(const QMimeData* data);

protected:
    void Layout() override;
    void CreateControls() override;
    void layOut();
    void AddMenuHandlers() override;

    void Event_Close() override;
    void Event_EnableMenuItems() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Reading;
    enum class Purpose
    {
        Open, // new data: every item chosen, none reversed
        Rechoose, // the same data over the chosen items
        Totals, // the same data, with the persons' totals over the chosen items as reversed
    };
    struct Source
    {
        QString path;
        QString text; // pasted cells, where path is empty
        QString sheet; // of a workbook, the one to read; empty: the first with scores
        ItemReadOptions options; // the missing codes
    };

    // countOnly: the persons complete over `only` are all that is wanted (one item chosen).
    void startReading(const Source& source, std::optional<std::vector<std::size_t>> only,
        Purpose purpose, bool countOnly = false);
    void readingFinished(const std::shared_ptr<Reading>& reading);
    // Runs a read on a thread of its own; readingFinished() takes its outcome.
    void runReading(const std::shared_ptr<Reading>& reading,
        std::optional<std::vector<std::size_t>> only, std::optional<FileStamp> unchanged,
        bool countOnly);
    // The persons' totals over the chosen items, reversed as shown, read in the background.
    void readTotals(const std::vector<std::size_t>& chosen, const std::vector<bool>& reversed);
    void cancelTotals();
    void totalsFinished(const std::shared_ptr<Reading>& reading);
    void cancelReading();
    void showReading(bool reading);
    // What is said once a file is shown: the file, persons, items, alpha with its interval
    // and the number of warnings.
    QString openedFinding() const;
    // Another file or pasted cells are read without the key of the data shown.
    void forgetKey();
    // Reads the data again with the key given (empty: none), the choice kept.
    void applyKey(const std::vector<ScoreKeyAnswer>& key);
    // Says text now, and drops what the opening was still to say.
    void announce(const QString& text);

    // The chosen items (indexes into the data's items, in the file's order).
    std::vector<std::size_t> chosenItems() const;
    // From the check boxes: analyses the chosen items, reading again where the moments at hand
    // do not cover them.
    void recompute();
    void showData();
    // The sheets of a workbook to choose from, the one read current; hidden for one sheet.
    void showSheets();
    void showReport();
    void fillItemRows();
    // The histogram of the totals, the SEM (or why there is no omega) and the drop sequence.
    void showTotals(const TotalsHistogram& histogram, const QString& sem, const QString& drops);
    void ItemsTbl_ItemChanged(int row, int column);
    // The finding after the check box just toggled, said with it (once).
    QString withToggled(const QString& finding);
    // The menu items as they now stand, while the window is the active one: Copy, Print and
    // Paste follow the data and the clipboard, not only the opening of a menu.
    void refreshMenuItems();
    // A planner that took its case from the window plans from the window's alpha as it is now.
    void updatePlanner();

    Source m_source;
    std::optional<ItemData> m_data;
    // The missing codes and the scale as the fields last gave them.
    ItemReadOptions m_readOptions;
    std::optional<std::pair<double, double>> m_scale;
    std::vector<bool> m_included; // per item of the data
    std::vector<bool> m_reversed;
    // The choice a read under way was started for, and the one shown before it.
    std::vector<bool> m_includedBefore;
    ItemChoice m_choice;
    std::optional<ReliabilityReport> m_report;
    std::shared_ptr<Reading> m_reading;
    // A read for the totals of the choice shown, beside any other.
    std::shared_ptr<Reading> m_totalsReading;
    // The coefficient the planner that follows this window plans from.
    PlannerCoefficient m_plannerCoefficient = PlannerCoefficient::Alpha;
    std::optional<TotalChoice> m_totalsAsked;
    QList<QPointer<QThread>> m_threads;
    QString m_openedFinding; // said once the window has settled after opening
    bool m_filling = false; // the window itself writes the item table
    // Each item's figures when it was last among the chosen items: a left-out item keeps them.
    std::vector<std::optional<ItemStatistic>> m_lastStatistics;
    bool m_plannerFollows = false; // Plan Length was pressed
    QString m_toggled; // the check box toggled last, in words, until said
};

// The one data window, created when none is open.
class DataWnd* DataWnd();

// The menu items that serve item data in every window that offers them: File > Open Item
// Data… and Window > Item Data.
void addItemDataMenuHandlers(tk::Window& window);
void enableItemDataMenuItems();
