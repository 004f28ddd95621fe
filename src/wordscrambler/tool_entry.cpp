#include "wordscrambler/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& WordScramblerTool() {
    static const ToolDescriptor tool{"wordscrambler", ".lxs", 3, {}, {}};
    return tool;
}

} // namespace lexorin
