#include "DataWnd.h"

#include "AnswerKey.h"
#include "BarPlot.h"
#include "CellTables.h"
#include "Colours.h"
#include "ControlWnd.h"
#include "CountedText.h"
#include "DataPage.h"
#include "Fonts.h"
#include "Guarded.h"
#include "Label.h"
#include "LiveRegion.h"
#include "MenuItems.h"
#include "Messages.h"
#include "Modules.h"
#include "PlannerWnd.h"
#include "Printing.h"
#include "PushButton.h"
#include "ScoreLists.h"
#include "TextField.h"
#include "Timer.h"
#include "TotalsHistogram.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>

// What a read shares between its thread and the window: the window asks it to stop and
// looks at its progress; the thread leaves its outcome.
struct DataWnd::Reading
{
    std::atomic<bool> cancelled{false};
    std::atomic<double> progress{0};
    Purpose purpose = Purpose::Open;
    Source source;
    std::optional<ItemData> data;
    QString error;
    bool wasCancelled = false;
    // The same data read with other options: the choice stays where the items are the same.
    bool keepChoice = false;
};

namespace {

enum ItemColumnIndex
{
    kItemCol,
    kMeanCol,
    kSdCol,
    kItemRestCol,
    kIfDeletedCol,
    kIncludeCol,
    kReverseCol,
    kMissingCol, // the share of persons without a score, as read
    kWhyCol, // why a column is left out of the items, where it is
    kItemColumns,
};

// The row's item (its index in the data) on the name cell; each cell's value for sorting.
constexpr int kItemRole = Qt::UserRole;
constexpr int kSortRole = Qt::UserRole + 1;

// The folder the file dialog opens in: where the last file came from.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

// A small table as large as its cells, no wider.
void fitDataTable(QTableView* view)
{
    tk::fitToCells(view);
    view->setFixedWidth(view->minimumWidth());
}

// A cell as a screen reader hears it: the row's name, the column and the value ("item 3,
// item-rest r .4512").
QString spokenDataCell(const QString& row, const QString& column, const QString& text)
{
    if (column.isEmpty())
        return row;
    if (text.isEmpty()) {
        //: A table cell as a screen reader hears it: the row's name, the column's ("q3, reverse")
        return DataWnd::tr("%1, %2").arg(row, column);
    }
    const QString value = text == QStringLiteral("–") ? DataWnd::tr("undefined") : text;
    //: A table cell as a screen reader hears it: the row's name, the column's and the value
    //: ("q3, item-rest r .6029")
    return DataWnd::tr("%1, %2 %3").arg(row, column, value);
}

// What is said when the chosen items change: their number and alpha.
QString choiceFinding(const ReliabilityReport& report)
{
    //: Said when the chosen items change: their number and alpha (".7355")
    return DataWnd::tr("%1 items: alpha %2")
        .arg(report.items)
        .arg(DataReport::reliabilityText(report.alpha));
}

QStandardItem* cellItem(const QString& text, const QString& spoken, bool first)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(spoken, Qt::AccessibleTextRole);
    if (first) {
        QFont bold = tk::systemFont({.size = 12, .bold = true});
        item->setFont(bold);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

// Fills a small table: the first row names the columns; the screen reader hears each cell
// with its row's name and its column's spoken name.
void fillDataTable(QTableView* view, const CellTable& table, const QStringList& spokenColumns)
{
    auto* model = static_cast<QStandardItemModel*>(view->model());
    model->clear();
    if (table.empty())
        return;
    model->setColumnCount(int(table.front().size()));
    model->setRowCount(int(table.size()) - 1);
    model->setHorizontalHeaderLabels(table.front());
    for (std::size_t r = 1; r < table.size(); ++r) {
        for (qsizetype c = 0; c < table.front().size(); ++c) {
            const QString text = c < table[r].size() ? table[r][c] : QString();
            model->setItem(int(r - 1), int(c),
                cellItem(text, spokenDataCell(table[r][0], spokenColumns.value(c), text), c == 0));
        }
    }
    fitDataTable(view);
}

double sortValue(const std::optional<double>& value)
{
    return value && std::isfinite(*value) ? *value : -std::numeric_limits<double>::infinity();
}

void setNumberCell(QStandardItem* item, const QString& row, const QString& column,
    const QString& text, const std::optional<double>& value)
{
    item->setText(text);
    item->setData(spokenDataCell(row, column, text), Qt::AccessibleTextRole);
    item->setData(sortValue(value), kSortRole);
}

QStringList itemSpokenColumns()
{
    return {QString(), DataWnd::tr("mean"), DataWnd::tr("SD"), DataWnd::tr("item-rest r"),
        DataWnd::tr("alpha if deleted"), DataWnd::tr("include"), DataWnd::tr("reverse"),
        DataWnd::tr("missing %"), DataWnd::tr("left out as")};
}

// A click anywhere in a check box's cell toggles it, not only on the small box; a click on
// the box itself toggles once. The keys stay the delegate's (Space toggles).
class WholeCellCheck : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override
    {
        const bool checkable = (index.flags() & Qt::ItemIsUserCheckable)
            && (index.flags() & Qt::ItemIsEnabled) && index.data(Qt::CheckStateRole).isValid();
        if (!checkable)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The press selects the cell; the release toggles.
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                && event->type() == QEvent::MouseButtonDblClick;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton
                || !option.rect.contains(mouse->position().toPoint()))
                return false;
            const bool checked
                = Qt::CheckState(index.data(Qt::CheckStateRole).toInt()) == Qt::Checked;
            return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        default:
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
    }
};

// Whether the rows already stand in the order a sort by the column would give.
bool inOrder(const QStandardItemModel* model, int column, Qt::SortOrder order)
{
    const int role = model->sortRole();
    for (int row = 1; row < model->rowCount(); ++row) {
        const QStandardItem* above = model->item(row - 1, column);
        const QStandardItem* item = model->item(row, column);
        if (!above || !item)
            return false;
        const double before = above->data(role).toDouble();
        const double here = item->data(role).toDouble();
        if (order == Qt::AscendingOrder ? here < before : here > before)
            return false;
    }
    return true;
}

// The grey of figures that are not part of the analysis shown.
const QColor kLeftOutGrey(0x88, 0x88, 0x88);

} // namespace

class DataWnd* DataWnd()
{
    return tk::instance<class DataWnd>();
}

DataWnd::~DataWnd()
{
    // The reading thread looks at its flag often; it must not outlive the program's objects.
    cancelReading();
    for (const QPointer<QThread>& thread : std::as_const(m_threads)) {
        if (thread)
            thread->wait();
    }
}

void DataWnd::Layout()
{
    applyProperties({
        .title = DataReport::title(),
        .size = {780, 720},
        .frame = tk::Frame::Document,
        .hasCloseButton = true,
        .hasMinimizeButton = true,
        .hasMaximizeButton = true,
        .resizeable = true,
        .backgroundColor = Qt::white,
        .menuBarVisible = true,
        .visible = true,
    });
}

