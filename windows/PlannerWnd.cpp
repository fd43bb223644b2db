/*
 * Plans test length from three fields (reliability, optional items, optional target) plus an
 * interval from item scores, and keeps the sentence, curve, marker line and two tables in step
 * with them. Every change to a field's text, typed or set by code, runs Fld_TextChanged:
 * readPlannerInputs turns the texts and the stored interval ends into inputs or a message, and
 * only valid inputs redraw the findings, otherwise they stay greyed. planFromData and followData
 * store the interval and data case before setting the texts, so the recompute that those texts
 * trigger already carries the interval; the person's own edit of the reliability drops it. Typing
 * restarts a single-shot timer whose run-out speaks the finding, while messages and marker
 * readings are spoken at once. Copy, Print and PDF all render the same report, and closing hands
 * the field texts to the calculator.
 */
#include "PlannerWnd.h"

#include "CalcTexts.h"
#include "CellTables.h"
#include "Colours.h"
#include "ControlWnd.h"
#include "DataWnd.h"
#include "Fonts.h"
#include "Guarded.h"
#include "Label.h"
#include "LengthPlanner.h"
#include "LinePlot.h"
#include "LiveRegion.h"
#include "MenuItems.h"
#include "Modules.h"
#include "NumberText.h"
#include "PlannerReport.h"
#include "PlannerTexts.h"
#include "Printing.h"
#include "TextField.h"
#include "Timer.h"
#include "WholeItems.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The window's layout places the controls; a control's geometry gives its first size.
tk::TextFieldProperties field(
    int limit, const QString& mask, const QString& allowed, QChar point, int tabIndex)
{
    // A null point, as the items field passes, also turns decimalComma off, so only the
    // reliability fields get decimal handling.
    return {.geometry = {0, 0, 70, 22},
        .font = {.size = 12},
        .alignment = Qt::AlignHCenter,
        .hasBorder = true,
        .maximumCharactersAllowed = limit,
        .mask = mask,
        .allowedCharacters = allowed,
        .decimalPoint = point,
        .decimalComma = !point.isNull(),
        .tabIndex = tabIndex};
}

tk::LabelProperties label(const QString& text, const QString& buddy)
{
    return {.geometry = {0, 0, 300, 20},
        .text = text,
        .font = {.size = 14, .bold = true},
        .textColor = kLabelGrey,
        .buddy = buddy};
}

tk::LabelProperties heading(const QString& text)
{
    return {.geometry = {0, 0, 266, 18},
        .text = text,
        .font = {.size = 13, .bold = true},
        .textColor = kLabelGrey};
}

