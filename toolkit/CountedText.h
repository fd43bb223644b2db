#pragma once

#include <QString>

// A text with a count in it, as a whole sentence whose words follow the count: "%n items
// give %1". No translation is loaded for English, the source language, so its two forms are
// chosen here, and a translation brings its own forms for %n. The many-form is the text
// translators see; mark it with QT_TRANSLATE_N_NOOP so that lupdate finds it:
//
//     countedText("PlannerTexts", QT_TRANSLATE_N_NOOP("PlannerTexts", "%n items"), "%n item", n)
//
// %n is replaced by the count in plain digits, as tr() does.
QString countedText(const char* context, const char* many, const char* one, int n);
