#include "textscrambler/tool_entry.h"

namespace lexorin {

// The tool's engine is not in this build yet: the registry lists it without make or read.
const ToolDescriptor& TextScramblerTool() {
    static const ToolDescriptor tool{"textscrambler", ".txs", 6, {}, {}};
    return tool;
}

} // namespace lexorin
