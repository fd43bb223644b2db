#include "Quendle.h"

Quendle::Quendle(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

void Quendle::setVersionData(const VersionData& version)
{
    m_version = version;
    setApplicationVersion(version.ShortVersion);
}

bool Quendle::IsEventImplemented(const QString&)
{
    // Activate, AppearanceChanged, CancelClose, Close, Deactivate, EnableMenuItems,
    // HandleAppleEvent, NewDocument, Open, OpenDocument, UnhandledException: none.
    return false;
}

Quendle* App()
{
    return dynamic_cast<Quendle*>(QCoreApplication::instance());
}