void DataWnd::CreateControls()
{
    const std::array<tk::ControlSpec, 18> controls{{
        {"MissingFld", tk::TextFieldProperties{.geometry = {0, 0, 110, 22}, .font = {.size = 13}}},
        {"ScaleFld", tk::TextFieldProperties{.geometry = {0, 0, 70, 22}, .font = {.size = 13}}},
        // The layout gives the labels their room; their geometry is only the widest caption
        // they may take before a smaller type.
        {"MissingLbl",
            tk::LabelProperties{.geometry = {0, 0, 300, 20},
                .text = tr("Missing codes:"),
                .font = {.size = 13},
                .buddy = QStringLiteral("MissingFld"),
                .buddyDescription = tr("Numbers that mean a missing answer, separated by "
                                       "commas, such as -9, 99")}},
        {"ScaleLbl",
            tk::LabelProperties{.geometry = {0, 0, 150, 20},
                .text = tr("Scale:"),
                .font = {.size = 13},
                .buddy = QStringLiteral("ScaleFld"),
                .buddyDescription = tr("The items' lowest and highest score, for reversing, "
                                       "such as 1-5; empty: over the chosen items")}},
        {"KeyFld", tk::TextFieldProperties{.geometry = {0, 0, 300, 22}, .font = {.size = 13}}},
        {"KeyLbl",
            tk::LabelProperties{.geometry = {0, 0, 200, 20},
                .text = tr("Answer key:"),
                .font = {.size = 13},
                .buddy = QStringLiteral("KeyFld"),
                .buddyDescription = tr("The right answers in the order of the file's columns, "
                                       "such as B, D, A, or each with its item, such as q1=B; "
                                       "the answers are scored 1 right, 0 wrong; empty: no "
                                       "key")}},
        {"KeyBtn",
            tk::PushButtonProperties{.geometry = {0, 0, 110, 24},
                .caption = tr("Key File…"),
                .tabStop = true,
                .accessibleDescription = tr("Opens a file of the right answers: the item and "
                                            "its answer, a row each")}},
        {"FieldMsgTxt",
            tk::LabelProperties{.geometry = {0, 0, 300, 20},
                .font = {.size = 12},
                .textColor = QColor(0xB0, 0x00, 0x00),
                .multiline = true}},
        {"FileTxt",
            tk::LabelProperties{.geometry = {0, 0, 740, 20},
                .text = tr("No item data open. Open a file (Ctrl+O), drop one here, or paste "
                           "cells copied from a spreadsheet (Ctrl+V)."),
                .font = {.size = 14, .bold = true},
                .multiline = true}},
        {"CountsTxt",
            tk::LabelProperties{
                .geometry = {0, 0, 740, 20}, .font = {.size = 13}, .multiline = true}},
        {"CancelBtn",
            tk::PushButtonProperties{
                .geometry = {0, 0, 90, 24}, .caption = tr("Cancel"), .tabStop = true}},
        {"WarningsTxt",
            tk::LabelProperties{.geometry = {0, 0, 740, 20},
                .font = {.size = 13},
                .textColor = QColor(0xB0, 0x00, 0x00),
                .multiline = true}},
        {"NotesTxt",
            tk::LabelProperties{.geometry = {0, 0, 740, 20},
                .font = {.size = 12},
                .textColor = kLabelGrey,
                .multiline = true}},
        {"SemTxt",
            tk::LabelProperties{
                .geometry = {0, 0, 360, 20}, .font = {.size = 12}, .multiline = true}},
        {"DropTxt",
            tk::LabelProperties{
                .geometry = {0, 0, 600, 20}, .font = {.size = 13}, .multiline = true}},
        {"DropBtn",
            tk::PushButtonProperties{.geometry = {0, 0, 120, 26},
                .caption = tr("Drop Them"),
                .tabStop = true,
                .accessibleDescription = tr("Clears the Include box of the items whose dropping "
                                            "raises alpha, in turn")}},
        {"PlanOmegaBtn",
            tk::PushButtonProperties{.geometry = {0, 0, 150, 26},
                .caption = tr("Plan from Omega"),
                .tabStop = true,
                .accessibleDescription = tr("Opens the length planner with omega, the number "
                                            "of items and omega's interval")}},
        {"PlanBtn",
            tk::PushButtonProperties{.geometry = {0, 0, 120, 26},
                .caption = tr("Plan Length"),
                .tabStop = true,
                .accessibleDescription = tr("Opens the length planner with alpha, the number "
                                            "of items and alpha's interval")}},
    }};
    createControls(controls);

    auto* progress = new QProgressBar(content());
    progress->setObjectName(QStringLiteral("ReadProgress"));
    progress->setRange(0, 1000);
    progress->setAccessibleName(tr("Reading"));
    auto* sheets = new QComboBox(content());
    sheets->setObjectName(QStringLiteral("SheetBox"));
    sheets->setAccessibleName(tr("Sheet"));
    sheets->setAccessibleDescription(tr("The workbook's sheet shown; choosing another reads it"));
    sheets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sheets->setFocusPolicy(Qt::StrongFocus);
    auto* sheetLabel = new QLabel(tr("Sheet:"), content());
    sheetLabel->setObjectName(QStringLiteral("SheetLbl"));
    sheetLabel->setBuddy(sheets);
    auto* announcer = new tk::LiveRegion(content());
    announcer->setObjectName(QStringLiteral("Announcer"));

    tk::createCellTable(content(), QStringLiteral("CoefficientsTbl"), tr("Coefficients"));
    tk::createCellTable(content(), QStringLiteral("HalvesTbl"), tr("Split halves"));
    tk::createCellTable(content(), QStringLiteral("SummaryTbl"), tr("Total score"));
    auto* histogram = new tk::BarPlot(content());
    histogram->setObjectName(QStringLiteral("HistogramPlt"));
    histogram->setAxisTitles(
        TotalsHistogram::totalAxisTitle(), TotalsHistogram::personsAxisTitle());
    histogram->setMinimumSize(240, 130);
    // Its check boxes say their state to screen readers.
    auto* items = tk::createCheckTable(content(), QStringLiteral("ItemsTbl"), tr("Items"));
    auto* model = static_cast<QStandardItemModel*>(items->model());
    model->setSortRole(kSortRole);
    items->horizontalHeader()->setSortIndicator(kItemCol, Qt::AscendingOrder);
    items->setSortingEnabled(true);
    items->horizontalHeader()->setSectionsClickable(true);
    items->setItemDelegate(new WholeCellCheck(items));

    // What a newly opened file gives is said a second after it is shown: a screen reader
    // drops a notification that comes amid the events of a window opening and taking the focus.
    auto* opened = new tk::Timer(content());
    opened->setObjectName(QStringLiteral("OpenedTimer"));
    opened->setSingleShot(true);
    opened->setInterval(1000);
    opened->setActionHandler([this] { OpenedTimer_Action(); });

    // Shown once a read has taken 0.3 s; then brought up to date ten times a second.
    auto* timer = new tk::Timer(content());
    timer->setObjectName(QStringLiteral("ProgressTimer"));
    timer->setSingleShot(true);
    timer->setInterval(300);
    timer->setActionHandler([this] { ProgressTimer_Action(); });
    auto* poll = new tk::Timer(content());
    poll->setObjectName(QStringLiteral("ProgressPoll"));
    poll->setInterval(100);
    poll->setActionHandler([this] {
        if (m_reading)
            ReadProgress()->setValue(int(m_reading->progress.load() * 1000));
    });

    layOut();
    showSheets();
    showReading(false);
    showReport();
    PlanBtn()->setEnabled(false);
    PlanOmegaBtn()->setEnabled(false);

    FileTxt()->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    CountsTxt()->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    WarningsTxt()->setTextInteractionFlags(
        Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    for (tk::Label* text : {FileTxt(), CountsTxt(), WarningsTxt(), NotesTxt(), SemTxt(), DropTxt()})
        text->setWordWrap(true);
    // The file, the counts, the SEM, the warnings and the drop sequence are read-only text that
    // Tab reaches, in the order they are shown; Copy from one of them without a selection
    // copies the report.
    for (tk::Label* text : {FileTxt(), CountsTxt(), SemTxt(), WarningsTxt(), DropTxt()}) {
        text->setFocusPolicy(Qt::StrongFocus);
        text->installEventFilter(this);
    }
    setTabOrder(FileTxt(), SheetBox());
    setTabOrder(SheetBox(), CountsTxt());
    setTabOrder(CountsTxt(), MissingFld());
    setTabOrder(MissingFld(), ScaleFld());
    setTabOrder(ScaleFld(), KeyFld());
    setTabOrder(KeyFld(), KeyBtn());
    setTabOrder(KeyBtn(), CancelBtn());
    setTabOrder(CancelBtn(), CoefficientsTbl());
    setTabOrder(CoefficientsTbl(), HalvesTbl());
    setTabOrder(HalvesTbl(), SummaryTbl());
    setTabOrder(SummaryTbl(), SemTxt());
    setTabOrder(SemTxt(), HistogramPlt());
    setTabOrder(HistogramPlt(), ItemsTbl());
    setTabOrder(ItemsTbl(), WarningsTxt());
    setTabOrder(WarningsTxt(), DropTxt());
    setTabOrder(DropTxt(), DropBtn());
    setTabOrder(DropBtn(), PlanOmegaBtn());
    setTabOrder(PlanOmegaBtn(), PlanBtn());

    CancelBtn()->setActionHandler([this] { CancelBtn_Action(); });
    // Return or leaving a field applies it.
    connect(MissingFld(), &QLineEdit::editingFinished, this,
        [this] { tk::guarded([this] { MissingFld_Finished(); }); });
    connect(ScaleFld(), &QLineEdit::editingFinished, this,
        [this] { tk::guarded([this] { ScaleFld_Finished(); }); });
    connect(KeyFld(), &QLineEdit::editingFinished, this,
        [this] { tk::guarded([this] { KeyFld_Finished(); }); });
    KeyBtn()->setActionHandler([this] { KeyBtn_Action(); });
    connect(SheetBox(), &QComboBox::activated, this,
        [this](int index) { tk::guarded([&] { SheetBox_Activated(index); }); });
    PlanBtn()->setActionHandler([this] { planLength(PlannerCoefficient::Alpha); });
    PlanOmegaBtn()->setActionHandler([this] { planLength(PlannerCoefficient::Omega); });
    DropBtn()->setActionHandler([this] { DropBtn_Action(); });
    connect(model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        tk::guarded([&] { ItemsTbl_ItemChanged(item->row(), item->column()); });
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
        [this] { tk::guarded([this] { refreshMenuItems(); }); });
    addShortcut(closeKeys(), [this] { close(); });
    setAcceptDrops(true);
}

void DataWnd::layOut()
{
    auto* reading = new QWidget(content());
    reading->setObjectName(QStringLiteral("ReadingRow"));
    auto* readingRow = new QHBoxLayout(reading);
    readingRow->setContentsMargins(0, 0, 0, 0);
    readingRow->addWidget(ReadProgress(), 1);
    readingRow->addWidget(CancelBtn());
    // The row keeps its room while hidden, so nothing below it moves.
    QSizePolicy keep = reading->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    reading->setSizePolicy(keep);

    auto* tables = new QHBoxLayout;
    tables->setSpacing(14);
    tables->addWidget(CoefficientsTbl(), 0, Qt::AlignTop);
    tables->addWidget(HalvesTbl(), 0, Qt::AlignTop);
    tables->addStretch(1);
    // The total score beside its histogram.
    auto* totals = new QHBoxLayout;
    totals->setSpacing(14);
    auto* summary = new QVBoxLayout;
    summary->setSpacing(4);
    summary->addWidget(SummaryTbl());
    summary->addWidget(SemTxt());
    summary->addStretch(1);
    totals->addLayout(summary);
    totals->addWidget(HistogramPlt(), 1);
    auto* drops = new QHBoxLayout;
    drops->addWidget(DropTxt(), 1);
    drops->addWidget(DropBtn(), 0, Qt::AlignTop);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(NotesTxt(), 1);
    bottom->addWidget(PlanOmegaBtn(), 0, Qt::AlignBottom);
    bottom->addWidget(PlanBtn(), 0, Qt::AlignBottom);

    ItemsTbl()->setMinimumSize(400, 160);
    ItemsTbl()->horizontalHeader()->setStretchLastSection(false);

    auto* MissingLbl = control<tk::Label>(QStringLiteral("MissingLbl"));
    auto* ScaleLbl = control<tk::Label>(QStringLiteral("ScaleLbl"));
    // The sheet's choice beside the file's name.
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(8);
    fileRow->addWidget(FileTxt(), 1);
    fileRow->addWidget(SheetLbl());
    fileRow->addWidget(SheetBox());

    auto* column = new QVBoxLayout;
    column->setContentsMargins(20, 12, 20, 14);
    column->setSpacing(6);
    column->addLayout(fileRow);
    column->addWidget(CountsTxt());
    auto* fields = new QHBoxLayout;
    fields->setSpacing(6);
    fields->addWidget(MissingLbl);
    fields->addWidget(MissingFld());
    fields->addSpacing(12);
    fields->addWidget(ScaleLbl);
    fields->addWidget(ScaleFld());
    fields->addSpacing(12);
    fields->addWidget(FieldMsgTxt(), 1);
    column->addLayout(fields);
    // The key below the codes: a row of answers takes the room.
    auto* KeyLbl = control<tk::Label>(QStringLiteral("KeyLbl"));
    auto* keyRow = new QHBoxLayout;
    keyRow->setSpacing(6);
    keyRow->addWidget(KeyLbl);
    keyRow->addWidget(KeyFld(), 1);
    keyRow->addWidget(KeyBtn());
    column->addLayout(keyRow);
    column->addWidget(reading);
    column->addLayout(tables);
    column->addLayout(totals);
    column->addWidget(ItemsTbl(), 1);
    // Many warnings scroll in a few lines' room, so the item table stays in view.
    auto* warnings = new QScrollArea(content());
    warnings->setObjectName(QStringLiteral("WarningsArea"));
    // The label in a layout of its own: the area gives a layout's widget its height for
    // the width, so the wrapped lines scroll rather than being cut.
    auto* warningsPage = new QWidget;
    auto* warningsColumn = new QVBoxLayout(warningsPage);
    warningsColumn->setContentsMargins(0, 0, 0, 0);
    warningsColumn->addWidget(WarningsTxt());
    warnings->setWidget(warningsPage);
    warnings->setWidgetResizable(true);
    warnings->setFrameShape(QFrame::NoFrame);
    warnings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    warnings->setMaximumHeight(5 * WarningsTxt()->fontMetrics().lineSpacing() + 4);
    warnings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    warnings->setFocusPolicy(Qt::NoFocus);
    warnings->setBackgroundRole(QPalette::Base);
    column->addWidget(warnings);
    column->addLayout(drops);
    column->addLayout(bottom);
    setContentLayout(column);
}

void DataWnd::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EditCopy"), [this] { return EditCopy_Action(); });
    addMenuHandler(QStringLiteral("EditPaste"), [this] { return EditPaste_Action(); });
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
    addMenuHandler(QStringLiteral("ControlMenuItem"), [this] { return ControlMenuItem_Action(); });
    addMenuHandler(QStringLiteral("PlannerMenuItem"), [this] { return PlannerMenuItem_Action(); });
    addMenuHandler(QStringLiteral("DataMenuItem"), [this] { return DataMenuItem_Action(); });
    addMenuHandler(QStringLiteral("FileOpenData"), [this] { return chooseFile(this); });
}

