#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace tk {

// A table of text cells: a QTableView over a QStandardItemModel, read-only, one cell selected
// at a time, named for screen readers. Rows are named by their first cell, not by a vertical
// header, so the header row names that column too and a screen reader reads the name with
// the row. Tab leaves the table, as it leaves every other control.
QTableView* createCellTable(QWidget* parent, const QString& name, const QString& accessibleName);
// The same whose cells may hold check boxes that screen readers hear with their state
// (a CheckTable).
QTableView* createCheckTable(QWidget* parent, const QString& name, const QString& accessibleName);

// The table as large as its cells, without scroll bars: room for rows rows (or the model's,
// if more) and every column whole, as wide as its header's text and its widest cell. The
// width is the table's least.
void fitToCells(QTableView* view, int rows = 0);

} // namespace tk
