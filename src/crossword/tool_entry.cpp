#include "crossword/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& CrosswordTool() {
    static const ToolDescriptor tool{"crossword", ".lxx", 1, {}, {}};
    return tool;
}

} // namespace lexorin
