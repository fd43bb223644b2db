#pragma once

#include <QApplication>

#include <cstdint>

// The version fields the application object carries for the toolkit and the platform.
struct VersionData
{
    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 0;
    std::int64_t StageCode = 0; // 3: final release
    QString LongVersion;
    QString ShortVersion;
    QString PackageInfo;
};

// The application object. It handles no events of its own: everything after start-up is
// driven by the windows and the menu bar.
class Quendle : public QApplication
{
public:
    Quendle(int& argc, char** argv);

    // Sets every version field in one step; Qt's application version is the short version.
    void setVersionData(const VersionData& version);
    const VersionData& versionData() const { return m_version; }

    // Whether the class handles the application event of that name: none.
    static bool IsEventImplemented(const QString& eventName);

private:
    VersionData m_version;
};

// The application object once start-up has registered it, else nullptr.
Quendle* App();
