/*
 * Each function asks tk::menuItem for one menu item by a fixed name and the kind it is expected to
 * have, and hands back the pointer that call returns.
 */
#include "MenuItems.h"

#include "MenuBar.h"

tk::MenuItem* AboutMenuItem()
{
    return tk::menuItem(QStringLiteral("AboutMenuItem"), tk::MenuItemKind::Plain);
}

tk::MenuItem* ControlMenuItem()
{
    return tk::menuItem(QStringLiteral("ControlMenuItem"), tk::MenuItemKind::Plain);
}

tk::MenuItem* AboutOstrel()
{
    // The single lookup made with the Apple kind; every other item here is looked up as Plain.
    return tk::menuItem(QStringLiteral("AboutOstrel"), tk::MenuItemKind::Apple);
}

tk::MenuItem* PlannerMenuItem()
{
    return tk::menuItem(QStringLiteral("PlannerMenuItem"), tk::MenuItemKind::Plain);
}

tk::MenuItem* FilePrint()
{
    return tk::menuItem(QStringLiteral("FilePrint"), tk::MenuItemKind::Plain);
}

tk::MenuItem* EditCopy()
{
    return tk::menuItem(QStringLiteral("EditCopy"), tk::MenuItemKind::Plain);
}

tk::MenuItem* EditPaste()
{
    return tk::menuItem(QStringLiteral("EditPaste"), tk::MenuItemKind::Plain);
}

tk::MenuItem* FileOpenData()
{
    return tk::menuItem(QStringLiteral("FileOpenData"), tk::MenuItemKind::Plain);
}

tk::MenuItem* DataMenuItem()
{
    return tk::menuItem(QStringLiteral("DataMenuItem"), tk::MenuItemKind::Plain);
}
