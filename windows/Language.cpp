/*
 * Chooses and switches the program's language. desktopLanguage only reads settings and decides;
 * useLanguage makes the change, replacing the translators and the default locale. Both translators
 * and the current language sit in one InUse record, which languageInUse reads and the next switch
 * clears.
 */
#include "Language.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The part of a locale or LANGUAGE entry before its territory, code set and modifier: "en" of "en_US.UTF-8".
QString languagePart(const QString &name) { return name.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0); }

// The translators are children of the application; the pointers are kept so that a later switch
// can take them out.
struct InUse {
    Language language = Language::Japanese;
    QTranslator *program = nullptr;
    QTranslator *qt = nullptr;
};

InUse &inUse()
{
    static InUse kept;
    return kept;
}
} // namespace

// Exact match only: "en_US" gives nothing, so locale names go through languagePart first.
std::optional<Language> languageNamed(const QString &code)
{
    if (code == QLatin1String("ja"))
        return Language::Japanese;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"); }

Language desktopLanguage(const QString &languageList, const QString &lcAll, const QString &lcMessages, const QString &lang)
{
    // "fr:en_US:ja" gives English: fr names neither language and is passed over.
    for (const QString &entry : languageList.split(u':', Qt::SkipEmptyParts))
        if (const auto l = languageNamed(languagePart(entry)))
            return *l;
    // The first value set decides alone: LC_ALL "C" gives Japanese even when LANG is
    // "en_US.UTF-8".
    const QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    return languagePart(locale) == QLatin1String("en") ? Language::English : Language::Japanese;
}

Language desktopLanguage()
{
    return desktopLanguage(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                           qEnvironmentVariable("LANG"));
}

void useLanguage(Language language)
{
    InUse &now = inUse();
    QCoreApplication *app = QCoreApplication::instance();
    for (QTranslator **t : {&now.program, &now.qt})
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    // Set before the installs below, which send LanguageChange events, so that languageInUse
    // already gives the new language to whoever handles them.
    now.language = language;
    const QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                         : QLocale(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(locale);
    // Japanese is the texts' own language: only Qt's need a translation then.
    if (language == Language::English) {
        // If the load fails, nothing is installed and the program's texts stay in Japanese, though
        // the language in use is English.
        now.program = new QTranslator(app);
        if (now.program->load(QStringLiteral(":/i18n/zelmora_en.qm")))
            QCoreApplication::installTranslator(now.program);
    }
    now.qt = new QTranslator(app);
    if (now.qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(now.qt);
}

Language languageInUse() { return inUse().language; }
