// Feeds arbitrary bytes to the Code Breaker's reader under every file type it chooses by extension,
// then writes, draws and exports whatever it read: nothing may crash or read outside an array.
#include "code/code_document.h"
#include "code/code_engine.h"
#include "code/code_sheets.h"
#include "print/recording_surface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::string_view ext : {"txc", "txm", "txs", "txt"}) {
        const CodeReadResult read = ReadCodeDocument(bytes, ext);
        const CodeDocument& doc = read.document;
        if (doc.PuzzleMade && !IsPermutation(doc.Key)) std::abort();
        const std::string written = WriteCodeFile(doc);
        // What was read and written reads back the same.
        if (!read.error && ReadCodeDocument(written, "txc").document.CodeText != doc.CodeText &&
            doc.CodeText.find('"') == std::string::npos)
            std::abort();
        if (ext != "txc" || size > 4096) continue;
        for (CodePage page : {CodePage::Western1252, CodePage::Central1250}) {
            RecordingSurface sheet;
            CodeSheetSettings settings;
            settings.heading = doc.InstructionsHeading;
            settings.numberLines = doc.NumberLines;
            DrawCodeWorksheet(sheet, doc, page, settings);
            DrawCodeAnswers(sheet, doc, page, settings);
            DrawClueBox(sheet, doc);
            DrawSolutionBox(sheet, doc, page);
            (void)CodeExportText(doc, "Solution:");
        }
    }
    return 0;
}
