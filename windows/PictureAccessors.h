#pragma once

#include <QPixmap>
#include <QString>

namespace tk {
class PictureCache;
}

// The application's pictures: the cache the application owns, reading from share/quendle
// beside the program's bin folder (in the build tree and after installation alike) unless
// told another folder.
tk::PictureCache* pictures();

// The four decorative pictures, each read on first use and shared for the rest of the run.
// A null pixmap when the file could not be loaded; the next call then tries again.
QPixmap hat128();
QPixmap r();
QPixmap Quendle1();
QPixmap SBtitle();
