/*
 * Builds the program's Environment from the tool registry's two lookups, its full tool list and
 * the clock seed.
 */
#include "cli/cli.h"

#include "text/random_source.h"
#include "tools.h"

namespace lexorin::cli {

Environment RegistryEnvironment() {
    Environment env;
    env.findByName = FindToolByName;
    env.findByExtension = FindToolByExtension;
    env.tools = AllTools();
    env.clockSeed = RandomSource::ClockSeed;
    return env;
}

} // namespace lexorin::cli
