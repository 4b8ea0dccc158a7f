// The window's language: Russian, in which every text is written, or English from the
// translations built into the program; and Qt's own texts (file dialogs, the edit fields'
// context menus, message box buttons) in the same language.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace rt {

enum class Language { Russian, English };

// "ru" or "en", as --lang takes them; nothing for any other text.
std::optional<Language> LanguageNamed(const QString& name);
// "ru" or "en".
QString LanguageCode(Language language);

// The language a window speaks in `locale` when the command line does not say: Russian in the
// C or POSIX locale or when Russian comes before English in the user's preferred languages,
// English otherwise.
Language LanguageOf(const QLocale& locale);
// The language of this user's environment: Russian when the messages' locale (LC_ALL,
// LC_MESSAGES, LANG, the first one set) is C or POSIX, whatever LANGUAGE says, as gettext
// does; otherwise LanguageOf(QLocale::system()).
Language SystemLanguage();

// Makes every text from now on speak `language`: the program's and the runtime's translations
// (built in as resources under :/patrec/i18n) for the window's texts and the computations'
// texts, Qt's own for its dialogs and menus. Can be called before the application object
// exists (for what the command line prints) and again after, to give its texts to the widgets.
// Returns whether every translation was found (without Qt's, its texts stay English).
bool UseLanguage(Language language);
Language CurrentLanguage();

// A resource of the window's language: ":/patrec/<base>_ru<suffix>" or "..._en<suffix>".
QString LanguageResource(const QString& base, const QString& suffix);

// `source` of `context` in the window's language (QCoreApplication::translate of the runtime's
// and the program's translations).
QString Translated(const char* context, const char* source);

}  // namespace rt
