#pragma once
#include "tool_api.h"
#include "wordscrambler/scrambler_document.h"

namespace lexorin {
/// The registry entry of the tool: its name, extension, make and read.
const ToolDescriptor& WordScramblerTool();
/// The Word Scrambler document behind a document of this tool, or nothing for another tool's.
const ScramblerDocument* ScramblerDocumentOf(const ToolDocument& document);
} // namespace lexorin
