#pragma once

#include <QPixmap>
#include <QString>

namespace tk {

// The folder the application's pictures are read from: share/quendle beside the program's
// bin folder, in the build tree and after installation alike.
QString resourceFolder();
// Points the loader elsewhere; for tests.
void setResourceFolder(const QString& folder);

// Reads and decodes a picture by file name from the resource folder; a null pixmap when the
// file is missing or cannot be decoded.
QPixmap loadPicture(const QString& fileName);

// The picture of that file, read on first use and kept for the run; every caller gets the
// same picture. A file that failed to load is tried again on the next call.
QPixmap cachedPicture(const QString& fileName);

} // namespace tk
