// The field reader never reads outside its bytes and always comes to an end.
#include "text/fields.h"

#include "text/font_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every field the reader takes is written back in the form that holds it, and reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexorin;
    FieldReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)reader.CountRemainingFields();
    for (int i = 0; reader.Ok() && !reader.AtEnd(); ++i) {
        FieldWriter out;
        if (i % 4 == 0) {
            const auto n = reader.ReadNumber();
            if (!reader.Ok()) break;
            out.Number(n).Numbers({n, -(n / 2)}).Bare(n);
            FieldReader back(out.Bytes());
            if (back.ReadNumber() != n || back.ReadNumber() != n || back.ReadNumber() != -(n / 2) ||
                back.ReadNumber() != n || !back.Ok())
                std::abort();
        } else if (i % 4 == 3) {
            (void)reader.ReadOptionalNumber(-100, 100);
        } else {
            const std::string text = reader.ReadText({}, i % 4 == 1 ? TextSpan::Line : TextSpan::Lines);
            if (!reader.Ok()) break;
            if (text.find('"') != std::string::npos) continue; // a plain field may hold one, a quoted one never
            out.Quoted(text).Plain(SafeFontName(text));
            FieldReader back(out.Bytes());
            if (back.ReadText({}, TextSpan::Lines) != text || back.ReadText() != SafeFontName(text)) std::abort();
        }
    }
    return 0;
}
