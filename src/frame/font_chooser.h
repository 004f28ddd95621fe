#pragma once
// The font chooser on a document's font. A document may name a font this system lacks ("Verdana"
// where only its look-alike is installed): the chooser opens on the face that stands in for it, with
// the document's size, bold and italic, shows the document's name, and gives that name back unless
// the teacher picks another face.

#include "shell/app_state.h"

class QFontDialog;

namespace lexorin {

/// Sets `dialog` on `start`: the standing-in face selected, its size, bold and italic, and the
/// document's own name in the family box.
void StartFontDialog(QFontDialog& dialog, const FontRecord& start);

/// What the dialog holds as a font record: `start` with the chosen size, bold and italic, and the
/// chosen name, or `start`'s name while the face that stood in for it is still the one selected.
FontRecord FontDialogChoice(const QFontDialog& dialog, const FontRecord& start);

} // namespace lexorin
