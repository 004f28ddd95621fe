// Any bytes, read as a crossword document and as each import, then written, numbered and drawn:
// nothing may crash, hang or read outside an array.

#include "crossword/file_format.h"
#include "crossword/sheets.h"
#include "crossword/tool_entry.h"
#include "print/recording_surface.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const Catalogue english = [] {
        Catalogue c;
        LoadCatalogue(LanguageEnglish, c);
        return c;
    }();
    for (std::string_view extension : {"lxx", "lxs", "lxw", "txt"}) {
        const auto read = ReadCrossword(bytes, extension);
        const std::string written = WriteCrossword(read.Document);
        // What was written is read again (it need not be the same: a word read from quotes may hold a comma).
        ReadCrossword(written, "lxx");
        if (!read.Document.HasLayout())
            continue;
        const CrosswordSheetContext context{&english, CodePage::Western1252, false};
        RecordingSurface page;
        DrawCrosswordWorksheet(page, read.Document, context);
        RecordingSurface answers;
        DrawCrosswordAnswerSheet(answers, read.Document, context);
        RecordingSurface picture;
        DrawCrosswordSolutionPicture(picture, read.Document, context);
        CrosswordCluesText(read.Document, english, CodePage::Central1250);
        CrosswordToolDocument(read.Document, CodePage::Western1252).InfoJson(CodePage::Western1252);
    }
    return 0;
}
