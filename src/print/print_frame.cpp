#include "print/print_frame.h"

#include "print/page_surface.h"

#include <exception>

namespace lexorin {

bool RunPrintJob(PageSurface& page, const std::function<bool(PageSurface&)>& draw) {
    if (page.Ended())
        return false;
    bool drawn = false;
    try {
        page.NewLine(); // the empty line that opens the document on the printer
        drawn = draw && draw(page);
    } catch (const std::exception&) {
        drawn = false;
    }
    if (!drawn) {
        page.KillDoc();
        return false;
    }
    return page.EndDoc();
}

} // namespace lexorin
