#pragma once
#include "tool_api.h"

#include <string>

namespace lexorin {
/// The registry entry of the tool: its name, extension, make and read.
const ToolDescriptor& MazeTool();

/// The folder of the route files that `make` uses (ending in a separator). The program sets it from
/// its data folder; until then it is $LEXORIN_DATA_DIR/Routes/, else the data folder found beside
/// the running executable.
void SetMazeRoutesFolder(std::string folder);
std::string MazeRoutesFolder();
} // namespace lexorin
