#pragma once
// Qt's own texts (message-box buttons, the file, colour, font and print dialogs) in the interface's
// language, from the toolkit's translation files.

namespace lexorin {

/// Loads Qt's translation for the language (a LanguageIndex) and puts it in place of the one before;
/// English, or a language whose file is missing, leaves Qt's own English. True when one was loaded.
bool ApplyQtTranslation(int languageIndex);

} // namespace lexorin