tk::Label* DataWnd::FileTxt() const
{
    return control<tk::Label>(QStringLiteral("FileTxt"));
}

tk::Label* DataWnd::CountsTxt() const
{
    return control<tk::Label>(QStringLiteral("CountsTxt"));
}

tk::TextField* DataWnd::MissingFld() const
{
    return control<tk::TextField>(QStringLiteral("MissingFld"));
}

tk::TextField* DataWnd::ScaleFld() const
{
    return control<tk::TextField>(QStringLiteral("ScaleFld"));
}

tk::TextField* DataWnd::KeyFld() const
{
    return control<tk::TextField>(QStringLiteral("KeyFld"));
}

tk::PushButton* DataWnd::KeyBtn() const
{
    return control<tk::PushButton>(QStringLiteral("KeyBtn"));
}

tk::Label* DataWnd::FieldMsgTxt() const
{
    return control<tk::Label>(QStringLiteral("FieldMsgTxt"));
}

QComboBox* DataWnd::SheetBox() const
{
    return control<QComboBox>(QStringLiteral("SheetBox"));
}

QLabel* DataWnd::SheetLbl() const
{
    return control<QLabel>(QStringLiteral("SheetLbl"));
}

QProgressBar* DataWnd::ReadProgress() const
{
    return control<QProgressBar>(QStringLiteral("ReadProgress"));
}

tk::PushButton* DataWnd::CancelBtn() const
{
    return control<tk::PushButton>(QStringLiteral("CancelBtn"));
}

