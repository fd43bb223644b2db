/*
 * Keeps the program's document types in one function-local list that lives for the run, and each
 * accessor finds its entry by an index recorded when Initialize appends it. Initialize must run
 * before Text or UntitledType: until then each index is SIZE_MAX, past any list size, so member
 * throws a nil-object error naming the accessor.
 */
#include "FileTypes.h"

#include "NilObjectError.h"

#include <array>

namespace {

struct Declaration
{
    DocumentType type;
    std::size_t* index;
};

std::size_t g_text = SIZE_MAX;
std::size_t g_untitled = SIZE_MAX;

const DocumentType& member(std::size_t index, const char* name)
{
    if (index >= allDocumentTypes().size())
        throw tk::NilObjectError(QStringLiteral("FileTypes.") + QLatin1String(name));
    return allDocumentTypes()[index];
}

} // namespace

std::vector<DocumentType>& allDocumentTypes()
{
    static std::vector<DocumentType> types;
    return types;
}

namespace FileTypes {

const DocumentType& Text()
{
    return member(g_text, "Text");
}

const DocumentType& UntitledType()
{
    return member(g_untitled, "UntitledType");
}

void Initialize()
{
    const std::array<Declaration, 2> declarations{{
        {{.Name = QStringLiteral("text"),
             .MacType = QStringLiteral("TEXT"),
             .MacCreator = QStringLiteral("R*ch"),
             .Imported = true},
            &g_text},
        {{.Imported = true}, &g_untitled},
    }};
    for (const Declaration& declaration : declarations) {
        allDocumentTypes().push_back(declaration.type);
        *declaration.index = allDocumentTypes().size() - 1;
    }
}

} // namespace FileTypes
