#pragma once

#include <QString>

#include <vector>

// A document type as declared to the toolkit. The program opens and saves no documents;
// the table is declared data that lives for the run.
struct DocumentType
{
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
    QString MimeType;
    bool Imported = false;
    QString ConformsTo;
};

// The list of every document type, empty until start-up declares the program's two.
std::vector<DocumentType>& allDocumentTypes();

// The program's document types.
namespace FileTypes {
const DocumentType& Text();
const DocumentType& UntitledType();
void Initialize();
} // namespace FileTypes
