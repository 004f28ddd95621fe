#pragma once
#include "tool_api.h"

namespace lexorin {

struct WordsearchDocument;

/// The registry entry of the tool: its name, extension, make and read.
const ToolDescriptor& WordsearchTool();

/// The Wordsearch document behind a document of this tool (nothing for another tool's document).
const WordsearchDocument* AsWordsearchDocument(const ToolDocument& document);

} // namespace lexorin
