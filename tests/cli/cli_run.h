#pragma once
// Runs lexorin-cli in-process with the six real tools and keeps what it printed.

#include "cli/cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace lexorin {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

inline CliResult RunRealCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::Run(args, cli::RegistryEnvironment(), out, err);
    return {code, out.str(), err.str()};
}

} // namespace lexorin
