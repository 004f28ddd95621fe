#pragma once
// The six tools, listed once. The command-line tool and the windows find a tool here by name,
// by extension or by its ActiveTool number; nothing else switches on the tool.

#include "tool_api.h"

#include <string_view>
#include <vector>

namespace lexorin {

/// The six tools in ActiveTool order (1 to 6).
const std::vector<const ToolDescriptor*>& AllTools();
const ToolDescriptor* FindToolByName(std::string_view name);
/// By a file name's extension (".lxx" or "lxx", any case).
const ToolDescriptor* FindToolByExtension(std::string_view extension);
const ToolDescriptor* FindToolByIndex(int activeTool);

} // namespace lexorin
