#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Reads a picture file in the format its name gives, with detection off, so that only that
// format's plugin loads (detection offers the file to every installed image plugin, loading
// each). A file that the named format cannot read at all is read as whatever picture it is;
// a damaged file of the named format is decoded once. A null image when the file is missing
// or no picture at all.
QImage readPicture(const QString& path);

} // namespace tk
