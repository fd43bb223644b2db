#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTableView;

namespace tk {

// What a screen reader sees of a table whose cells hold check boxes: the table and its cells
// as Qt gives them, but a check box's cell is checkable, says whether it is checked, and
// offers the action "toggle". Qt names that action "Toggle", and Orca takes a cell for a check
// box only by the lower-case name, so without it the boxes never say their state. Children
// are numbered as the view numbers them in its focus events: a row of headers first, and a
// column of row headers before each row.
class AccessibleCheckTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleCheckTable(QTableView* view);
    ~AccessibleCheckTable() override;

    // Makes Qt use this class for every CheckTable; idempotent.
    static void install();
    // The name of the check box action.
    static QString toggleActionName();

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QTableView* view() const;
    void forgetCells();

    // The cells handed out, by child index, kept until the model changes its shape.
    mutable QHash<int, QAccessible::Id> m_cells;
};

} // namespace tk
