#pragma once
// The language the program speaks: Japanese, in which every text is written,
// or English, from the translation built into the program.
#include <QString>
#include <optional>

enum class Language { Japanese, English };

// "ja" and "en", as --lang and the kept choice write them; nothing for any other text.
std::optional<Language> languageNamed(const QString &code);
QString languageCode(Language language);

// What the desktop asks for. LANGUAGE's list first, its first entry in
// Japanese or English deciding; then the locale of LC_ALL, LC_MESSAGES or
// LANG, whichever is set first: English when it is English, Japanese
// otherwise (C and POSIX included). Empty values count as not set.
Language desktopLanguage(const QString &languageList, const QString &lcAll, const QString &lcMessages, const QString &lang);
// The same from this process's environment.
Language desktopLanguage();

// Puts the program's texts, Qt's own texts and the default locale in
// language, in place of those in use; the application must exist. Windows
// made from now on speak it.
void useLanguage(Language language);
Language languageInUse();
