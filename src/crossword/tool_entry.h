#pragma once
#include "crossword/document.h"
#include "tool_api.h"

#include <memory>

namespace lexorin {

/// The registry entry of the tool: its name, extension, make and read.
const ToolDescriptor& CrosswordTool();

/// A crossword document as the command-line tool handles it (writing, sheets, exports, info).
class CrosswordToolDocument final : public ToolDocument {
public:
    CrosswordToolDocument(CrosswordDocument document, CodePage codePage)
        : document_(std::move(document)), codePage_(codePage) {}

    std::string Write() const override;
    bool HasPuzzle() const override { return document_.HasLayout(); }
    bool DrawSheet(PageSurface& page, const SheetOptions& options, std::string& message) const override;
    /// "puzzle" and "solution" pictures, "clues" text.
    std::optional<ExportItem> Export(std::string_view what) const override;
    std::string InfoJson(CodePage page) const override;

    const CrosswordDocument& Document() const { return document_; }

private:
    CrosswordDocument document_;
    CodePage codePage_;
};

} // namespace lexorin
