#include "code/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& CodeTool() {
    static const ToolDescriptor tool{"code", ".txc", 5, {}, {}};
    return tool;
}

} // namespace lexorin