QTableView* DataWnd::CoefficientsTbl() const
{
    return control<QTableView>(QStringLiteral("CoefficientsTbl"));
}

QTableView* DataWnd::SummaryTbl() const
{
    return control<QTableView>(QStringLiteral("SummaryTbl"));
}

tk::Label* DataWnd::SemTxt() const
{
    return control<tk::Label>(QStringLiteral("SemTxt"));
}

tk::BarPlot* DataWnd::HistogramPlt() const
{
    return control<tk::BarPlot>(QStringLiteral("HistogramPlt"));
}

tk::Label* DataWnd::DropTxt() const
{
    return control<tk::Label>(QStringLiteral("DropTxt"));
}

tk::PushButton* DataWnd::PlanOmegaBtn() const
{
    return control<tk::PushButton>(QStringLiteral("PlanOmegaBtn"));
}

tk::PushButton* DataWnd::DropBtn() const
{
    return control<tk::PushButton>(QStringLiteral("DropBtn"));
}

QTableView* DataWnd::HalvesTbl() const
{
    return control<QTableView>(QStringLiteral("HalvesTbl"));
}

QTableView* DataWnd::ItemsTbl() const
{
    return control<QTableView>(QStringLiteral("ItemsTbl"));
}

tk::Label* DataWnd::WarningsTxt() const
{
    return control<tk::Label>(QStringLiteral("WarningsTxt"));
}

QScrollArea* DataWnd::WarningsArea() const
{
    return control<QScrollArea>(QStringLiteral("WarningsArea"));
}

tk::Label* DataWnd::NotesTxt() const
{
    return control<tk::Label>(QStringLiteral("NotesTxt"));
}

tk::PushButton* DataWnd::PlanBtn() const
{
    return control<tk::PushButton>(QStringLiteral("PlanBtn"));
}

tk::LiveRegion* DataWnd::Announcer() const
{
    return control<tk::LiveRegion>(QStringLiteral("Announcer"));
}

tk::Timer* DataWnd::OpenedTimer() const
{
    return control<tk::Timer>(QStringLiteral("OpenedTimer"));
}

void DataWnd::OpenedTimer_Action()
{
    if (!isClosed() && !m_openedFinding.isEmpty())
        Announcer()->announce(m_openedFinding);
}

void DataWnd::announce(const QString& text)
{
    // Anything said later goes before what the opening had to say.
    OpenedTimer()->stop();
    Announcer()->announce(text);
}

tk::Timer* DataWnd::ProgressTimer() const
{
    return control<tk::Timer>(QStringLiteral("ProgressTimer"));
}

void DataWnd::openFile(const QString& path)
{
    lastFolder() = QFileInfo(path).absolutePath();
    forgetKey();
    startReading({.path = path, .text = {}, .sheet = {}, .options = m_readOptions}, std::nullopt,
        Purpose::Open);
}

void DataWnd::openText(const QString& text)
{
    forgetKey();
    startReading({.path = {}, .text = text, .sheet = {}, .options = m_readOptions}, std::nullopt,
        Purpose::Open);
}

void DataWnd::forgetKey()
{
    // A key answers for the data it was given with: other data is read without it (a key
    // typed before any data was shown goes with the first).
    if (!m_data)
        return;
    m_readOptions.key.clear();
    KeyFld()->clear();
}

bool DataWnd::hasData() const
{
    return m_data.has_value();
}

bool DataWnd::isReading() const
{
    return m_reading != nullptr;
}

void DataWnd::startReading(const Source& source, std::optional<std::vector<std::size_t>> only,
    Purpose purpose, bool countOnly)
{
    // A newer read replaces one under way; the older one's outcome is not shown.
    cancelReading();
    auto reading = std::make_shared<Reading>();
    reading->purpose = purpose;
    reading->source = source;
    m_reading = reading;
    // Read again for another choice, it must be the file as shown.
    std::optional<FileStamp> unchanged;
    if (purpose == Purpose::Rechoose && m_data && !source.path.isEmpty())
        unchanged = m_data->stamp;
    runReading(reading, std::move(only), unchanged, countOnly);
    ReadProgress()->setValue(0);
    ProgressTimer()->start();
}

void DataWnd::readTotals(const std::vector<std::size_t>& chosen, const std::vector<bool>& reversed)
{
    if (!m_data || (m_reading && m_reading->purpose == Purpose::Open))
        return;
    cancelTotals();
    // Asked once for a choice: where reading cannot give them, they are not asked again.
    m_totalsAsked = TotalChoice{chosen, reversed};
    auto reading = std::make_shared<Reading>();
    reading->purpose = Purpose::Totals;
    reading->source = m_source;
    reading->source.options.totals = m_totalsAsked;
    m_totalsReading = reading;
    std::optional<FileStamp> unchanged;
    if (!m_source.path.isEmpty())
        unchanged = m_data->stamp;
    runReading(reading, m_data->gathered, unchanged, false);
}

void DataWnd::cancelTotals()
{
    if (m_totalsReading)
        m_totalsReading->cancelled = true;
    m_totalsReading.reset();
}

void DataWnd::totalsFinished(const std::shared_ptr<Reading>& reading)
{
    m_totalsReading.reset();
    if (reading->wasCancelled || !reading->data || !m_data || isReading())
        return;
    // The same columns, or nothing: a file changed since is said by the next read that needs it.
    bool same = reading->data->items.size() == m_data->items.size()
        && reading->data->gathered == m_data->gathered;
    for (std::size_t i = 0; same && i < m_data->items.size(); ++i)
        same = reading->data->items[i].name == m_data->items[i].name;
    if (!same)
        return;
    m_data = std::move(reading->data);
    recompute();
}

