// The settings reader never crashes, whatever the file holds.
#include "shell/settings.h"

#include "round_trip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexorin::AppState state;
    // A true result means ParseSettings refused the file, so only accepted settings go through the
    // round trip; refused bytes only have to pass without a crash.
    if (lexorin::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size), state)) return 0;
    lexorin::fuzz::CheckRoundTrip(
        state, [](const std::string& b, lexorin::AppState& s) { return !lexorin::ParseSettings(b, s); },
        lexorin::SettingsBytes);
    return 0;
}
