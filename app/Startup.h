#pragma once

#include <QString>

// Start-up, in order: high-DPI handling, the document types, the application object with
// its version data and menu bar, then the About window as the only first window, then the
// event loop. Returns the process's exit status: 0 after a quit, 1 after an unhandled error.
//
// Naming: a leading underscore before a capital is reserved in C++, so names that would
// carry one drop it throughout the program: Main, EarlyStartup, CreateControls0,
// AboutMenuItem_Action, FileTypes::Initialize.
// A file named on the command line is opened in the data window once the calculator is up.
int Main(int& argc, char** argv, const QString& file = {});

void EarlyStartup(int& argc, char** argv);
void InitFileTypes();
void NewAppInstance(int& argc, char** argv);
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();
// Opens the file in the data window once the splash has handed over to the calculator.
void OpenStartupFile(const QString& path);
// Ends the application object once its event loop has returned.
void EndAppInstance();
