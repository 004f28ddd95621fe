#pragma once
#include "tool_api.h"

namespace lexorin {
/// The registry entry of the tool: its name, extension, make and read.
const ToolDescriptor& CrosswordTool();
} // namespace lexorin
