/*
 * Swaps Qt's own translator for the interface language: the static pointer keeps the one installed
 * translator between calls, and each call removes it first. English or an invalid index leaves
 * none installed; Portuguese loads pt_BR, others LanguageCode's code; a failed load returns false
 * with none installed.
 */
#include "shell/ui/qt_translation.h"

#include "text/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace lexorin {

bool ApplyQtTranslation(int languageIndex) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (languageIndex == LanguageEnglish || !IsLanguageIndex(languageIndex))
        return false;
    // The interface's Portuguese is Brazilian.
    const QString code = languageIndex == LanguagePortuguese ? QString("pt_BR") : QString(LanguageCode(languageIndex));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace lexorin
