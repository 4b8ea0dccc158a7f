#include "qt/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "core/plural.h"
#include "core/translate.h"

namespace rt {

namespace {

Language g_language = Language::Russian;
// The program's and the runtime's English, then Qt's own texts in the window's language.
std::vector<std::unique_ptr<QTranslator>> g_translators;
// Whether g_translators hold g_language's translations, and whether all of them were found.
bool g_loaded = false;
bool g_found = false;

QString Find(const char* context, const char* source) {
  for (const auto& translator : g_translators) {
    QString text = translator->translate(context, source);
    if (!text.isEmpty()) return text;
  }
  return {};
}

std::string CoreTranslation(const char* context, const char* source) {
  return Find(context, source).toStdString();
}

// The translator's form for n, as Qt's numerus rules of the translation's language choose it.
std::string CoreCountTranslation(const char* context, const char* source, int64_t n) {
  const int count = static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
  for (const auto& translator : g_translators) {
    QString text = translator->translate(context, source, nullptr, count);
    if (!text.isEmpty()) return text.toStdString();
  }
  return {};
}

void InstallTranslators() {
  if (auto* app = QCoreApplication::instance())
    for (const auto& translator : g_translators) app->installTranslator(translator.get());
}

bool Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return false;
  g_translators.push_back(std::move(translator));
  return true;
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& name) {
  if (name == QLatin1String("ru")) return Language::Russian;
  if (name == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language LanguageOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return Language::Russian;
  for (const QString& preferred : locale.uiLanguages()) {
    const QString code = preferred.section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("ru")) return Language::Russian;
    if (code == QLatin1String("en")) return Language::English;
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return Language::Russian;
  }
  return Language::English;
}

Language SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    if (value == QLatin1String("C") || value.startsWith(QLatin1String("C.")) ||
        value == QLatin1String("POSIX"))
      return Language::Russian;
    break;
  }
  return LanguageOf(QLocale::system());
}

bool UseLanguage(Language language) {
  if (auto* app = QCoreApplication::instance())
    for (const auto& translator : g_translators) app->removeTranslator(translator.get());
  // Start-up asks twice for the same language (for the command line, then for the window):
  // what is loaded already is only given to the application.
  if (g_loaded && language == g_language) {
    InstallTranslators();
    return g_found;
  }
  g_translators.clear();
  g_language = language;
  bool found = true;
  if (language == Language::English) {
    found = Load(QStringLiteral("program_en"), QStringLiteral(":/patrec/i18n")) && found;
    found = Load(QStringLiteral("runtime_en"), QStringLiteral(":/patrec/i18n")) && found;
    SetTranslator(&CoreTranslation);
    SetCountTranslator(&CoreCountTranslation);
  } else {
    // Russian is the language the texts are written in; only Qt's own need translating.
    found = Load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTranslator(nullptr);
    SetCountTranslator(nullptr);
  }
  InstallTranslators();
  g_loaded = true;
  g_found = found;
  return found;
}

Language CurrentLanguage() { return g_language; }

QString LanguageResource(const QString& base, const QString& suffix) {
  return QStringLiteral(":/patrec/") + base + QLatin1Char('_') + LanguageCode(g_language) + suffix;
}

QString Translated(const char* context, const char* source) {
  const QString text = Find(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace rt
