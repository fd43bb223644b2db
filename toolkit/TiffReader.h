#pragma once

#include <QByteArray>
#include <QImage>

namespace tk {

// Decodes the one kind of TIFF file the program ships: little-endian, one picture, 8-bit
// RGBA in contiguous strips, uncompressed or LZW without predictor, upper-left origin. The
// result is what Qt's TIFF plugin gives for the same file, bit for bit, without loading
// that plugin and the libraries behind it. A null image for anything else: the caller falls
// back to Qt's reader then.
QImage readSimpleTiff(const QByteArray& data);

} // namespace tk
