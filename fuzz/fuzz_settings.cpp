// The settings reader never crashes, whatever the file holds.
#include "shell/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexorin::AppState state;
    (void)lexorin::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size), state);
    return 0;
}
