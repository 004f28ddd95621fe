#pragma once
// The round trip every reader owes: what it accepted, written and read again, reads as the same
// document, and writing that gives the same bytes. A fault aborts, so the fuzzer keeps the input.

#include <cstdlib>
#include <string>

namespace lexorin::fuzz {

/// `read(bytes, doc)` reads `bytes` as the format's own file into `doc` and says whether it was accepted;
/// `write(doc)` gives its bytes.
template <typename Doc, typename Read, typename Write>
void CheckRoundTrip(const Doc& accepted, Read read, Write write) {
    const std::string written = write(accepted);
    Doc again{};
    if (!read(written, again)) std::abort(); // the program cannot open what it saved
    if (write(again) != written) std::abort(); // something changed on the way
}

} // namespace lexorin::fuzz
