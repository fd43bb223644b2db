/*
 * Passes check-state changes in the table to screen readers as state-change events on the affected
 * cells, after Qt's own handling of the change.
 */
#include "CheckTable.h"

#include "AccessibleCheckTable.h"

#include <QAccessible>

namespace tk {

CheckTable::CheckTable(QWidget* parent)
    : QTableView(parent)
{
    // Installs the accessible table interface before any screen reader asks for this table.
    AccessibleCheckTable::install();
}

void CheckTable::dataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // An empty roles list means any data may have changed, so it is treated as including the check
    // state.
    if (!QAccessible::isActive() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (!table || !table->tableInterface())
        return;
    QAccessible::State changed;
    changed.checked = true;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            // Cells without a check state are skipped, so only box cells send events.
            if (!model()->index(row, column).data(Qt::CheckStateRole).isValid())
                continue;
            if (QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column)) {
                QAccessibleStateChangeEvent event(cell, changed);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
}

} // namespace tk
