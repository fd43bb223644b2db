#include "CheckTable.h"

#include "AccessibleCheckTable.h"

namespace tk {

CheckTable::CheckTable(QWidget* parent)
    : QTableView(parent)
{
    AccessibleCheckTable::install();
}

} // namespace tk