void DataWnd::runReading(const std::shared_ptr<Reading>& reading,
    std::optional<std::vector<std::size_t>> only, std::optional<FileStamp> unchanged,
    bool countOnly)
{
    QThread* thread = QThread::create([reading, only = std::move(only), unchanged, countOnly] {
        ItemReadOptions options = reading->source.options;
        options.countOnly = countOnly;
        ReadControl control{
            .progress = [reading](double done) { reading->progress = done; },
            .cancelled = &reading->cancelled,
            .sheet = reading->source.sheet,
            .unchanged = unchanged,
        };
        try {
            if (!reading->source.path.isEmpty())
                reading->data = readItemData(reading->source.path, only, control, options);
            else
                reading->data = readItemText(reading->source.text, only, control, options);
        } catch (const ReadCancelled&) {
            reading->wasCancelled = true;
        } catch (const std::exception& error) {
            reading->error = QString::fromUtf8(error.what());
        } catch (...) {
            reading->error = tr("The data could not be read.");
        }
    });
    // Superseded reads may still be stopping: each is waited for when the window goes.
    m_threads.removeAll(nullptr);
    m_threads << thread;
    connect(thread, &QThread::finished, this,
        [this, reading] { tk::guarded([&] { readingFinished(reading); }); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void DataWnd::cancelReading()
{
    if (m_reading)
        m_reading->cancelled = true;
    m_reading.reset();
    cancelTotals();
}

void DataWnd::showReading(bool reading)
{
    auto* row = content()->findChild<QWidget*>(QStringLiteral("ReadingRow"));
    auto* poll = control<tk::Timer>(QStringLiteral("ProgressPoll"));
    if (reading) {
        ReadProgress()->setValue(m_reading ? int(m_reading->progress.load() * 1000) : 0);
        row->show();
        poll->start();
    } else {
        ProgressTimer()->stop();
        poll->stop();
        row->hide();
    }
}

void DataWnd::ProgressTimer_Action()
{
    if (!m_reading || isClosed())
        return;
    showReading(true);
    announce(tr("Reading the data"));
}

void DataWnd::CancelBtn_Action()
{
    if (!m_reading)
        return;
    const Purpose purpose = m_reading->purpose;
    cancelReading();
    showReading(false);
    if (purpose == Purpose::Rechoose) {
        m_included = m_includedBefore;
        fillItemRows();
    }
    showSheets();
    announce(tr("Reading cancelled"));
    if (!m_data)
        close();
}

void DataWnd::SheetBox_Activated(int index)
{
    if (!m_data || m_source.path.isEmpty() || index < 0)
        return;
    if (SheetBox()->itemText(index) == m_data->sheet)
        return;
    // By its number: a sheet's name may itself read as a number.
    Source source = m_source;
    source.sheet = QString::number(index + 1);
    startReading(source, std::nullopt, Purpose::Open);
}

namespace {

QString codesText(const std::vector<double>& codes)
{
    QStringList texts;
    for (const double code : codes)
        texts << QString::number(code);
    return texts.join(QStringLiteral(", "));
}

} // namespace

void DataWnd::MissingFld_Finished()
{
    const std::optional<std::vector<double>> codes = ScoreLists::missingCodes(MissingFld()->text());
    if (!codes) {
        const QString message
            = tr("Missing codes are numbers separated by commas, such as -9, 99.");
        FieldMsgTxt()->setText(message);
        announce(message);
        return;
    }
    FieldMsgTxt()->clear();
    if (*codes == m_readOptions.missingCodes)
        return;
    m_readOptions.missingCodes = *codes;
    if (!m_data)
        return;
    // The codes change which cells are scores: the data is read again, the choice kept.
    Source source = m_source;
    source.options = m_readOptions;
    startReading(source, std::nullopt, Purpose::Open);
    m_reading->keepChoice = true;
}

void DataWnd::KeyFld_Finished()
{
    const QString text = KeyFld()->text();
    std::vector<ScoreKeyAnswer> key;
    if (!text.trimmed().isEmpty()) {
        try {
            key = AnswerKey::fromRow(text).answers();
        } catch (const AnswerKeyError& error) {
            const QString message = QString::fromUtf8(error.what());
            FieldMsgTxt()->setText(message);
            announce(message);
            return;
        }
    }
    FieldMsgTxt()->clear();
    applyKey(key);
}

void DataWnd::KeyBtn_Action()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Answer Key"), lastFolder(),
        tr("Answer keys (*.csv *.tsv *.txt);;All files (*)"));
    if (!path.isEmpty())
        openKeyFile(path);
}

bool DataWnd::openKeyFile(const QString& path)
{
    std::vector<ScoreKeyAnswer> key;
    try {
        key = AnswerKey::readFile(path).answers();
    } catch (const AnswerKeyError& error) {
        const QString message = QString::fromUtf8(error.what());
        FieldMsgTxt()->setText(message);
        announce(message);
        return false;
    }
    FieldMsgTxt()->clear();
    KeyFld()->setText(AnswerKey(key).toRow());
    applyKey(key);
    return true;
}

void DataWnd::applyKey(const std::vector<ScoreKeyAnswer>& key)
{
    const auto same
        = [](const std::vector<ScoreKeyAnswer>& a, const std::vector<ScoreKeyAnswer>& b) {
              return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                  [](const ScoreKeyAnswer& x, const ScoreKeyAnswer& y) {
                      return x.item == y.item && x.answer == y.answer;
                  });
          };
    if (same(key, m_readOptions.key))
        return;
    m_readOptions.key = key;
    if (!m_data)
        return;
    // The key changes which cells are scores: the data is read again, the choice kept where
    // the columns stay.
    Source source = m_source;
    source.options = m_readOptions;
    startReading(source, std::nullopt, Purpose::Open);
    m_reading->keepChoice = true;
}

void DataWnd::ScaleFld_Finished()
{
    const QString text = ScaleFld()->text();
    std::optional<std::pair<double, double>> scale;
    if (!text.trimmed().isEmpty()) {
        scale = ScoreLists::scaleRange(text);
        if (!scale) {
            const QString message = tr("The scale is the lowest and highest score, such as 1-5.");
            FieldMsgTxt()->setText(message);
            announce(message);
            return;
        }
    }
    FieldMsgTxt()->clear();
    if (scale == m_scale)
        return;
    m_scale = scale;
    recompute();
}

void DataWnd::showSheets()
{
    const bool choice = m_data && m_data->sheets.size() > 1 && !m_source.path.isEmpty();
    QComboBox* box = SheetBox();
    box->clear();
    if (choice) {
        box->addItems(m_data->sheets);
        box->setCurrentIndex(int(m_data->sheets.indexOf(m_data->sheet)));
    }
    box->setVisible(choice);
    SheetLbl()->setVisible(choice);
}

void DataWnd::readingFinished(const std::shared_ptr<Reading>& reading)
{
    if (reading == m_totalsReading && !isClosed()) {
        totalsFinished(reading);
        return;
    }
    // Superseded or cancelled reads say nothing.
    if (reading != m_reading || isClosed())
        return;
    m_reading.reset();
    showReading(false);
    if (reading->wasCancelled || !reading->data) {
        if (reading->purpose == Purpose::Rechoose) {
            m_included = m_includedBefore;
            fillItemRows();
        }
        // The sheet shown stays the one chosen, and the codes those read.
        showSheets();
        if (reading->keepChoice && m_data) {
            m_readOptions = m_source.options;
            MissingFld()->setText(codesText(m_readOptions.missingCodes));
        }
        // The key of the data shown stays, as the field shows it.
        if (m_data) {
            m_readOptions.key = m_source.options.key;
            KeyFld()->setText(AnswerKey(m_readOptions.key).toRow());
        }
        if (!reading->error.isEmpty())
            tk::MsgBox(reading->error);
        // A window that never showed data has nothing to stay for.
        if (!m_data && !isClosed())
            close();
        return;
    }
    // Read again for another choice, the file must still have the columns shown.
    if (reading->purpose == Purpose::Rechoose && m_data) {
        bool same = reading->data->items.size() == m_data->items.size();
        for (std::size_t i = 0; same && i < m_data->items.size(); ++i)
            same = reading->data->items[i].name == m_data->items[i].name;
        if (!same) {
            m_included = m_includedBefore;
            fillItemRows();
            tk::MsgBox(tr("%1 has changed since it was opened: its columns are not those shown. "
                          "Open it again to see it as it is now.")
                           .arg(QFileInfo(m_source.path).fileName()));
            return;
        }
    }
    // Read again with other codes, the items chosen and reversed stay where the columns do.
    bool keep
        = reading->keepChoice && m_data && reading->data->items.size() == m_data->items.size();
    for (std::size_t i = 0; keep && i < m_data->items.size(); ++i)
        keep = reading->data->items[i].name == m_data->items[i].name;
    m_data = std::move(reading->data);
    if (reading->purpose == Purpose::Open) {
        m_source = reading->source;
        m_totalsAsked.reset();
        if (!keep) {
            // Columns of numbers that do not look like items come unticked.
            m_included.clear();
            for (const ItemColumn& item : m_data->items)
                m_included.push_back(item.kind == ScoreColumnKind::Item);
            m_reversed.assign(m_data->items.size(), false);
        }
        showData();
        recompute();
        refreshMenuItems();
        m_openedFinding = openedFinding();
        if (!m_openedFinding.isEmpty())
            OpenedTimer()->start();
    } else {
        recompute();
        if (m_report)
            announce(withToggled(choiceFinding(*m_report)));
        else if (!isReading())
            announce(withToggled(DataReport::tooFewItemsText()));
    }
}

QString DataWnd::openedFinding() const
{
    if (!m_report)
        return {};
    const QString file = m_source.path.isEmpty() ? tr("Pasted cells") : documentName();
    const auto& interval = m_report->alphaInterval;
    const std::optional<DataReport> shown = report();
    const int warnings = shown ? int(shown->warnings().size()) : 0;
    const QString persons = QString::number(m_data->persons);
    const QString items = QString::number(m_report->items);
    const QString alpha = DataReport::reliabilityText(m_report->alpha);
    if (!interval) {
        //: Said when a file is opened: the file, persons read, items, alpha (".7355") and the
        //: number of warnings below the tables
        return countedText("DataWnd",
            QT_TRANSLATE_N_NOOP("DataWnd", "%1: %2 persons, %3 items, alpha %4; %n warnings"),
            "%1: %2 persons, %3 items, alpha %4; %n warning", warnings)
            .arg(file, persons, items, alpha);
    }
    //: Said when a file is opened: the file, persons read, items, alpha (".7355") with its
    //: interval (".6793", ".7859") and the number of warnings below the tables
    return countedText("DataWnd",
        QT_TRANSLATE_N_NOOP(
            "DataWnd", "%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings"),
        "%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warning", warnings)
        .arg(file, persons, items, alpha, DataReport::reliabilityText(interval->first),
            DataReport::reliabilityText(interval->second));
}

