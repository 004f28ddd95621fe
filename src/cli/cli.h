#pragma once
// The commands of lexorin-cli, kept apart from main() so that tests run them in-process with tools
// of their own.
//
//   lexorin-cli make TOOL --in FILE -o DOC [--seed N] [--charset cp1252|cp1250] [tool options]
//   lexorin-cli render DOC -o OUT [--sheet worksheet|answers] [--heading TEXT] [--answers-heading TEXT]
//                      [--clues none|words|own] [--number-lines] [--double-spacing] [--preview]
//                      [--paper a4|letter]
//   lexorin-cli export DOC --what puzzle|clues|solution|text|cluebox -o OUT
//   lexorin-cli info DOC
//   lexorin-cli convert IN -o OUT
//   lexorin-cli pack --in FILE -o OUT [--tools TOOL,...] [--kind list|text] [--seed N] [--heading TEXT]
//                    [--charset cp1252|cp1250] [--paper a4|letter] [--save-dir DIR]
//
// Exit status: 0 done; 1 the engine refused or fell short (its message on stderr); 2 bad usage,
// unreadable input or an unwritable output (one line naming the problem).

#include "tool_api.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin::cli {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFellShort = 1;
inline constexpr int ExitUsage = 2;

/// Where the commands find the tools and the clock seed; main() wires in the registry.
struct Environment {
    std::function<const ToolDescriptor*(std::string_view name)> findByName;
    std::function<const ToolDescriptor*(std::string_view extension)> findByExtension;
    std::vector<const ToolDescriptor*> tools; ///< for the help text
    std::function<std::uint64_t()> clockSeed;
};

/// The program's own environment: the six tools of the registry and the clock for seeds.
/// (Defined in the lexorin_cli library, which links the registry.)
Environment RegistryEnvironment();

/// Runs one command line (`args` without the program name); returns the exit status.
int Run(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);

/// The help text.
std::string UsageText(const Environment& env);
/// The help of `make TOOL`: the tool's input and its options with their values and defaults.
std::string MakeUsageText(const ToolDescriptor& tool);

} // namespace lexorin::cli
