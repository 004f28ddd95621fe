/*
 * Builds the interface's texts from the compiled-in language tables. LoadCatalogue copies one
 * language's fill table into a Catalogue of std::string, and the other functions read entries by
 * index and wrap them in captions, tooltips, labels and the save question. An index outside the
 * catalogue yields empty text rather than failing, so callers may pass computed indexes. For
 * Polish, InterfaceText lets PolishPictureText override an entry.
 */
#include "text/catalogue.h"

namespace lexorin {

// Validity comes from whether a fill table exists, so this check and LoadCatalogue always agree;
// 5, negatives and anything above 7 are false.
bool IsLanguageIndex(int languageIndex) { return CatalogueFillTable(languageIndex) != nullptr; }

const char* LanguageCode(int languageIndex) {
    switch (languageIndex) {
    case LanguageFrench:
        return "fr";
    case LanguageGerman:
        return "de";
    case LanguageSpanish:
        return "es";
    case LanguageItalian:
        return "it";
    case LanguagePolish:
        return "pl";
    case LanguagePortuguese:
        return "pt";
    // English also covers every unknown index, including 5.
    default:
        return "en";
    }
}

bool LoadCatalogue(int languageIndex, Catalogue& catalogue) {
    const CatalogueFill* fill = CatalogueFillTable(languageIndex);
    if (!fill) return false;
    // A null slot becomes "" so each std::string is built from a real pointer; every entry is
    // overwritten, so nothing from a previous language survives.
    for (int i = 0; i < CatalogueSize; ++i) catalogue[i] = (*fill)[i] ? (*fill)[i] : "";
    return true;
}

const std::string& CatalogueText(const Catalogue& catalogue, int index) {
    // A function-local static gives a reference that stays valid for the whole program when the
    // index is out of range.
    static const std::string empty;
    return index >= 0 && index < CatalogueSize ? catalogue[index] : empty;
}

std::string_view InterfaceText(const Catalogue& catalogue, int languageIndex, int index) {
    // Only Polish consults the picture table. The returned view points either into a static
    // literal or into `catalogue`, which must then outlive the view.
    if (languageIndex == LanguagePolish)
        if (const char* picture = PolishPictureText(index))
            return picture;
    return CatalogueText(catalogue, index);
}

std::string_view EnglishText(int index) {
    const CatalogueFill* fill = CatalogueFillTable(LanguageEnglish);
    // A null table, a bad index or a null slot all give an empty view instead of building a view
    // from nullptr.
    if (!fill || index < 0 || index >= CatalogueSize || !(*fill)[index]) return {};
    return (*fill)[index];
}

std::string ToolTipText(std::string_view entry) {
    std::string s = " ";
    s += entry;
    s += ' ';
    return s;
}

std::string ColonLabel(std::string_view entry) {
    std::string s(entry);
    s += ':';
    return s;
}

std::string WordListText(std::string_view label, const std::vector<std::string>& words) {
    std::string s(label);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The first word follows a space and later ones follow ", ": ("Left out:", {"A","B"})
        // gives "Left out: A, B". With no words the label comes back alone.
        s += i == 0 ? " " : ", ";
        s += words[i];
    }
    return s;
}

std::string SaveChangesQuestion(const Catalogue& catalogue, int languageIndex, std::string_view documentName) {
    struct Marks {
        const char* open;
        const char* close;
    };
    // The lambda is invoked at once to choose the marks. Spanish and Italian share guillemets,
    // French puts a no-break space inside each mark, and any other index gets ASCII double quotes.
    const Marks marks = [languageIndex]() -> Marks {
        switch (languageIndex) {
        case LanguageFrench:
            return {"«\u00A0", "\u00A0»"};
        case LanguageGerman:
            return {"„", "“"};
        case LanguageSpanish:
        case LanguageItalian:
            return {"«", "»"};
        case LanguagePolish:
            return {"„", "”"};
        case LanguagePortuguese:
            return {"“", "”"};
        default:
            return {"\"", "\""};
        }
    }();
    std::string s = CatalogueText(catalogue, 73) + " " + marks.open;
    s += documentName;
    s += marks.close;
    // Only German appends entry 213, after the closing mark and before the question mark.
    if (languageIndex == LanguageGerman)
        s += " " + CatalogueText(catalogue, 213);
    s += languageIndex == LanguageFrench ? "\u00A0?" : "?";
    return s;
}

std::string WindowCaption(const Catalogue& catalogue, int tool, std::string_view documentName) {
    std::string s = "Lexorin - ";
    // Tools 1 to 6 map to entries 59 to 64 (tool 3 gives entry 61). Any other tool passes -1, so
    // the title is empty and the caption becomes "Lexorin -  - name".
    s += CatalogueText(catalogue, tool >= 1 && tool <= 6 ? 58 + tool : -1);
    s += " - ";
    if (documentName.empty())
        s += CatalogueText(catalogue, 110);
    else
        s += documentName;
    return s;
}

} // namespace lexorin