std::vector<std::size_t> DataWnd::chosenItems() const
{
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < m_included.size(); ++i) {
        if (m_included[i])
            chosen.push_back(i);
    }
    return chosen;
}

void DataWnd::recompute()
{
    if (!m_data)
        return;
    const std::vector<std::size_t> chosen = chosenItems();
    const std::vector<std::size_t>& gathered = m_data->gathered;
    const std::optional<std::vector<std::size_t>> columns = gatheredColumns(*m_data, chosen);
    // Listwise over the chosen items may mean reading again. A single item is only counted:
    // the persons with it, however few.
    if (!chosen.empty() && !columns) {
        m_includedBefore.clear();
        for (std::size_t i = 0; i < m_data->items.size(); ++i) {
            m_includedBefore.push_back(
                std::find(gathered.begin(), gathered.end(), i) != gathered.end());
        }
        startReading(m_source, chosen, Purpose::Rechoose, chosen.size() == 1);
        return;
    }
    // The moments at hand answer: a read for an earlier choice is no longer wanted.
    if (m_reading && m_reading->purpose == Purpose::Rechoose) {
        cancelReading();
        showReading(false);
    }
    m_choice = {};
    m_choice.columns = columns.value_or(std::vector<std::size_t>());
    for (const std::size_t item : chosen) {
        m_choice.reversed.push_back(m_reversed[item]);
        m_choice.scale.push_back(itemScale(m_data->items[item], m_scale));
    }
    if (chosen.size() < 2) {
        m_report.reset();
    } else {
        // The persons' totals where reading gathered them for this choice (the first pass's
        // over all items, unreversed); held by the data, so not kept in m_choice.
        ItemChoice analysed = m_choice;
        analysed.totals = totalsFor(*m_data, chosen, m_choice.reversed);
        m_report = analyseReliability(m_data->moments, analysed);
        // Another choice's totals come from a read in the background, as the moments at hand
        // answer for it already.
        if (!analysed.totals
            && (!m_totalsAsked || !m_totalsAsked->sameAs(chosen, m_choice.reversed)))
            readTotals(chosen, m_choice.reversed);
    }
    showReport();
}

