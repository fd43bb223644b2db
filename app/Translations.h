#pragma once

// Quendle's texts are written in English, the source of every translation. For a person whose
// languages put another one first that Quendle has, its translation and Qt's own (the buttons
// of message boxes, the print dialog) are installed into the application object; in English,
// C or a language without a translation nothing is loaded.

// Whether the person's languages ask for a translation Quendle has.
bool translationWanted();
// Installs that translation and Qt's for the same language. Needs the application object.
void installTranslations();
