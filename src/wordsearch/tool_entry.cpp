#include "wordsearch/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& WordsearchTool() {
    static const ToolDescriptor tool{"wordsearch", ".lxw", 2, {}, {}};
    return tool;
}

} // namespace lexorin
