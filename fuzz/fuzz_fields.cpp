// The field reader never reads outside its bytes and always comes to an end.
#include "text/fields.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexorin::FieldReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)reader.CountRemainingFields();
    for (int i = 0; reader.Ok() && !reader.AtEnd(); ++i) {
        if (i % 3 == 0)
            (void)reader.ReadNumber();
        else if (i % 3 == 1)
            (void)reader.ReadText();
        else
            (void)reader.ReadLine();
    }
    return 0;
}
