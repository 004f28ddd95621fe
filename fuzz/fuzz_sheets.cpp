// The sheets of every document that reads as a made puzzle are drawn without a fault. The first byte
// picks the tool; drawing is slow, so it has this target of its own and the reader targets stay fast.
#include "print/recording_surface.h"
#include "tools.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    if (size == 0) return 0;
    const auto& tools = AllTools();
    const ToolDescriptor& tool = *tools[data[0] % tools.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const ReadOutcome read = tool.read(bytes, tool.extension.substr(1), CodePage::Central1250);
    if (!read.ok || !read.document || !read.document->HasPuzzle()) return 0;
    for (bool answers : {false, true}) {
        RecordingSurface page;
        SheetOptions options;
        options.answers = answers;
        std::string message;
        (void)read.document->DrawSheet(page, options, message);
    }
    for (std::string_view what : {"puzzle", "clues", "solution", "text", "cluebox"}) {
        if (const auto item = read.document->Export(what); item && item->draw) {
            RecordingSurface picture;
            item->draw(picture);
        }
    }
    (void)read.document->InfoJson(CodePage::Western1252);
    return 0;
}
