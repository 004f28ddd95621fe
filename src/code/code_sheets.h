#pragma once
// What the Code Breaker prints and copies: the worksheet (heading, coded text, key table with the
// given letters), the answer sheet (heading, plain text, full key table), their previews, and the
// export panel's text, clue-box picture and solution picture. Every sheet draws on a PageSurface.

#include "code/code_document.h"
#include "print/page_surface.h"
#include "text/codepage.h"

#include <string>
#include <string_view>

namespace lexorin {

/// How a sheet is drawn.
struct CodeSheetSettings {
    std::string heading;      ///< code-page bytes: InstructionsHeading or AnswersHeading
    bool numberLines = false; ///< applies only when the coded text has line breaks
    bool doubleLineSpacing = false;
    bool preview = false; ///< the preview picture: headings one point larger, the heading's top at 800
};

/// The worksheet: heading, the coded text with its words further apart, and the key table that gives
/// away the picked letters ("-" under letters that are not coded).
void DrawCodeWorksheet(PageSurface& page, const CodeDocument& document, CodePage codePage,
                       const CodeSheetSettings& settings);
/// The answer sheet: heading, the plain text without asterisks, and the full key table.
void DrawCodeAnswers(PageSurface& page, const CodeDocument& document, CodePage codePage,
                     const CodeSheetSettings& settings);

/// Size of the preview picture in twips.
inline constexpr double CodePreviewWidth = 11400;
inline constexpr double CodePreviewHeight = 16900;

/// Copy Text: the coded text with the case option and, after `solutionLabel` ("Solution:"), the plain
/// text without asterisks; numbered by paragraph with NumberLines, an empty line after each line with
/// DoubleLineSpacing. Code-page bytes with CR LF line breaks.
std::string CodeExportText(const CodeDocument& document, std::string_view solutionLabel);

/// Copy Clue Box: the key table with the given letters, as a picture of this size.
inline constexpr double ClueBoxWidth = 8700;
inline constexpr double ClueBoxHeight = 3030;
void DrawClueBox(PageSurface& page, const CodeDocument& document);

/// Copy Solution: the full key table, as a picture of this size.
inline constexpr double SolutionWidth = 9600;
inline constexpr double SolutionHeight = 9600;
void DrawSolutionBox(PageSurface& page, const CodeDocument& document, CodePage codePage);


} // namespace lexorin