void DataWnd::showData()
{
    QString file
        = m_source.path.isEmpty() ? tr("Pasted cells") : QFileInfo(m_source.path).fileName();
    if (!m_data->sheet.isEmpty())
        //: The data's file and the workbook's sheet read ("scores.xlsx, sheet Scores")
        file = tr("%1, sheet %2").arg(file, m_data->sheet);
    FileTxt()->setText(file);
    FileTxt()->setToolTip(m_source.path);
    showSheets();
    //: The name a screen reader hears for the line that names the data's file
    FileTxt()->setAccessibleName(tr("File: %1").arg(file));
    auto* model = static_cast<QStandardItemModel*>(ItemsTbl()->model());
    m_filling = true;
    model->clear();
    model->setHorizontalHeaderLabels({tr("Item"), tr("Mean"), tr("SD"), tr("Item-rest r"),
        tr("Alpha if deleted"), tr("Include"), tr("Reverse"), tr("Missing %"), tr("Left out as")});
    model->setSortRole(kSortRole);
    const QStringList spoken = itemSpokenColumns();
    for (std::size_t i = 0; i < m_data->items.size(); ++i) {
        const ItemColumn& column = m_data->items[i];
        const QString name = column.name;
        QList<QStandardItem*> row;
        // A column that does not look like an item says why where its name is heard.
        const QString why = column.kind == ScoreColumnKind::Item
            ? QString()
            : DataReport::leftOutReason(column.kind);
        //: An item table's name cell as heard for a column left out: its name and why
        //: ("age, left out: a range far from the items'")
        const QString heard = why.isEmpty() ? name : tr("%1, left out: %2").arg(name, why);
        auto* nameCell = cellItem(name, heard, true);
        nameCell->setData(qulonglong(i), kItemRole);
        // What the item asks, where the file says (a .sav variable's label).
        if (const QString& label = column.label; !label.isEmpty()) {
            nameCell->setToolTip(label);
            nameCell->setData(label, Qt::AccessibleDescriptionRole);
        }
        if (!why.isEmpty())
            nameCell->setToolTip(
                nameCell->toolTip().isEmpty() ? heard : heard + u'\n' + nameCell->toolTip());
        // The item column sorts in the file's order.
        nameCell->setData(double(i), kSortRole);
        row << nameCell;
        for (int column = kMeanCol; column < kIncludeCol; ++column)
            row << cellItem(QString(), QString(), false);
        for (int column : {kIncludeCol, kReverseCol}) {
            auto* check = new QStandardItem;
            check->setEditable(false);
            check->setCheckable(true);
            check->setData(spokenDataCell(name, itemSpokenColumns()[column], QString()),
                Qt::AccessibleTextRole);
            row << check;
        }
        const double missing
            = m_data->persons > 0 ? double(column.missing) / double(m_data->persons) : 0.0;
        auto* missingCell = cellItem(QString(), QString(), false);
        setNumberCell(
            missingCell, name, spoken[kMissingCol], DataReport::shareText(missing), missing);
        row << missingCell;
        auto* whyCell = cellItem(why, spokenDataCell(name, spoken[kWhyCol], why), false);
        whyCell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Items first, then the columns left out by why.
        whyCell->setData(
            column.kind == ScoreColumnKind::Item ? 0.0 : double(column.kind) + 1, kSortRole);
        row << whyCell;
        model->appendRow(row);
    }
    m_filling = false;
    m_lastStatistics.assign(m_data->items.size(), std::nullopt);
    ItemsTbl()->resizeColumnsToContents();
    const QHeaderView* header = ItemsTbl()->horizontalHeader();
    model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void DataWnd::fillItemRows()
{
    if (!m_data)
        return;
    auto* model = static_cast<QStandardItemModel*>(ItemsTbl()->model());
    // Each chosen item's statistic, by the item's index in the data; an item left out shows
    // the figures it had when last chosen.
    std::vector<const ItemStatistic*> statistics(m_data->items.size(), nullptr);
    m_lastStatistics.resize(m_data->items.size());
    if (m_report) {
        const std::vector<std::size_t> chosen = chosenItems();
        for (std::size_t i = 0; i < m_report->itemStatistics.size() && i < chosen.size(); ++i) {
            statistics[chosen[i]] = &m_report->itemStatistics[i];
            m_lastStatistics[chosen[i]] = m_report->itemStatistics[i];
        }
    }
    const QStringList spoken = itemSpokenColumns();
    m_filling = true;
    for (int row = 0; row < model->rowCount(); ++row) {
        const std::size_t item = model->item(row, kItemCol)->data(kItemRole).toULongLong();
        const QString name = m_data->items[item].name;
        const bool shownInAnalysis = statistics[item] != nullptr;
        const ItemStatistic* statistic = shownInAnalysis
            ? statistics[item]
            : (m_lastStatistics[item] ? &*m_lastStatistics[item] : nullptr);
        std::optional<double> mean, sd, rest, ifDeleted;
        if (statistic) {
            mean = statistic->mean;
            sd = statistic->sd;
            rest = statistic->itemRestR;
            ifDeleted = statistic->alphaIfDeleted;
        } else {
            // An item left out shows its scores as read, where the moments hold it.
            const auto& gathered = m_data->gathered;
            const auto at = std::find(gathered.begin(), gathered.end(), item);
            if (at != gathered.end()) {
                const std::size_t column = std::size_t(at - gathered.begin());
                mean = m_data->moments.mean(column);
                sd = std::sqrt(m_data->moments.covariance(column, column));
            }
        }
        setNumberCell(model->item(row, kMeanCol), name, spoken[kMeanCol],
            mean ? DataReport::scoreText(*mean) : QStringLiteral("–"), mean);
        setNumberCell(model->item(row, kSdCol), name, spoken[kSdCol],
            sd ? DataReport::scoreText(*sd) : QStringLiteral("–"), sd);
        setNumberCell(model->item(row, kItemRestCol), name, spoken[kItemRestCol],
            DataReport::reliabilityText(rest), rest);
        setNumberCell(model->item(row, kIfDeletedCol), name, spoken[kIfDeletedCol],
            DataReport::reliabilityText(ifDeleted), ifDeleted);
        // Figures outside the analysis shown are grey.
        for (int column = kMeanCol; column < kIncludeCol; ++column) {
            QStandardItem* figure = model->item(row, column);
            if (shownInAnalysis)
                figure->setData(QVariant(), Qt::ForegroundRole);
            else
                figure->setForeground(kLeftOutGrey);
        }
        QStandardItem* include = model->item(row, kIncludeCol);
        include->setCheckState(m_included[item] ? Qt::Checked : Qt::Unchecked);
        include->setData(m_included[item] ? 1.0 : 0.0, kSortRole);
        QStandardItem* reverse = model->item(row, kReverseCol);
        reverse->setCheckState(m_reversed[item] ? Qt::Checked : Qt::Unchecked);
        reverse->setData(m_reversed[item] ? 1.0 : 0.0, kSortRole);
    }
    m_filling = false;
    // New values keep the rows in the order the person chose. Rows already in order are not
    // sorted again: a sort is a change of layout, which makes screen readers lose the cell
    // they are on.
    const QHeaderView* header = ItemsTbl()->horizontalHeader();
    const int sortColumn = header->sortIndicatorSection();
    if (sortColumn >= 0 && sortColumn < model->columnCount()
        && !inOrder(model, sortColumn, header->sortIndicatorOrder()))
        model->sort(sortColumn, header->sortIndicatorOrder());
    // A column grows to new figures but never narrows while the same data is shown, so the
    // check boxes stay under the mouse as items are ticked on and off.
    for (int column = kMeanCol; column < kItemColumns; ++column) {
        const int before = ItemsTbl()->columnWidth(column);
        ItemsTbl()->resizeColumnToContents(column);
        if (ItemsTbl()->columnWidth(column) < before)
            ItemsTbl()->setColumnWidth(column, before);
    }
}

std::optional<DataReport> DataWnd::report() const
{
    if (!m_data)
        return std::nullopt;
    ReliabilityReport report;
    if (m_report) {
        report = *m_report;
    } else {
        // No analysis with fewer than two items, but the persons with the chosen item (or,
        // with none chosen, every person) are counted as well.
        report.items = m_choice.columns.size();
        report.complete = m_choice.columns.empty() ? m_data->persons : m_data->complete;
    }
    DataReport shown(*m_data, m_choice, report);
    shown.setDate(QDateTime::currentDateTime());
    shown.setScale(m_scale);
    return shown;
}

void DataWnd::showReport()
{
    const QStringList coefficientColumns{
        QString(), tr("value"), tr("lower 95 %"), tr("upper 95 %")};
    const QStringList halfColumns{
        QString(), tr("r"), tr("Spearman-Brown"), tr("unequal length (Horst)"), tr("Guttman")};
    const QStringList summaryColumns{QString(), tr("mean"), tr("SD"), tr("lowest"), tr("highest")};
    NotesTxt()->setText(DataReport::notes());
    const std::optional<DataReport> shown = report();
    if (!shown) {
        // The tables' shape before any data, so the window is laid out as it will be.
        const ItemData nothing;
        const DataReport empty(nothing, ItemChoice{}, ReliabilityReport{});
        fillDataTable(CoefficientsTbl(), empty.coefficients(), coefficientColumns);
        fillDataTable(HalvesTbl(), empty.halves(), halfColumns);
        fillDataTable(SummaryTbl(), empty.summary(), summaryColumns);
        showTotals(TotalsHistogram(), QString(), QString());
        CountsTxt()->setText(QString());
        WarningsTxt()->setText(QString());
        WarningsTxt()->setFocusPolicy(Qt::NoFocus);
        return;
    }
    //: %1 persons read, %2 of them with every item; %n of the %3 items are chosen
    QString counts
        = tr("%1 persons, %2 complete; %n of %3 items chosen", nullptr, int(chosenItems().size()))
              .arg(QString::number(shown->persons()), QString::number(shown->complete()),
                  QString::number(m_data->items.size()));
    for (const QString& note : shown->readingNotes())
        counts += u'\n' + note;
    if (!shown->leftOutText().isEmpty())
        counts += u'\n' + shown->leftOutText();
    if (!shown->missingText().isEmpty())
        counts += u'\n' + shown->missingText();
    CountsTxt()->setText(counts);
    fillDataTable(CoefficientsTbl(), shown->coefficients(), coefficientColumns);
    fillDataTable(HalvesTbl(), shown->halves(), halfColumns);
    fillDataTable(SummaryTbl(), shown->summary(), summaryColumns);
    QStringList sem;
    for (const QString& line : {shown->omegaNote(), shown->semText()}) {
        if (!line.isEmpty())
            sem << line;
    }
    showTotals(
        TotalsHistogram(m_report ? m_report->totalCounts : std::vector<std::pair<double, long>>{}),
        sem.join(u'\n'), shown->dropText());
    WarningsTxt()->setText(shown->warnings().join(u'\n'));
    // Reached by Tab only when there is something to read.
    WarningsTxt()->setFocusPolicy(shown->warnings().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    WarningsTxt()->setAccessibleName(
        countedText("DataWnd", QT_TRANSLATE_N_NOOP("DataWnd", "%n warnings"), "%n warning",
            int(shown->warnings().size())));
    fillItemRows();
    PlanBtn()->setEnabled(!plannedValue(PlannerCoefficient::Alpha).isEmpty());
    PlanOmegaBtn()->setEnabled(!plannedValue(PlannerCoefficient::Omega).isEmpty());
    updatePlanner();
}

void DataWnd::showTotals(const TotalsHistogram& histogram, const QString& sem, const QString& drops)
{
    std::vector<tk::BarPlot::Bar> bars;
    for (std::size_t i = 0; i < histogram.bins().size(); ++i)
        bars.push_back({histogram.labels().value(qsizetype(i)), histogram.bins()[i].count});
    HistogramPlt()->setBars(std::move(bars));
    HistogramPlt()->setAccessibleName(TotalsHistogram::name());
    HistogramPlt()->setAccessibleDescription(histogram.description());
    HistogramPlt()->setFocusPolicy(histogram.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    SemTxt()->setText(sem);
    SemTxt()->setFocusPolicy(sem.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    DropTxt()->setText(drops);
    DropTxt()->setFocusPolicy(drops.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    DropBtn()->setEnabled(m_report && !m_report->dropSequence.empty());
}

void DataWnd::DropBtn_Action()
{
    if (!m_report || m_report->dropSequence.empty() || isReading())
        return;
    // The drop sequence names the chosen items by their place among them.
    const std::vector<std::size_t> chosen = chosenItems();
    QStringList dropped;
    for (const DropStep& step : m_report->dropSequence) {
        if (step.item >= chosen.size())
            return;
    }
    for (const DropStep& step : m_report->dropSequence) {
        m_included[chosen[step.item]] = false;
        dropped << m_data->items[chosen[step.item]].name;
    }
    fillItemRows();
    //: Said once the items whose dropping raises alpha are left out: "Dropped q3, q7"
    m_toggled = tr("Dropped %1").arg(dropped.join(QStringLiteral(", ")));
    const bool wasReading = isReading();
    recompute();
    if (m_report && !isReading() && !wasReading)
        announce(withToggled(choiceFinding(*m_report)));
}

bool DataWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C in a text without a selection is Copy's: the whole report.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        auto* text = qobject_cast<QLabel*>(watched);
        if (text && !text->hasSelectedText()
            && (text == FileTxt() || text == CountsTxt() || text == WarningsTxt()
                || text == SemTxt() || text == DropTxt()))
            return true;
    }
    return tk::Window::eventFilter(watched, event);
}

void DataWnd::ItemsTbl_ItemChanged(int row, int column)
{
    if (m_filling || !m_data || (column != kIncludeCol && column != kReverseCol))
        return;
    auto* model = static_cast<QStandardItemModel*>(ItemsTbl()->model());
    const std::size_t item = model->item(row, kItemCol)->data(kItemRole).toULongLong();
    const bool checked = model->item(row, column)->checkState() == Qt::Checked;
    // While other data is on its way, the choice shown stays as it is.
    if (m_reading && m_reading->purpose == Purpose::Open) {
        fillItemRows();
        return;
    }
    if (column == kIncludeCol)
        m_included[item] = checked;
    else
        m_reversed[item] = checked;
    // The box and its new state are said with what the change gives ("q4, reverse, checked").
    const QString box = spokenDataCell(m_data->items[item].name, itemSpokenColumns()[column], {});
    //: A check box of the item table as said after Space: the item, the column, the new state
    m_toggled = checked ? tr("%1, checked").arg(box) : tr("%1, not checked").arg(box);
    const bool wasReading = isReading();
    recompute();
    if (m_report && !isReading() && !wasReading) {
        announce(withToggled(choiceFinding(*m_report)));
    } else if (!m_report && !isReading()) {
        announce(withToggled(DataReport::tooFewItemsText()));
    }
}

QString DataWnd::withToggled(const QString& finding)
{
    if (m_toggled.isEmpty())
        return finding;
    //: The check box just toggled and what the change gives ("q4, reverse, checked; 5 items:
    //: alpha .8123")
    const QString said = tr("%1; %2").arg(m_toggled, finding);
    m_toggled.clear();
    return said;
}

void DataWnd::refreshMenuItems()
{
    if (isActiveWindow() && !isClosed())
        updateMenuItems();
}

// The coefficient as shown, where the planner can take it: between 0 and 1 as shown too (.99996
// shows as 1.0000, .00004 as .0000); else nothing.
QString DataWnd::plannedValue(PlannerCoefficient coefficient) const
{
    if (!m_report)
        return {};
    const QString value = DataReport::reliabilityText(
        coefficient == PlannerCoefficient::Omega ? m_report->omega : m_report->alpha);
    return plannableAsShown(value.toStdString()) ? value : QString();
}

PlannerDataCase DataWnd::plannerCase(PlannerCoefficient coefficient) const
{
    PlannerDataCase dataCase{.coefficient = coefficient, .without = {}};
    // The items the person left out of those reading took as items.
    for (std::size_t i = 0; m_data && i < m_data->items.size() && i < m_included.size(); ++i) {
        if (m_data->items[i].kind == ScoreColumnKind::Item && !m_included[i])
            dataCase.without << m_data->items[i].name;
    }
    return dataCase;
}

void DataWnd::updatePlanner()
{
    if (!m_plannerFollows)
        return;
    auto* planner = tk::findWindow<class PlannerWnd>();
    const bool omega = m_plannerCoefficient == PlannerCoefficient::Omega;
    const auto& interval
        = m_report ? (omega ? m_report->omegaInterval : m_report->alphaInterval) : std::nullopt;
    m_plannerFollows = planner
        && planner->followData(plannedValue(m_plannerCoefficient),
            m_report ? long(m_report->items) : 0,
            interval ? DataReport::reliabilityText(interval->first) : QString(),
            interval ? DataReport::reliabilityText(interval->second) : QString(),
            plannerCase(m_plannerCoefficient));
}

void DataWnd::planLength(PlannerCoefficient coefficient)
{
    const QString value = plannedValue(coefficient);
    if (value.isEmpty())
        return;
    m_plannerFollows = true;
    m_plannerCoefficient = coefficient;
    // The texts as shown, so the planner plans from what the person sees.
    const auto& interval = coefficient == PlannerCoefficient::Omega ? m_report->omegaInterval
                                                                    : m_report->alphaInterval;
    ::PlannerWnd()->planFromData(value, long(m_report->items),
        interval ? DataReport::reliabilityText(interval->first) : QString(),
        interval ? DataReport::reliabilityText(interval->second) : QString(),
        plannerCase(coefficient));
}

bool DataWnd::EditCopy_Action()
{
    const std::optional<DataReport> shown = report();
    if (!shown)
        return false;
    QMimeData* data = shown->mimeData();
    // The histogram goes as a picture, and in words after the text.
    const TotalsHistogram histogram(
        m_report ? m_report->totalCounts : std::vector<std::pair<double, long>>{});
    if (!histogram.isEmpty()) {
        data->setImageData(HistogramPlt()->image(QSize(480, 200), 2));
        data->setText(data->text() + u'\n' + histogram.description() + u'\n');
        data->setHtml(data->html() + QStringLiteral("<p>") + histogram.description().toHtmlEscaped()
            + QStringLiteral("</p>"));
    }
    QGuiApplication::clipboard()->setMimeData(data);
    announce(tr("Item data copied"));
    return true;
}

bool DataWnd::EditPaste_Action()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        tk::Beep();
        return true;
    }
    openText(text);
    return true;
}

bool DataWnd::FilePrint_Action()
{
    const std::optional<DataReport> page = report();
    if (!page)
        return false;
    tk::setPrintModule(modulePath(QStringLiteral("tkprint")));
    tk::printWithDialog(
        this, DataReport::title(),
        [&](QPainter& painter, const QRectF& area) {
            renderDataPage(*page, painter, area, HistogramPlt());
        },
        documentName());
    return true;
}

QString DataWnd::documentName() const
{
    return m_source.path.isEmpty() ? QString() : QFileInfo(m_source.path).fileName();
}

bool DataWnd::printToPdf(const QString& path) const
{
    const std::optional<DataReport> page = report();
    if (!page)
        return false;
    tk::setPrintModule(modulePath(QStringLiteral("tkprint")));
    return tk::printToPdf(
        path, DataReport::title(),
        [&](QPainter& painter, const QRectF& area) {
            renderDataPage(*page, painter, area, HistogramPlt());
        },
        documentName());
}

bool DataWnd::ControlMenuItem_Action()
{
    ::ControlWnd()->showWindow();
    return true;
}

bool DataWnd::PlannerMenuItem_Action()
{
    // The calculator decides what a new planner starts with.
    return ::ControlWnd()->PlannerMenuItem_Action();
}

bool DataWnd::DataMenuItem_Action()
{
    showWindow();
    return true;
}

bool DataWnd::chooseFile(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(parent, tr("Open Item Data"), lastFolder(),
        tr("Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;"
           "CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;"
           "Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)"));
    if (path.isEmpty())
        return true;
    ::DataWnd()->openFile(path);
    return true;
}

void DataWnd::Event_Close()
{
    cancelReading();
}

void DataWnd::Event_EnableMenuItems()
{
    ::ControlMenuItem()->setEnabled(true);
    ::PlannerMenuItem()->setEnabled(true);
    ::FilePrint()->setEnabled(hasData());
    ::EditCopy()->setEnabled(hasData());
    ::EditPaste()->setEnabled(QGuiApplication::clipboard()->mimeData()
        && QGuiApplication::clipboard()->mimeData()->hasText());
    ::FileOpenData()->setEnabled(true);
    ::DataMenuItem()->setEnabled(hasData());
}

QString DataWnd::droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

void DataWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DataWnd::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    tk::guarded([&] { openFile(path); });
}

void addItemDataMenuHandlers(tk::Window& window)
{
    window.addMenuHandler(
        QStringLiteral("FileOpenData"), [&window] { return DataWnd::chooseFile(&window); });
    window.addMenuHandler(QStringLiteral("DataMenuItem"), [] {
        auto* data = tk::findWindow<class DataWnd>();
        if (!data)
            return false;
        data->showWindow();
        return true;
    });
}

void enableItemDataMenuItems()
{
    ::FileOpenData()->setEnabled(true);
    auto* data = tk::findWindow<class DataWnd>();
    ::DataMenuItem()->setEnabled(data && data->hasData());
}
