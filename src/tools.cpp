/*
 * Lists the six tool descriptors once, in a function-local static that is built on the first call.
 * Each lookup scans this list in order and returns the first match, or null when nothing matches.
 */
#include "tools.h"

#include "code/tool_entry.h"
#include "crossword/tool_entry.h"
#include "maze/tool_entry.h"
#include "textscrambler/tool_entry.h"
#include "wordscrambler/tool_entry.h"
#include "wordsearch/tool_entry.h"

#include <cctype>

namespace lexorin {

const std::vector<const ToolDescriptor*>& AllTools() {
    static const std::vector<const ToolDescriptor*> tools = {
        &CrosswordTool(), &WordsearchTool(), &WordScramblerTool(), &MazeTool(), &CodeTool(), &TextScramblerTool(),
    };
    return tools;
}

const ToolDescriptor* FindToolByName(std::string_view name) {
    for (const auto* tool : AllTools())
        if (tool->name == name) return tool;
    return nullptr;
}

const ToolDescriptor* FindToolByExtension(std::string_view extension) {
    // The leading dot is optional, so ".lxx" and "lxx" find the same tool.
    if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
    for (const auto* tool : AllTools()) {
        // Stored extensions include their dot, which substr(1) drops before the sizes are
        // compared.
        const auto own = tool->extension.substr(1);
        if (own.size() != extension.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < own.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(extension[i])) == own[i];
        if (same) return tool;
    }
    return nullptr;
}

const ToolDescriptor* FindToolByIndex(int activeTool) {
    for (const auto* tool : AllTools())
        if (tool->activeTool == activeTool) return tool;
    return nullptr;
}

} // namespace lexorin
