#include "Translations.h"

#include "ModuleEntry.h"
#include "Modules.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// Qt names the key when it shows a shortcut; our translations name it as the help does.
//: The Ctrl key in a shortcut as menus show it ("Ctrl+O"): as the help and the other texts
//: name it.
[[maybe_unused]] constexpr const char* kControlKey = QT_TRANSLATE_NOOP("QShortcut", "Ctrl");

// The module that holds the translations, loaded the first time another language is asked
// for; false where it cannot be (then the texts stay English).
bool translationsLoaded()
{
    static const bool loaded = [] {
        QString why;
        return tk::moduleEntry(
                   modulePath(QStringLiteral("translations")), "quendle_translations", &why)
            != nullptr;
    }();
    return loaded;
}

// The first of the person's languages that is English or has a translation of ours: its name
// as the translation files spell it ("de", "pt_BR"), or nothing for English and for none.
QString chosenLanguage()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return {};
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))
            || !translationsLoaded())
            return {};
        // "de_DE" takes "de"; "pt_BR" takes "pt_BR" before "pt".
        for (QString name = language; !name.isEmpty();) {
            if (QFile::exists(kFolder + QStringLiteral("/quendle_") + name + QStringLiteral(".qm")))
                return name;
            const qsizetype cut = name.lastIndexOf(u'_');
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

} // namespace

bool translationWanted()
{
    return !chosenLanguage().isEmpty();
}

void installTranslations()
{
    const QString language = chosenLanguage();
    if (language.isEmpty())
        return;
    // Qt's own, where the system has it (qt6-translations-l10n); ours after it, so that it is
    // asked first: it names the Ctrl key in the menus' shortcuts as our texts name it (Qt's
    // Spanish says "Control+O" where the texts say "Ctrl+O").
    auto* qts = new QTranslator(QCoreApplication::instance());
    if (qts->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts);
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (ours->load(QStringLiteral("quendle_") + language, kFolder))
        QCoreApplication::installTranslator(ours);
}
