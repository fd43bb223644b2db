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
};

} // namespace tk
