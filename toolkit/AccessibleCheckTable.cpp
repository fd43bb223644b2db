/*
 * Builds the accessible tree of a CheckTable. AccessibleCheckTable stands for the table, and Cell
 * objects, made on demand by child() and registered with QAccessible, stand for the corner, the
 * headers and the items. Children are numbered row by row over a grid one row and one column
 * larger than the model: index 0 is the corner, the rest of the first row are column headers, and
 * each later row begins with its row header. m_cells maps each index to a registered id so that
 * repeated queries return the same cell. A change in the model's shape or order, or the table's
 * destruction, deletes all of them. Cells read their text and check state from the model through a
 * persistent index, and toggle a check by setData.
 */
#include "AccessibleCheckTable.h"

#include "CheckTable.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <QWindow>

namespace tk {

namespace {

// One cell of the table, a column header, a row header, or the corner where they meet.
class Cell : public QAccessibleInterface,
             public QAccessibleTableCellInterface,
             public QAccessibleActionInterface
{
public:
    enum class Kind
    {
        Item,
        ColumnHeader,
        RowHeader,
        Corner,
    };

    // An item cell keeps a persistent index so it follows its item through a sort; headers and the
    // corner keep only the row and column they were made for.
    Cell(QTableView* view, Kind kind, int row, int column)
        : m_view(view)
        , m_kind(kind)
        , m_row(row)
        , m_column(column)
    {
        if (kind == Kind::Item && view->model())
            m_index = view->model()->index(row, column);
    }

    // A cell turns invalid once its view is destroyed or has no model, or once its item is removed
    // from the model.
    bool isValid() const override
    {
        if (!m_view || !m_view->model())
            return false;
        return m_kind != Kind::Item || m_index.isValid();
    }
    // No QObject stands behind a cell; clients reach it only through the table's children.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return {};
        const QAbstractItemModel* model = m_view->model();
        switch (m_kind) {
        case Kind::Item:
            if (type == QAccessible::Name) {
                // An item speaks its AccessibleTextRole if it has one and otherwise its displayed
                // text.
                const QString spoken = m_index.data(Qt::AccessibleTextRole).toString();
                return spoken.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : spoken;
            }
            if (type == QAccessible::Description)
                return m_index.data(Qt::AccessibleDescriptionRole).toString();
            return {};
        case Kind::ColumnHeader:
            return type == QAccessible::Name
                ? model->headerData(m_column, Qt::Horizontal).toString()
                : QString();
        case Kind::RowHeader:
            return type == QAccessible::Name ? model->headerData(m_row, Qt::Vertical).toString()
                                             : QString();
        case Kind::Corner:
            return {};
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect area;
        // Item areas are in viewport coordinates and header areas are in their header's, so on is
        // the widget that maps the area to the screen.
        QWidget* on = m_view->viewport();
        switch (m_kind) {
        case Kind::Item:
            area = m_view->visualRect(m_index);
            break;
        case Kind::ColumnHeader:
            on = m_view->horizontalHeader();
            // sectionViewportPosition is the section's offset after scrolling, so a column
            // scrolled partly out of view starts at a negative x.
            area = QRect(m_view->horizontalHeader()->sectionViewportPosition(m_column), 0,
                m_view->horizontalHeader()->sectionSize(m_column), on->height());
            break;
        case Kind::RowHeader:
            on = m_view->verticalHeader();
            area = QRect(0, m_view->verticalHeader()->sectionViewportPosition(m_row), on->width(),
                m_view->verticalHeader()->sectionSize(m_row));
            break;
        case Kind::Corner:
            return {};
        }
        return QRect(on->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case Kind::Item:
            return QAccessible::Cell;
        case Kind::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Kind::RowHeader:
            return QAccessible::RowHeader;
        case Kind::Corner:
            // The corner has no text and no area and reports itself as a plain pane.
            return QAccessible::Pane;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (m_kind != Kind::Item)
            return state;
        const QRect shown = m_view->viewport()->rect();
        // An item scrolled out of the viewport reports itself invisible.
        state.invisible = !shown.intersects(m_view->visualRect(m_index));
        state.focusable = true;
        state.selectable = true;
        // Focus needs both the view to have the focus and its current index to be this item.
        state.focused = m_view->hasFocus() && m_view->currentIndex() == QModelIndex(m_index);
        state.active = state.focused;
        if (m_view->selectionModel())
            state.selected = m_view->selectionModel()->isSelected(m_index);
        if (isCheckable()) {
            state.checkable = true;
            const auto check = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt());
            state.checked = check == Qt::Checked;
            state.checkStateMixed = check == Qt::PartiallyChecked;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        // Only item cells offer actions; headers and the corner give table-cell data only.
        if (type == QAccessible::ActionInterface && m_kind == Kind::Item)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The cell's place in the table.
    bool isSelected() const override { return state().selected; }
    // Cells are not linked to their header cells, so these lists are always empty.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // An item reports its index's current place, which moves in a sort; a header reports the place
    // it was made for.
    int columnIndex() const override { return m_kind == Kind::Item ? m_index.column() : m_column; }
    int rowIndex() const override { return m_kind == Kind::Item ? m_index.row() : m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // What a cell does: a check box's cell toggles; every cell takes the focus.
    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        QStringList names;
        if (isCheckable())
            names << AccessibleCheckTable::toggleActionName();
        names << setFocusAction();
        return names;
    }
    void doAction(const QString& actionName) override
    {
        if (!isValid())
            return;
        if (actionName == AccessibleCheckTable::toggleActionName() && isCheckable()) {
            // Toggling turns Checked into Unchecked and anything else, partially checked included,
            // into Checked.
            const bool checked
                = Qt::CheckState(m_index.data(Qt::CheckStateRole).toInt()) == Qt::Checked;
            m_view->model()->setData(
                m_index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (actionName == setFocusAction()) {
            // The view takes the focus before its current index moves, so the move is announced as
            // the focused cell.
            m_view->setFocus(Qt::OtherFocusReason);
            m_view->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == AccessibleCheckTable::toggleActionName())
            return {QStringLiteral("Space")};
        return {};
    }
    QString localizedActionName(const QString& actionName) const override
    {
        // The lower-case name is localized as Qt's own toggle action, so clients still show the
        // usual label.
        if (actionName == AccessibleCheckTable::toggleActionName())
            return QAccessibleActionInterface::localizedActionName(toggleAction());
        return QAccessibleActionInterface::localizedActionName(actionName);
    }
    QString localizedActionDescription(const QString& actionName) const override
    {
        if (actionName == AccessibleCheckTable::toggleActionName())
            return QAccessibleActionInterface::localizedActionDescription(toggleAction());
        return QAccessibleActionInterface::localizedActionDescription(actionName);
    }

private:
    // An item counts as checkable only if it is flagged user-checkable and actually holds a check
    // state.
    bool isCheckable() const
    {
        return m_kind == Kind::Item && m_index.isValid()
            && (m_index.flags() & Qt::ItemIsUserCheckable)
            && m_index.data(Qt::CheckStateRole).isValid();
    }

    // The QPointer becomes null when the view is destroyed, which makes every later query see the
    // cell as invalid.
    QPointer<QTableView> m_view;
    Kind m_kind;
    int m_row;
    int m_column;
    QPersistentModelIndex m_index;
};

QAccessibleInterface* createForCheckTable(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<CheckTable*>(object))
        return new AccessibleCheckTable(view);
    return nullptr;
}

} // namespace

AccessibleCheckTable::AccessibleCheckTable(QTableView* view)
    : QAccessibleWidget(view, QAccessible::Table)
{ }

// The cells are registered apart from the table, so the table unregisters them itself before it
// goes.
AccessibleCheckTable::~AccessibleCheckTable()
{
    forgetCells();
}

void AccessibleCheckTable::install()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForCheckTable);
        installed = true;
    }
}

QString AccessibleCheckTable::toggleActionName()
{
    return QStringLiteral("toggle");
}

QTableView* AccessibleCheckTable::view() const
{
    return static_cast<QTableView*>(widget());
}

void AccessibleCheckTable::forgetCells()
{
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

QAccessible::Role AccessibleCheckTable::role() const
{
    return QAccessible::Table;
}

int AccessibleCheckTable::childCount() const
{
    if (!view()->model())
        return 0;
    // A model of 3 rows and 2 columns gives (3 + 1) x (2 + 1) = 12 children.
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* AccessibleCheckTable::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // With 2 columns a grid row is 3 wide: index 4 gives row 4 / 3 - 1 = 0 and column 4 % 3 - 1 =
    // 0, the first item, while index 1 gives row -1 and column 0, the first column header.
    const int row = index / (columnCount() + 1) - 1;
    const int column = index % (columnCount() + 1) - 1;
    if (const auto id = m_cells.find(index); id != m_cells.end()) {
        // A cell kept from before a sort follows its item: this place needs a cell of its own.
        QAccessibleInterface* cell = QAccessible::accessibleInterface(*id);
        // Header and corner cells keep their place, while an item cell is reused only while it
        // still sits at the row and column asked for.
        if (cell && cell->isValid()
            && (row < 0 || column < 0
                || (cell->tableCellInterface()->rowIndex() == row
                    && cell->tableCellInterface()->columnIndex() == column)))
            return cell;
        // A cell that is gone, invalid or moved is unregistered and forgotten, so a new one is
        // made for this index below.
        QAccessible::deleteAccessibleInterface(*id);
        m_cells.erase(id);
    }
    Cell::Kind kind = Cell::Kind::Item;
    if (row < 0 && column < 0)
        kind = Cell::Kind::Corner;
    else if (row < 0)
        kind = Cell::Kind::ColumnHeader;
    else if (column < 0)
        kind = Cell::Kind::RowHeader;
    auto* cell = new Cell(view(), kind, row, column);
    // Registering gives the cell the id that m_cells, indexOfChild and forgetCells rely on.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int AccessibleCheckTable::indexOfChild(const QAccessibleInterface* child) const
{
    // Only cells that child() handed out are found; any other interface gives -1.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto at = m_cells.cbegin(); at != m_cells.cend(); ++at) {
        if (at.value() == id)
            return at.key();
    }
    return -1;
}

QAccessibleInterface* AccessibleCheckTable::childAt(int x, int y) const
{
    // A point that hits no item, such as one on a header, falls back to the widget's own search.
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(at);
    if (!index.isValid())
        return QAccessibleWidget::childAt(x, y);
    return cellAt(index.row(), index.column());
}

QAccessibleInterface* AccessibleCheckTable::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    if (!current.isValid())
        return nullptr;
    // Reports no focus child while the view has no current index.
    return cellAt(current.row(), current.column());
}

void* AccessibleCheckTable::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleCheckTable::caption() const
{
    return nullptr;
}

QAccessibleInterface* AccessibleCheckTable::summary() const
{
    return nullptr;
}

QAccessibleInterface* AccessibleCheckTable::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // With 2 columns, cellAt(0, 0) is child (0 + 1) x 3 + 0 + 1 = 4; an index out of range gives
    // null without making a cell.
    return child((row + 1) * (columnCount() + 1) + column + 1);
}

