// The translations of the program's texts as resources (:/i18n/quendle_<language>.qm), in a
// module loaded only when a language other than English is wanted: an English start maps none
// of them, and a start in another language reads its translation where the module holds it,
// uncompressed, rather than unpacking it.
#include <QtGlobal>

// Loading the module registers the resources; the entry says the module is this one.
extern "C" Q_DECL_EXPORT int quendle_translations()
{
    return 1;
}
