#pragma once

#include <QPixmap>

// The four decorative pictures, each read from the application's resources on first use and
// shared for the rest of the run. A null pixmap when the file could not be loaded; the next
// call then tries again.
QPixmap hat128();
QPixmap r();
QPixmap Quendle1();
QPixmap SBtitle();
