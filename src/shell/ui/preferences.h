#pragma once
// The program's own preferences, kept beside the settings file but apart from it (the settings
// file keeps its eight lines): the code page of the documents.

#include "shell/app_state.h"

#include <QString>

namespace lexorin {

/// The chosen code page: "auto" (1250 for Polish, 1252 otherwise), "cp1252" or "cp1250".
QString CodePagePreference();
void SetCodePagePreference(const QString& choice);
/// Makes the preferred code page the active one for the current language; while a tool window is
/// open nothing changes (the main menu applies it when the window is left).
void ApplyCodePagePreference(const AppState& state);

} // namespace lexorin
