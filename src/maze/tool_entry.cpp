#include "maze/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& MazeTool() {
    static const ToolDescriptor tool{"maze", ".txm", 4, {}, {}};
    return tool;
}

} // namespace lexorin
