// Any bytes as a prepared route file: what the reader takes is written back to bytes that read as the
// same route, and the route check stays inside the grid whatever the numbers are.

#include "maze/route_file.h"

#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    constexpr int maxCells = 400;
    const auto route = ParseRouteFile(std::string_view(reinterpret_cast<const char*>(data), size), maxCells);
    if (!route) return 0;
    if (route->cells.size() > static_cast<std::size_t>(maxCells)) std::abort();
    const auto read = [](const std::string& bytes, RouteData& back) {
        const auto again = ParseRouteFile(bytes, maxCells);
        if (again) back = *again;
        return again.has_value();
    };
    fuzz::CheckRoundTrip(*route, read, WriteRouteFile);
    RouteData back;
    if (!read(WriteRouteFile(*route), back) || !(back == *route)) std::abort();
    const int length = static_cast<int>(route->cells.size());
    for (const bool spaced : {false, true}) (void)CheckRoute(*route, length, spaced);
    return 0;
}
