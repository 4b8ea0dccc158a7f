// The programs' texts in the window's language. The texts are written in Russian, the source
// language; a window that speaks English installs a translator, and every text then goes
// through it where it is shown or composed. Without one, texts stay exactly as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for Qt's lupdate (read by name, as QT_TRANSLATE_NOOP) and leaves it as it is:
// constants keep their Russian text and are translated where they are shown, by rt::Tr with
// the same context.
#define PATREC_TR(context, text) text

namespace rt {

// Gives the text of `source` (UTF-8, in `context`) in the window's language; an empty result
// means "no translation", and the source is used.
using Translator = std::string (*)(const char* context, const char* source);
// nullptr: texts as written.
void SetTranslator(Translator translator);

// `source` in the window's language. lupdate reads calls with two literals, as it reads
// QCoreApplication::translate.
std::string Tr(const char* context, const char* source);

// The template with %1 ... %9 replaced by the arguments in one pass: an argument that itself
// holds "%1" stays as it is, and so does a "%" before anything else.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace rt
