#pragma once

#include <QTableView>

namespace tk {

// A cell table whose cells may hold check boxes: a class of its own, so that screen readers
// get its cells through AccessibleCheckTable (Qt's own interface would take a QTableView).
class CheckTable : public QTableView
{
    Q_OBJECT

public:
    explicit CheckTable(QWidget* parent = nullptr);

protected:
    // A box ticked or cleared is told to screen readers as its cell's state change: they keep
    // the states they were told, and would say the old one on Where Am I.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
        const QList<int>& roles = QList<int>()) override;
};

} // namespace tk
