#include "PlannerWnd.h"

#include "Colours.h"
#include "ControlWnd.h"
#include "Fonts.h"
#include "Guarded.h"
#include "Label.h"
#include "LengthPlanner.h"
#include "LinePlot.h"
#include "LiveRegion.h"
#include "MenuItems.h"
#include "Messages.h"
#include "NumberText.h"
#include "Printing.h"
#include "TextField.h"
#include "WholeItems.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <array>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Length Planner");
const QSize kCurveSize(720, 280);

// The inputs as the planner names them outside the window (copy and print).
struct InputLine
{
    const char* field;
    const char* name;
};
constexpr std::array<InputLine, 3> kInputs{{
    {"RelFld", "Reliability of current test"},
    {"ItemsFld", "Number of items"},
    {"TargetFld", "Target reliability"},
}};

tk::TextFieldProperties field(
    int top, int limit, const QString& mask, const QString& allowed, QChar point, int tabIndex)
{
    return {.geometry = {330, top, 70, 22},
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

tk::LabelProperties label(int top, const QString& text, const QString& buddy)
{
    return {.geometry = {20, top + 2, 300, 20},
        .text = text,
        .font = {.size = 14, .bold = true},
        .textColor = kLabelGrey,
        .buddy = buddy};
}

std::string text(const tk::TextField* field)
{
    return field->text().toStdString();
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

void fillTable(QTableView* view, const TextTable& table)
{
    auto* model = static_cast<QStandardItemModel*>(view->model());
    model->clear();
    if (table.empty())
        return;
    model->setColumnCount(int(table.front().size()) - 1);
    model->setRowCount(int(table.size()) - 1);
    QStringList columns;
    for (std::size_t c = 1; c < table.front().size(); ++c)
        columns << qs(table.front()[c]);
    model->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (std::size_t r = 1; r < table.size(); ++r) {
        rows << qs(table[r].front());
        for (std::size_t c = 1; c < table[r].size(); ++c) {
            auto* item = new QStandardItem(qs(table[r][c]));
            item->setEditable(false);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(int(r - 1), int(c - 1), item);
        }
    }
    model->setVerticalHeaderLabels(rows);
    view->resizeColumnsToContents();
}

QTableView* createTable(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(new QStandardItemModel(view));
    view->setAccessibleName(accessibleName);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table, as it leaves every other control.
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    view->setFont(tk::systemFont({.size = 12}));
    view->verticalHeader()->setDefaultSectionSize(22);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// The planner's inputs and findings as the text, table by table, that Copy and Print share.
struct Report
{
    std::vector<std::pair<QString, QString>> inputs;
    QString message;
    QString sentence;
    TextTable lengths;
    TextTable targets;
};

// A table drawn cell by cell, headers bold; returns its height.
qreal drawTable(QPainter& painter, QPointF at, const TextTable& table)
{
    QFont plain = tk::systemFont({.size = 11});
    QFont bold = tk::systemFont({.size = 11, .bold = true});
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    std::vector<qreal> widths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const qreal width
                = (r == 0 || c == 0 ? boldMetrics : plainMetrics).horizontalAdvance(qs(table[r][c]))
                + 12;
            if (widths.size() <= c)
                widths.push_back(width);
            else
                widths[c] = std::max(widths[c], width);
        }
    }
    const qreal height = boldMetrics.height() + 6;
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
    for (std::size_t r = 0; r < table.size(); ++r) {
        qreal x = at.x();
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const QRectF cell(x, at.y() + r * height, widths[c], height);
            painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.setFont(r == 0 || c == 0 ? bold : plain);
            painter.drawText(cell.adjusted(6, 0, -6, 0),
                (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, qs(table[r][c]));
            x += widths[c];
        }
    }
    return height * table.size();
}

Report report(const class PlannerWnd* window)
{
    Report result;
    for (const InputLine& input : kInputs) {
        result.inputs.emplace_back(QString::fromLatin1(input.name),
            window->control<tk::TextField>(QString::fromLatin1(input.field))->text());
    }
    const PlannerReading reading = readPlannerInputs(
        text(window->RelFld()), text(window->ItemsFld()), text(window->TargetFld()));
    result.message = qs(reading.message);
    if (reading.inputs) {
        result.sentence = qs(plannerSentence(*reading.inputs));
        result.lengths = lengthsTable(*reading.inputs);
        result.targets = targetsTable(*reading.inputs);
    }
    return result;
}

QString tabSeparated(const TextTable& table)
{
    QStringList lines;
    for (const auto& row : table) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << qs(cell);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

QString htmlTable(const TextTable& table)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (std::size_t r = 0; r < table.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const bool header = r == 0 || c == 0;
            html += header ? QStringLiteral("<th>") : QStringLiteral("<td align=\"right\">");
            html += qs(table[r][c]).toHtmlEscaped();
            html += header ? QStringLiteral("</th>") : QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// What the plot's marker and pointer read: a whole count of items, or a factor.
QString readingAt(const PlannerInputs& inputs, double x)
{
    if (inputs.items) {
        const long whole = std::max(0L, std::lround(x));
        const double reliability = predictedReliability(
            inputs.reliability, static_cast<double>(whole) / static_cast<double>(*inputs.items));
        return qs(itemsText(whole)) + QStringLiteral(", reliability ")
            + qs(formatWithMask(reliability, ".0000"));
    }
    return qs(factorText(x)) + QStringLiteral(", reliability ")
        + qs(formatWithMask(predictedReliability(inputs.reliability, x), ".0000"));
}

QString printModulePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../" QUENDLE_MODULE_SUBDIR "/tkprint"));
}

QString tickText(double value)
{
    return qs(formatWithMask(value, "0.##"));
}

QString reliabilityTick(double value)
{
    if (value <= 0 || value >= 1)
        return qs(formatWithMask(value, "0"));
    return qs(formatWithMask(value, ".0#"));
}

void showCurve(tk::LinePlot* plot, const PlannerInputs& inputs)
{
    const PlannerCurve curve = plannerCurve(inputs);
    std::vector<QPointF> points;
    points.reserve(curve.points.size());
    for (const CurvePoint& point : curve.points)
        points.emplace_back(point.length, point.reliability);
    plot->setPoints(std::move(points));
    plot->setRanges(0, curve.high, 0, 1);
    const QString unit
        = inputs.items ? QStringLiteral("items") : QStringLiteral("times the length");
    plot->setAxisTitles(
        QStringLiteral("Test length (%1)").arg(unit), QStringLiteral("Predicted reliability"));
    plot->setTickText(tickText, reliabilityTick);
    const QString now = inputs.items ? qs(itemsText(*inputs.items)) : qs(factorText(1));
    plot->setMark(
        {curve.current.length, curve.current.reliability}, QStringLiteral("now: %1").arg(now));
    QString description
        = QStringLiteral("Predicted reliability, 0 to 1, against test length in "
                         "%1 from 0 to %2. The current test: %3, reliability %4.")
              .arg(unit, tickText(curve.high), now, qs(reliabilityText(inputs.reliability)));
    if (inputs.target) {
        const QString target = qs(reliabilityText(*inputs.target));
        plot->setHorizontalLine(*inputs.target, QStringLiteral("target %1").arg(target));
        description += curve.crossing ? QStringLiteral(" The target %1 is reached at %2.")
                                            .arg(target, qs(curve.crossingLabel))
                                      : QStringLiteral(" The target %1 needs more than %2.")
                                            .arg(target, qs(itemsText(kMaxItems)));
    } else {
        plot->clearHorizontalLine();
    }
    if (curve.crossing) {
        plot->setCrossing(
            {curve.crossing->length, curve.crossing->reliability}, qs(curve.crossingLabel));
    } else {
        plot->clearCrossing();
    }
    plot->setReading([inputs](double x) { return readingAt(inputs, x); });
    const double step
        = inputs.items ? std::max(1.0, std::round(curve.high / 100)) : curve.high / 100;
    plot->setMarker(curve.current.length, step);
    plot->setAccessibleDescription(
        description + QStringLiteral(" Left and Right move a marker along the curve."));
}

} // namespace

class PlannerWnd* PlannerWnd()
{
    return tk::instance<class PlannerWnd>();
}

void PlannerWnd::Layout()
{
    applyProperties({
        .title = kTitle,
        .size = {760, 716},
        .frame = tk::Frame::Document,
        .hasCloseButton = true,
        .hasMinimizeButton = true,
        .resizeable = false,
        .backgroundColor = Qt::white,
        .menuBarVisible = true,
        .visible = true,
    });
}

void PlannerWnd::CreateControls()
{
    CreateControls0();
    addShortcut(closeKeys(), [] { ::PlannerWnd()->close(); });
    Fld_TextChanged();
}

void PlannerWnd::CreateControls0()
{
    const QString reliability = QStringLiteral("./0123456789");
    const QString digits = QStringLiteral("0123456789");
    const std::array<tk::ControlSpec, 8> controls{{
        {"RelFld", field(14, 5, QStringLiteral(".####"), reliability, u'.', 0)},
        {"ItemsFld", field(44, 6, QString(), digits, QChar(), 1)},
        {"TargetFld", field(74, 5, QStringLiteral(".####"), reliability, u'.', 2)},
        {"RelLbl", label(14, QStringLiteral("Reliability of current test:"), "RelFld")},
        {"ItemsLbl", label(44, QStringLiteral("Number of items (optional):"), "ItemsFld")},
        {"TargetLbl", label(74, QStringLiteral("Target reliability (optional):"), "TargetFld")},
        {"MessageTxt",
            tk::LabelProperties{.geometry = {20, 104, 720, 20},
                .font = {.size = 13, .bold = true},
                .textColor = QColor(0xB0, 0x00, 0x00)}},
        {"SentenceTxt",
            tk::LabelProperties{
                .geometry = {20, 128, 720, 40}, .font = {.size = 14}, .multiline = true}},
    }};
    createControls(controls);

    auto* plot = new tk::LinePlot(content());
    plot->setObjectName(QStringLiteral("Curve"));
    place(plot, {20, 172, 720, 280});
    plot->setAccessibleName(QStringLiteral("Reliability curve"));
    const std::array<tk::ControlSpec, 3> below{{
        {"MarkerTxt", tk::LabelProperties{.geometry = {20, 456, 720, 20}, .font = {.size = 12}}},
        {"LengthsLbl",
            tk::LabelProperties{.geometry = {20, 482, 266, 18},
                .text = QStringLiteral("Lengths"),
                .font = {.size = 13, .bold = true},
                .textColor = kLabelGrey}},
        {"TargetsLbl",
            tk::LabelProperties{.geometry = {300, 482, 440, 18},
                .text = QStringLiteral("Targets"),
                .font = {.size = 13, .bold = true},
                .textColor = kLabelGrey}},
    }};
    createControls(below);
    // Speaks the message line when it appears and the marker's reading as it moves.
    auto* announcer = new tk::LiveRegion(content());
    announcer->setObjectName(QStringLiteral("Announcer"));
    place(createTable(content(), QStringLiteral("LengthsTbl"), QStringLiteral("Lengths")),
        {20, 502, 266, 200});
    place(createTable(content(), QStringLiteral("TargetsTbl"), QStringLiteral("Targets")),
        {300, 502, 440, 200});

    // The sentence takes the focus after the fields, so a screen reader meets it in turn
    // (the policy after the flags, which set one of their own).
    SentenceTxt()->setTextInteractionFlags(
        Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    SentenceTxt()->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(TargetFld(), SentenceTxt());
    setTabOrder(SentenceTxt(), Curve());
    setTabOrder(Curve(), LengthsTbl());
    setTabOrder(LengthsTbl(), TargetsTbl());

    for (tk::TextField* input : {RelFld(), ItemsFld(), TargetFld()}) {
        connect(input, &QLineEdit::textChanged, this,
            [] { tk::guarded([] { ::PlannerWnd()->Fld_TextChanged(); }); });
    }
    RelFld()->setKeyDownHandler(
        [](const QString& key) { return ::PlannerWnd()->RelFld_KeyDown(key); });
    TargetFld()->setKeyDownHandler(
        [](const QString& key) { return ::PlannerWnd()->RelFld_KeyDown(key); });
    ItemsFld()->setKeyDownHandler(
        [](const QString& key) { return ::PlannerWnd()->ItemsFld_KeyDown(key); });
    connect(plot, &tk::LinePlot::markerMoved, this, [](const QString& reading) {
        tk::guarded([&] { ::PlannerWnd()->Curve_MarkerMoved(reading); });
    });
}

void PlannerWnd::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("EditCopy"), [] { return ::PlannerWnd()->EditCopy_Action(); });
    addMenuHandler(QStringLiteral("FilePrint"), [] { return ::PlannerWnd()->FilePrint_Action(); });
    addMenuHandler(
        QStringLiteral("ControlMenuItem"), [] { return ::PlannerWnd()->ControlMenuItem_Action(); });
    addMenuHandler(
        QStringLiteral("PlannerMenuItem"), [] { return ::PlannerWnd()->PlannerMenuItem_Action(); });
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
    auto* window = ::PlannerWnd();
    const double r = textToNumber(reliability.toStdString());
    if (r <= 0 || r >= 1)
        return;
    window->RelFld()->setText(reliability);
    const double wanted = textToNumber(target.toStdString());
    const double k = textToNumber(change.toStdString());
    if (wanted > 0 && wanted < 1)
        window->TargetFld()->setText(target);
    else if (k > 0 && k <= 100)
        window->TargetFld()->setText(qs(formatWithMask(predictedReliability(r, k), ".0000")));
}

void PlannerWnd::Fld_TextChanged()
{
    auto* window = ::PlannerWnd();
    const PlannerReading reading = readPlannerInputs(
        text(window->RelFld()), text(window->ItemsFld()), text(window->TargetFld()));
    const QString message = qs(reading.message);
    if (window->MessageTxt()->text() != message) {
        window->MessageTxt()->setText(message);
        if (!message.isEmpty())
            window->Announcer()->announce(message);
    }
    const bool ready = reading.inputs.has_value();
    for (QWidget* part : std::initializer_list<QWidget*>{window->SentenceTxt(), window->Curve(),
             window->MarkerTxt(), window->LengthsTbl(), window->TargetsTbl()})
        part->setEnabled(ready);
    // Out of range or not yet typed: the last findings stay, greyed.
    if (!ready)
        return;
    const PlannerInputs& inputs = *reading.inputs;
    window->SentenceTxt()->setText(qs(plannerSentence(inputs)));
    showCurve(window->Curve(), inputs);
    window->MarkerTxt()->setText(QString());
    fillTable(window->LengthsTbl(), lengthsTable(inputs));
    fillTable(window->TargetsTbl(), targetsTable(inputs));
}

bool PlannerWnd::RelFld_KeyDown(const QString& key)
{
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    if ((code >= u'0' && code <= u'9') || code == u'.' || code == 8 || code == 9)
        return false;
    tk::Beep();
    return true;
}

bool PlannerWnd::ItemsFld_KeyDown(const QString& key)
{
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    if ((code >= u'0' && code <= u'9') || code == 8 || code == 9)
        return false;
    tk::Beep();
    return true;
}

void PlannerWnd::Curve_MarkerMoved(const QString& reading)
{
    auto* window = ::PlannerWnd();
    window->MarkerTxt()->setText(QStringLiteral("Marker: ") + reading);
    window->Announcer()->announce(reading);
}

QString PlannerWnd::plainText() const
{
    const Report found = report(::PlannerWnd());
    QStringList lines;
    for (const auto& [name, value] : found.inputs)
        lines << name + u'\t' + value;
    lines << QString();
    if (!found.message.isEmpty())
        return (lines << found.message).join(u'\n') + u'\n';
    if (found.sentence.isEmpty())
        return lines.join(u'\n');
    lines << found.sentence << QString() << tabSeparated(found.lengths) << QString()
          << tabSeparated(found.targets);
    return lines.join(u'\n') + u'\n';
}

QString PlannerWnd::html() const
{
    const Report found = report(::PlannerWnd());
    QString html = QStringLiteral("<html><body><table>");
    for (const auto& [name, value] : found.inputs) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    if (!found.message.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(found.message.toHtmlEscaped());
    else if (!found.sentence.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(found.sentence.toHtmlEscaped());
        html += htmlTable(found.lengths) + QStringLiteral("<br>") + htmlTable(found.targets);
    }
    return html + QStringLiteral("</body></html>");
}

QMimeData* PlannerWnd::mimeData() const
{
    auto* window = ::PlannerWnd();
    auto* data = new QMimeData;
    data->setText(window->plainText());
    data->setHtml(window->html());
    data->setImageData(window->Curve()->image(kCurveSize, 2));
    return data;
}

void PlannerWnd::renderPage(QPainter& painter, const QRectF& page) const
{
    auto* window = ::PlannerWnd();
    const Report found = report(window);
    painter.save();
    qreal y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(tk::systemFont({.size = 18, .bold = true}));
    const QString heading = kTitle;
    painter.drawText(QRectF(page.left(), y, page.width(), 28), Qt::AlignLeft, heading);
    y += 36;
    painter.setFont(tk::systemFont({.size = 12}));
    for (const auto& [name, value] : found.inputs) {
        painter.drawText(QRectF(page.left(), y, 260, 18), Qt::AlignLeft, name + u':');
        painter.drawText(QRectF(page.left() + 260, y, 200, 18), Qt::AlignLeft,
            value.isEmpty() ? QStringLiteral("–") : value);
        y += 20;
    }
    y += 10;
    painter.setFont(tk::systemFont({.size = 13}));
    const QString words = found.message.isEmpty() ? found.sentence : found.message;
    const QRectF wordsBox
        = painter.boundingRect(QRectF(page.left(), y, page.width(), 200), Qt::TextWordWrap, words);
    painter.drawText(wordsBox, Qt::TextWordWrap, words);
    y += wordsBox.height() + 14;
    if (found.message.isEmpty() && !found.sentence.isEmpty()) {
        const QRectF curve(page.left(), y, page.width(), 300);
        window->Curve()->render(painter, curve);
        y += curve.height() + 16;
        y += drawTable(painter, {page.left(), y}, found.lengths) + 16;
        drawTable(painter, {page.left(), y}, found.targets);
    }
    painter.restore();
}

bool PlannerWnd::EditCopy_Action()
{
    QGuiApplication::clipboard()->setMimeData(::PlannerWnd()->mimeData());
    return true;
}

bool PlannerWnd::FilePrint_Action()
{
    tk::setPrintModule(printModulePath());
    tk::printWithDialog(::PlannerWnd(), kTitle,
        [](QPainter& painter, const QRectF& page) { ::PlannerWnd()->renderPage(painter, page); });
    return true;
}

bool PlannerWnd::printToPdf(const QString& path) const
{
    tk::setPrintModule(printModulePath());
    return tk::printToPdf(path, kTitle,
        [](QPainter& painter, const QRectF& page) { ::PlannerWnd()->renderPage(painter, page); });
}

bool PlannerWnd::ControlMenuItem_Action()
{
    ::ControlWnd()->showWindow();
    return true;
}

bool PlannerWnd::PlannerMenuItem_Action()
{
    ::PlannerWnd()->showWindow();
    return true;
}

void PlannerWnd::Event_EnableMenuItems()
{
    ::PlannerMenuItem()->setEnabled(true);
    ::ControlMenuItem()->setEnabled(true);
    ::FilePrint()->setEnabled(true);
    ::EditCopy()->setEnabled(true);
}