int AccessibleCheckTable::selectedCellCount() const
{
    // Counts every selected index in the selection model, and 0 without one.
    return view()->selectionModel() ? int(view()->selectionModel()->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> AccessibleCheckTable::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (!view()->selectionModel())
        return cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes()) {
        // A selected index is only reported if it lies within the model's row and column count.
        if (QAccessibleInterface* cell = cellAt(index.row(), index.column()))
            cells << cell;
    }
    return cells;
}

QString AccessibleCheckTable::columnDescription(int column) const
{
    return view()->model() ? view()->model()->headerData(column, Qt::Horizontal).toString()
                           : QString();
}

QString AccessibleCheckTable::rowDescription(int row) const
{
    return view()->model() ? view()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int AccessibleCheckTable::columnCount() const
{
    return view()->model() ? view()->model()->columnCount() : 0;
}

int AccessibleCheckTable::rowCount() const
{
    return view()->model() ? view()->model()->rowCount() : 0;
}

// Selection is reported only cell by cell; whole selected rows and columns are never reported.
int AccessibleCheckTable::selectedColumnCount() const
{
    return 0;
}

int AccessibleCheckTable::selectedRowCount() const
{
    return 0;
}

QList<int> AccessibleCheckTable::selectedColumns() const
{
    return {};
}

QList<int> AccessibleCheckTable::selectedRows() const
{
    return {};
}

bool AccessibleCheckTable::isColumnSelected(int) const
{
    return false;
}

bool AccessibleCheckTable::isRowSelected(int) const
{
    return false;
}

// Requests to select or unselect a whole row or column are refused.
bool AccessibleCheckTable::selectRow(int)
{
    return false;
}

bool AccessibleCheckTable::selectColumn(int)
{
    return false;
}

bool AccessibleCheckTable::unselectRow(int)
{
    return false;
}

bool AccessibleCheckTable::unselectColumn(int)
{
    return false;
}

void AccessibleCheckTable::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // New values keep the cells; a change of shape or order renumbers them.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetCells();
}

} // namespace tk
