#pragma once
// One print job on a page surface: the frame every worksheet and answer sheet prints inside.

#include <functional>

namespace lexorin {

class PageSurface;

/// Opens the document with an empty line, lets `draw` draw the sheet (on as many pages as it starts
/// with PageSurface::NewPage or EnsureRoom) and ends the document. When
/// `draw` reports a failure (returns false or throws) the document is cancelled, so nothing of it is
/// printed; the caller shows no message. True when the job was completed.
bool RunPrintJob(PageSurface& page, const std::function<bool(PageSurface&)>& draw);

} // namespace lexorin
