/*
 * Builds read-only, single-selection tables over their own item models and sizes them to their
 * content. Both creators share one setup and differ only in the view class. fitToCells measures
 * the rows and cells already in the model, so it is meant to be called once the model is filled.
 */
#include "CellTables.h"

#include "CheckTable.h"
#include "Fonts.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace tk {

namespace {

QTableView* setUpCellTable(QTableView* view, const QString& name, const QString& accessibleName)
{
    view->setObjectName(name);
    // The model is the view's child, so it is deleted with the view.
    view->setModel(new QStandardItemModel(view));
    view->setAccessibleName(accessibleName);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves focus out of the table instead of from cell to cell.
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    view->setFont(systemFont({.size = 12}));
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(22);
    return view;
}

} // namespace

QTableView* createCellTable(QWidget* parent, const QString& name, const QString& accessibleName)
{
    return setUpCellTable(new QTableView(parent), name, accessibleName);
}

QTableView* createCheckTable(QWidget* parent, const QString& name, const QString& accessibleName)
{
    return setUpCellTable(new CheckTable(parent), name, accessibleName);
}

void fitToCells(QTableView* view, int rows)
{
    const QAbstractItemModel* model = view->model();
    // A scroll bar would only flicker while the table grows.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // First the height, so that the rows the widths are taken from are all in view.
    view->setFixedHeight(2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height()
        + std::max(model->rowCount(), rows) * view->verticalHeader()->defaultSectionSize());
    const QAbstractItemView* cells = view; // the table's own override is protected
    int width = 2 * view->frameWidth();
    for (int column = 0; column < model->columnCount(); ++column) {
        const int needed = std::max(
            cells->sizeHintForColumn(column), view->horizontalHeader()->sectionSizeHint(column));
        // Each column takes the larger of its widest cell and its header text.
        view->setColumnWidth(column, needed);
        width += needed;
    }
    view->setMinimumWidth(width);
}

} // namespace tk