std::string text(const tk::TextField* field)
{
    return field->text().toStdString();
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The most rows either table holds. Both tables keep room for as many from the start, so
// nothing below them moves as they fill.
int mostTableRows()
{
    // Sample inputs (reliability 1/2, 10 items, target 3/4) serve only to count the rows that
    // lengthRows and targetRows give; the larger of the two counts is kept.
    const PlannerInputs any(Fraction(1) / Fraction(2), 10, Fraction(3) / Fraction(4));
    return int(std::max(lengthRows(any).size(), targetRows(any).size()));
}

// The table as large as its cells, with room for the most rows either table holds.
void fitTable(QTableView* view)
{
    tk::fitToCells(view, mostTableRows());
}

// The first row of the table names the columns; each later row starts with its label, a cell
// of its own, so the header row names it too and a screen reader reads it with the row.
void fillTable(QTableView* view, const PlannerTable& table)
{
    // The cast relies on the view's model being a QStandardItemModel, which createTable's view is
    // expected to carry.
    auto* model = static_cast<QStandardItemModel*>(view->model());
    // clear drops header labels and items alike, so a table with fewer rows than the last leaves
    // none of the old ones behind.
    model->clear();
    const std::vector<QStringList>& cells = table.cells;
    // An empty table leaves the view blank but still fitted to the reserved rows, so the layout
    // keeps its height.
    if (cells.empty()) {
        fitTable(view);
        return;
    }
    const QStringList& columns = cells.front();
    model->setColumnCount(int(columns.size()));
    // One model row per text row after the header: a table of 5 text rows gives 4 model rows under
    // the first row's labels.
    model->setRowCount(int(cells.size()) - 1);
    model->setHorizontalHeaderLabels(columns);
    QFont rowLabel = view->font();
    rowLabel.setBold(true);
    for (std::size_t r = 1; r < cells.size(); ++r) {
        // Cells beyond the header's columns are dropped and a short row leaves its last cells
        // empty; spoken is indexed with the same r and c without a check, so it must be at least
        // as large as cells.
        for (qsizetype c = 0; c < cells[r].size() && c < columns.size(); ++c) {
            auto* item = new QStandardItem(cells[r][c]);
            item->setEditable(false);
            // What a screen reader says: the text with the unit of its column, the same in
            // every row ("78 items", "3.86 times").
            item->setData(table.spoken[r][c], Qt::AccessibleTextRole);
            if (c == 0) {
                item->setFont(rowLabel);
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // Text row r is model row r - 1, since text row 0 became the header.
            model->setItem(int(r - 1), int(c), item);
        }
    }
    fitTable(view);
}

QTableView* createTable(QWidget* parent, const QString& name, const QString& accessibleName)
{
    QTableView* view = tk::createCellTable(parent, name, accessibleName);
    // The last column stretches to the view's width; the fixed vertical policy keeps the height
    // fitToCells gives.
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return view;
}

QString tickText(double value)
{
    return qs(formatWithMask(value, "0.##"));
}

QString reliabilityTick(double value)
{
    // 0, 1 and anything outside them take the mask "0"; values between take ".0#", the
    // leading-point style of the fields' ".####" mask.
    if (value <= 0 || value >= 1)
        return qs(formatWithMask(value, "0"));
    return qs(formatWithMask(value, ".0#"));
}

void showCurve(tk::LinePlot* plot, const PlannerInputs& inputs)
{
    // The curve's points become (length, reliability) pairs, in the items or the factor the inputs
    // measure length in.
    const PlannerCurve curve = plannerCurve(inputs);
    std::vector<QPointF> points;
    points.reserve(curve.points.size());
    for (const CurvePoint& point : curve.points)
        points.emplace_back(point.length, point.reliability);
    plot->setPoints(std::move(points));
    // The plot keeps its band between calls, so a case without an interval must clear the band an
    // earlier case drew.
    if (inputs.interval) {
        auto series = [](const std::vector<CurvePoint>& from) {
            std::vector<QPointF> to;
            to.reserve(from.size());
            for (const CurvePoint& point : from)
                to.emplace_back(point.length, point.reliability);
            return to;
        };
        plot->setBand(series(curve.lowerPoints), series(curve.upperPoints));
    } else {
        plot->clearBand();
    }
    // x runs from 0 to the curve's longest length, y over the whole range of reliability.
    plot->setRanges(0, curve.high, 0, 1);
    plot->setAxisTitles(inputs.items ? PlannerWnd::tr("Test length (items)")
                                     : PlannerWnd::tr("Test length (times the length)"),
        PlannerWnd::tr("Predicted reliability"));
    plot->setTickText(tickText, reliabilityTick);
    // Without items the current test is factor 1, the length itself.
    const QString now
        = inputs.items ? PlannerTexts::itemsText(*inputs.items) : PlannerTexts::factorText(1);
    //: The curve's mark at the current test: "now: 20 items"
    const QString mark = PlannerWnd::tr("now: %1").arg(now);
    plot->setMark({curve.current.length, curve.current.reliability}, mark);
    // The curve described in sentences of their own, each a whole one.
    const QString crossingLabel = PlannerTexts::crossingLabel(curve);
    QStringList description;
    const QString high = tickText(curve.high);
    const QString reliability = qs(reliabilityText(inputs.reliability));
    if (inputs.items) {
        //: %1: the longest test on the axis; %2: the current test ("20 items")
        description << PlannerWnd::tr("Predicted reliability, 0 to 1, against test length in "
                                      "items from 0 to %1. The current test: %2, reliability %3.")
                           .arg(high, now, reliability);
    } else {
        //: %1: the longest test on the axis as a factor; %2: the current test ("1.00 ×")
        description << PlannerWnd::tr("Predicted reliability, 0 to 1, against test length in "
                                      "times the length from 0 to %1. The current test: %2, "
                                      "reliability %3.")
                           .arg(high, now, reliability);
    }
    // The target line and its sentence follow only a typed target; clearing the target clears the
    // line as well.
    if (inputs.target) {
        const QString target = qs(reliabilityText(*inputs.target));
        //: The target's line across the curve
        plot->setHorizontalLine(*inputs.target, PlannerWnd::tr("target %1").arg(target));
        if (curve.crossing) {
            description
                << PlannerWnd::tr("The target %1 is reached at %2.").arg(target, crossingLabel);
        } else {
            // Without a crossing the sentence gives kMaxItems as the limit, in both the items and
            // the factor mode.
            description << PlannerWnd::tr("The target %1 needs more than %2 items.")
                               .arg(target, QString::number(kMaxItems));
        }
    } else {
        plot->clearHorizontalLine();
    }
    if (inputs.interval) {
        description << PlannerWnd::tr("A band spans the curves of the 95 % interval, %1 to %2.")
                           .arg(qs(resultText(inputs.interval->lower)),
                               qs(resultText(ExactNumber{.magnitude = inputs.interval->upper})));
    }
    if (curve.crossing) {
        plot->setCrossing({curve.crossing->length, curve.crossing->reliability}, crossingLabel);
    } else {
        plot->clearCrossing();
    }
    // The marker stops where the target is first reached, in whole items where they are
    // given, and says so there.
    std::optional<double> reached;
    // With whole items the stop is crossingItems, the first whole count that reaches the target;
    // otherwise the crossing's own length.
    if (curve.crossing) {
        reached = curve.crossingItems ? static_cast<double>(*curve.crossingItems)
                                      : curve.crossing->length;
    }
    // The reading's target text comes from exactTarget and is empty without one.
    const QString target
        = inputs.exactTarget ? qs(reliabilityText(*inputs.exactTarget)) : QString();
    // inputs, reached and target are captured by value, so the reading stays valid after this call
    // has returned.
    plot->setReading([inputs, reached, target](double x) {
        const QString reading = PlannerTexts::markerReading(inputs, x);
        // With items, lengths match once rounded: x 77.6 and reached 78 both round to 78. As a
        // factor, x must lie within 1e-9 × reached of it, about 3.9e-9 for 3.86.
        const bool there = reached
            && (inputs.items ? std::lround(x) == std::lround(*reached)
                             : std::abs(x - *reached) <= 1e-9 * *reached);
        //: %1: the marker's reading ("78 items, reliability .9010"), where the target %2 is
        //: first reached
        return there ? PlannerWnd::tr("%1, target %2 reached").arg(reading, target) : reading;
    });
    // The marker's step is a hundredth of the axis, at least one whole item with items: high 250
    // gives round(2.5) = 3, high 40 gives round(0.4) = 0, raised to 1; as a factor, high 4 gives
    // 0.04.
    const double step
        = inputs.items ? std::max(1.0, std::round(curve.high / 100)) : curve.high / 100;
    plot->setMarker(curve.current.length, step);
    // The crossing is the marker's only stop; without one the marker has none.
    plot->setMarkerStops(reached ? std::vector{*reached} : std::vector<double>{});
    description << PlannerWnd::tr("Left and Right move a marker along the curve.");
    plot->setAccessibleDescription(description.join(u' '));
}

} // namespace

class PlannerWnd* PlannerWnd()
{
    // The window comes from tk::instance, which the header says creates it when none is open.
    return tk::instance<class PlannerWnd>();
}

void PlannerWnd::Layout()
{
    applyProperties({
        .title = PlannerReport::title(),
        .size = {760, 716},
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

void PlannerWnd::CreateControls()
{
    // Controls exist before CreateAnnouncements wires the fields to the timer; the closing
    // Fld_TextChanged reads the fields as they start and so greys or fills the findings.
    CreateControls0();
    CreateAnnouncements();
    addShortcut(closeKeys(), [this] { close(); });
    Fld_TextChanged();
}

void PlannerWnd::CreateAnnouncements()
{
    // The finding is spoken once typing pauses, not at each key.
    auto* timer = new tk::Timer(content());
    timer->setObjectName(QStringLiteral("FindingTimer"));
    timer->setSingleShot(true);
    // textEdited restarts this single-shot timer at each key, so it runs out only after 700 ms
    // without an edit; texts set by code never start it, which is why planFromData starts it
    // itself.
    timer->setInterval(700);
    timer->setActionHandler([this] { FindingTimer_Action(); });
    for (tk::TextField* input : {RelFld(), ItemsFld(), TargetFld()}) {
        connect(input, &QLineEdit::textEdited, this, [this] { FindingTimer()->start(); });
        connect(input, &tk::TextField::keyRefusedOrChanged, this,
            [this, input] { tk::guarded([&] { Fld_KeyRefusedOrChanged(input); }); });
    }
}

void PlannerWnd::CreateControls0()
{
    // Reliability fields take digits and the point; the items field takes digits only, six at
    // most.
    const QString reliability = QStringLiteral("./0123456789");
    const QString digits = QStringLiteral("0123456789");
    const std::array<tk::ControlSpec, 8> controls{{
        {"RelFld", field(5, QStringLiteral(".####"), reliability, u'.', 0)},
        {"ItemsFld", field(6, QString(), digits, QChar(), 1)},
        {"TargetFld", field(5, QStringLiteral(".####"), reliability, u'.', 2)},
        {"RelLbl", label(tr("Reliability of current test:"), "RelFld")},
        {"ItemsLbl", label(tr("Number of items (optional):"), "ItemsFld")},
        {"TargetLbl", label(tr("Target reliability (optional):"), "TargetFld")},
        {"MessageTxt",
            tk::LabelProperties{.geometry = {0, 0, 720, 20},
                .font = {.size = 13, .bold = true},
                .textColor = QColor(0xB0, 0x00, 0x00)}},
        {"SentenceTxt",
            tk::LabelProperties{
                .geometry = {0, 0, 720, 40}, .font = {.size = 14}, .multiline = true}},
    }};
    createControls(controls);

    auto* plot = new tk::LinePlot(content());
    plot->setObjectName(QStringLiteral("Curve"));
    plot->setAccessibleName(tr("Reliability curve"));
    const std::array<tk::ControlSpec, 3> below{{
        {"MarkerTxt", tk::LabelProperties{.geometry = {0, 0, 720, 20}, .font = {.size = 12}}},
        //: The headings over the two tables
        {"LengthsLbl", heading(tr("Lengths"))},
        {"TargetsLbl", heading(tr("Targets"))},
    }};
    createControls(below);
    // Speaks the message line when it appears and the marker's reading as it moves.
    auto* announcer = new tk::LiveRegion(content());
    announcer->setObjectName(QStringLiteral("Announcer"));
    // Tables get their reserved height before layOut places them, so the layout sees their final
    // size.
    fitTable(createTable(content(), QStringLiteral("LengthsTbl"), tr("Lengths")));
    fitTable(createTable(content(), QStringLiteral("TargetsTbl"), tr("Targets")));
    layOut();

    // The sentence takes the focus after the fields, so a screen reader meets it in turn
    // (the policy after the flags, which set one of their own).
    SentenceTxt()->setTextInteractionFlags(
        Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    SentenceTxt()->setFocusPolicy(Qt::StrongFocus);
    // Fields, then the sentence, the curve and the two tables, in that order for Tab.
    setTabOrder(TargetFld(), SentenceTxt());
    setTabOrder(SentenceTxt(), Curve());
    setTabOrder(Curve(), LengthsTbl());
    setTabOrder(LengthsTbl(), TargetsTbl());

    for (tk::TextField* input : {RelFld(), ItemsFld(), TargetFld()}) {
        // textChanged fires for texts set by code as well as for typing, so takeCase,
        // restoreInputs, planFromData and followData all bring the findings up to date through it.
        connect(input, &QLineEdit::textChanged, this,
            [this] { tk::guarded([this] { Fld_TextChanged(); }); });
    }
    // Only the person's edits: planFromData's own setText keeps the interval.
    connect(RelFld(), &QLineEdit::textEdited, this,
        [this] { tk::guarded([this] { RelFld_TextEdited(); }); });
    connect(plot, &tk::LinePlot::markerMoved, this,
        [this](const QString& reading) { tk::guarded([&] { Curve_MarkerMoved(reading); }); });
}

void PlannerWnd::layOut()
{
    auto labelled = [this](const char* name) { return control<tk::Label>(QLatin1String(name)); };
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(8);
    int row = 0;
    for (const auto& [name, input] : {std::pair{"RelLbl", RelFld()},
             std::pair{"ItemsLbl", ItemsFld()}, std::pair{"TargetLbl", TargetFld()}}) {
        // Each field is 70 wide beside its label; the stretch of the empty third column keeps both
        // pushed to the left.
        input->setFixedWidth(70);
        fields->addWidget(labelled(name), row, 0);
        fields->addWidget(input, row++, 1);
    }
    fields->setColumnStretch(2, 1);

    // Lines that come and go keep their room, so nothing below them jumps.
    MessageTxt()->setMinimumHeight(20);
    SentenceTxt()->setMinimumHeight(40);
    MarkerTxt()->setMinimumHeight(20);
    Curve()->setMinimumSize(320, 160);

    auto* tables = new QGridLayout;
    tables->setHorizontalSpacing(14);
    tables->setVerticalSpacing(2);
    tables->addWidget(labelled("LengthsLbl"), 0, 0);
    tables->addWidget(labelled("TargetsLbl"), 0, 1);
    tables->addWidget(LengthsTbl(), 1, 0, Qt::AlignTop);
    tables->addWidget(TargetsTbl(), 1, 1, Qt::AlignTop);
    // The Targets table takes the width left over, while Lengths keeps its own.
    tables->setColumnStretch(1, 1);

    // The curve takes whatever room the window has beyond what the rest needs.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(20, 12, 20, 14);
    column->setSpacing(4);
    column->addLayout(fields);
    column->addSpacing(4);
    column->addWidget(MessageTxt());
    column->addWidget(SentenceTxt());
    column->addWidget(Curve(), 1);
    column->addWidget(MarkerTxt());
    column->addSpacing(4);
    column->addLayout(tables);
    setContentLayout(column);
}

void PlannerWnd::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EditCopy"), [this] { return EditCopy_Action(); });
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
    addMenuHandler(QStringLiteral("ControlMenuItem"), [this] { return ControlMenuItem_Action(); });
    addMenuHandler(QStringLiteral("PlannerMenuItem"), [this] { return PlannerMenuItem_Action(); });
    addItemDataMenuHandlers(*this);
}

tk::TextField* PlannerWnd::RelFld() const
{
    return control<tk::TextField>(QStringLiteral("RelFld"));
}

tk::TextField* PlannerWnd::ItemsFld() const
{
    return control<tk::TextField>(QStringLiteral("ItemsFld"));
}

tk::TextField* PlannerWnd::TargetFld() const
{
    return control<tk::TextField>(QStringLiteral("TargetFld"));
}

tk::Label* PlannerWnd::MessageTxt() const
{
    return control<tk::Label>(QStringLiteral("MessageTxt"));
}

tk::Label* PlannerWnd::SentenceTxt() const
{
    return control<tk::Label>(QStringLiteral("SentenceTxt"));
}

tk::LinePlot* PlannerWnd::Curve() const
{
    return control<tk::LinePlot>(QStringLiteral("Curve"));
}

tk::Label* PlannerWnd::MarkerTxt() const
{
    return control<tk::Label>(QStringLiteral("MarkerTxt"));
}

tk::LiveRegion* PlannerWnd::Announcer() const
{
    return control<tk::LiveRegion>(QStringLiteral("Announcer"));
}

tk::Timer* PlannerWnd::FindingTimer() const
{
    return control<tk::Timer>(QStringLiteral("FindingTimer"));
}

QTableView* PlannerWnd::LengthsTbl() const
{
    return control<QTableView>(QStringLiteral("LengthsTbl"));
}

QTableView* PlannerWnd::TargetsTbl() const
{
    return control<QTableView>(QStringLiteral("TargetsTbl"));
}

void PlannerWnd::takeCase(const QString& reliability, const QString& change, const QString& target)
{
    const PlannerCase taken
        = caseFromCalculator(reliability.toStdString(), change.toStdString(), target.toStdString());
    if (!taken.reliability.empty())
        RelFld()->setText(qs(taken.reliability));
    if (!taken.target.empty())
        TargetFld()->setText(qs(taken.target));
}

void PlannerWnd::restoreInputs(
    const QString& reliability, const QString& items, const QString& target)
{
    // Each setText runs Fld_TextChanged through textChanged, so the findings are worked out after
    // each of the three fields.
    RelFld()->setText(reliability);
    ItemsFld()->setText(items);
    TargetFld()->setText(target);
}

void PlannerWnd::planFromData(const QString& alpha, long items, const QString& lower,
    const QString& upper, const PlannerDataCase& dataCase)
{
    // The interval first, so that the fields' changes below plan with it.
    m_intervalLower = lower;
    m_intervalUpper = upper;
    m_dataCase = dataCase;
    RelFld()->setText(alpha);
    // A count below 1 leaves the items field empty, so the plan runs without items.
    ItemsFld()->setText(items > 0 ? QString::number(items) : QString());
    if (TargetFld()->text().isEmpty())
        TargetFld()->setText(QStringLiteral(".90"));
    // The same texts as before change nothing, but the interval may have.
    Fld_TextChanged();
    showWindow();
    // Spoken once the window is in front, as after typing.
    FindingTimer()->start();
}

bool PlannerWnd::followData(const QString& alpha, long items, const QString& lower,
    const QString& upper, const PlannerDataCase& dataCase)
{
    // False when the case has no interval (the person typed the reliability, or none came from
    // data) or when the window is closed; the caller then knows the planner did not follow.
    if (!hasInterval() || isClosed())
        return false;
    // With no alpha the fields and stored interval stay as they were; only the findings grey and
    // the message changes, and it is not announced here. The next Fld_TextChanged replaces this
    // message with the reading's own.
    if (alpha.isEmpty()) {
        for (QWidget* part : std::initializer_list<QWidget*>{
                 SentenceTxt(), Curve(), MarkerTxt(), LengthsTbl(), TargetsTbl()})
            part->setEnabled(false);
        MessageTxt()->setText(tr("The items chosen in the data window changed and give no alpha "
                                 "to plan from: choose at least two items there."));
        return true;
    }
    // Same order as planFromData, interval before texts, but the target, the window's place and
    // the timer are left alone.
    m_intervalLower = lower;
    m_intervalUpper = upper;
    m_dataCase = dataCase;
    RelFld()->setText(alpha);
    ItemsFld()->setText(items > 0 ? QString::number(items) : QString());
    Fld_TextChanged();
    return true;
}

void PlannerWnd::RelFld_TextEdited()
{
    // Without an interval an edit changes nothing here; the textChanged handler has the findings
    // up to date.
    if (!hasInterval())
        return;
    // The interval and the case go together, so the sentence no longer speaks of alpha, omega or
    // items left out.
    m_intervalLower.clear();
    m_intervalUpper.clear();
    m_dataCase = {};
    Fld_TextChanged();
}

void PlannerWnd::Fld_TextChanged()
{
    // The stored interval ends go in with the texts; empty ends mean none, and reading.inputs is
    // set only when all values read.
    const PlannerReading reading = readPlannerInputs(text(RelFld()), text(ItemsFld()),
        text(TargetFld()), m_intervalLower.toStdString(), m_intervalUpper.toStdString());
    const QString message = CalcTexts::message(reading.message);
    // Only a changed message is set and spoken, so recomputes that give the same message stay
    // silent.
    if (MessageTxt()->text() != message) {
        MessageTxt()->setText(message);
        if (!message.isEmpty()) {
            Announcer()->announce(message);
            // Heard as it appears: the pause after typing does not say it again.
            m_spokenFinding = message;
        }
    }
    const bool ready = reading.inputs.has_value();
    for (QWidget* part : std::initializer_list<QWidget*>{
             SentenceTxt(), Curve(), MarkerTxt(), LengthsTbl(), TargetsTbl()})
        part->setEnabled(ready);
    // Out of range or not yet typed: the last findings stay, greyed.
    if (!ready)
        return;
    const PlannerInputs& inputs = *reading.inputs;
    SentenceTxt()->setText(PlannerTexts::sentence(inputs, m_dataCase));
    showCurve(Curve(), inputs);
    // A reading belonged to the old curve, so the marker line starts empty until the marker moves
    // again.
    MarkerTxt()->setText(QString());
    fillTable(LengthsTbl(), PlannerTexts::lengthsTable(inputs));
    fillTable(TargetsTbl(), PlannerTexts::targetsTable(inputs));
}

void PlannerWnd::Curve_MarkerMoved(const QString& reading)
{
    // The line shows "Marker: ..." while the announcer speaks the reading without that prefix.
    MarkerTxt()->setText(tr("Marker: %1").arg(reading));
    Announcer()->announce(reading);
}

void PlannerWnd::FindingTimer_Action()
{
    // The timer can run out after the window has closed; then nothing is said.
    if (isClosed())
        return;
    QString finding;
    // The sentence is spoken only while enabled, since a greyed one belongs to earlier inputs; the
    // message comes next, then a prompt when neither says anything.
    if (SentenceTxt()->isEnabled())
        finding = SentenceTxt()->text();
    else if (!MessageTxt()->text().isEmpty())
        finding = MessageTxt()->text();
    else
        finding = tr("Enter the reliability of the current test.");
    // A finding already spoken, as a message at its arrival or the same sentence earlier, is not
    // said again.
    if (finding == m_spokenFinding)
        return;
    m_spokenFinding = finding;
    Announcer()->announce(finding);
}

void PlannerWnd::Fld_KeyRefusedOrChanged(tk::TextField* field)
{
    // After the beep, or where the field made something else of the key: what it holds now.
    if (!field->text().isEmpty())
        Announcer()->announce(field->text());
}

PlannerReport PlannerWnd::report() const
{
    // Copy, Print and printToPdf all take this one report, built from the fields' texts, the
    // interval ends and the data case.
    return PlannerReport(RelFld()->text(), ItemsFld()->text(), TargetFld()->text(), m_intervalLower,
        m_intervalUpper, m_dataCase);
}

bool PlannerWnd::EditCopy_Action()
{
    // The clipboard gets the report's own MIME data, made with the curve as it stands on screen.
    QGuiApplication::clipboard()->setMimeData(report().mimeData(*Curve()));
    Announcer()->announce(tr("Planner copied"));
    return true;
}

bool PlannerWnd::FilePrint_Action()
{
    // The print module's path is set before each print, here and in printToPdf alike.
    tk::setPrintModule(modulePath(QStringLiteral("tkprint")));
    const PlannerReport page = report();
    // The page is built once; the lambda renders it with the curve into whatever area printing
    // gives.
    tk::printWithDialog(this, PlannerReport::title(),
        [&](QPainter& painter, const QRectF& area) { page.renderPage(painter, area, *Curve()); });
    return true;
}

bool PlannerWnd::printToPdf(const QString& path) const
{
    tk::setPrintModule(modulePath(QStringLiteral("tkprint")));
    const PlannerReport page = report();
    // Returns what tk::printToPdf returns, so a caller learns whether the file was written.
    return tk::printToPdf(path, PlannerReport::title(),
        [&](QPainter& painter, const QRectF& area) { page.renderPage(painter, area, *Curve()); });
}

bool PlannerWnd::ControlMenuItem_Action()
{
    ::ControlWnd()->showWindow();
    return true;
}

bool PlannerWnd::PlannerMenuItem_Action()
{
    showWindow();
    return true;
}

void PlannerWnd::Event_Close()
{
    // The inputs outlive the window for the session; the calculator holds them.
    if (auto* calculator = tk::findWindow<class ControlWnd>())
        calculator->keepPlannerInputs({RelFld()->text(), ItemsFld()->text(), TargetFld()->text()});
}

void PlannerWnd::Event_EnableMenuItems()
{
    ::PlannerMenuItem()->setEnabled(true);
    ::ControlMenuItem()->setEnabled(true);
    ::FilePrint()->setEnabled(true);
    ::EditCopy()->setEnabled(true);
    // The planner's four menu items are enabled, plus the item data items the shared handlers
    // added.
    enableItemDataMenuItems();
}
