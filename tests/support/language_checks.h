#pragma once
// Checks of a translated text that the catalogue and help tests share: English left behind, Polish
// written without its marks, a space before "!" or "?".

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace lexorin::test {

/// The English words of `text` that are words of none of the translations (French, German, Spanish,
/// Italian, Portuguese, Polish): in a translated text each one is English left untranslated.
inline QStringList EnglishWordsIn(const QString& text) {
    static const QRegularExpression english(
        QStringLiteral("\\b(the|and|you|your|with|which|click|choose|words|letters|print|save|when|from|"
                       "should|cannot|empty|file not)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (!english.isValid())
        return {QStringLiteral("(the word pattern is broken)")};
    QStringList found;
    for (auto match = english.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

/// Polish forms that lost their marks (ą ć ę ł ń ó ś ź ż); none may stand in a Polish text.
inline const QStringList& PolishUndottedForms() {
    static const QStringList forms = {
        "Krzyzówk", "Krzyzowk", "lamiglówk", "Lamiglówk", "lamiglowk", "Naglówk", "naglówk", "narzedzi",
        "Narzedzi", "Pokaz ",   "jezyk",     "Wyjscie",   "Blad",      "Sciezk",  "moze",    "mozna",
        "odczytac", "Zla ",     "dlugie",    "duzo",      "wiekszego", "Podglad", "Ksztalt", "ksztalt",
        "Znajdz ",  "glówne",   "urzadzen",  "samoglosk", "odstep",    "Zmylki",  "Wyswietl", "Rozwiazan",
        "Lamacz",   "karte ",   "wyrazow ",  "ktor",      "wiecej",    " sie "};
    return forms;
}

/// The undotted Polish forms that `text` contains.
inline QStringList UndottedPolishIn(const QString& text) {
    QStringList found;
    for (const QString& form : PolishUndottedForms())
        if (text.contains(form))
            found << form.trimmed();
    return found;
}

/// True when a space (plain or no-break) stands before "!" or "?": French typography, a fault in
/// German, Spanish, Italian, Portuguese and Polish.
inline bool HasSpaceBeforeMark(const QString& text) {
    static const QRegularExpression spaced(QStringLiteral("[ \u00A0\u202F][!?]"));
    return text.contains(spaced);
}

/// True when a "!", "?", ":" or ";" of a French text lacks the no-break space French sets before it.
inline bool LacksFrenchSpace(const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k)
        if (QStringView(u"!?:;").contains(text[k]) && (k == 0 || text[k - 1] != QChar(0x00A0)))
            return true;
    return false;
}

} // namespace lexorin::test
