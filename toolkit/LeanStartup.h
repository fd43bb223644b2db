#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Whether start-up takes its short cuts: pictures read in the format their name gives, the
// window icon from pixmaps, no image plugin loaded for the menu bar's overflow icon. Set
// QUENDLE_PLAIN_STARTUP=1 to start the plain way instead, so a test can check that both
// show the same pixels.
bool leanStartup();

// Reads a picture file in the format its name gives, so that only that format's plugin
// loads; a file whose content does not match its name is read as whatever picture it is.
// A null image when the file is missing or no picture at all.
QImage readPicture(const QString& path);

} // namespace tk
