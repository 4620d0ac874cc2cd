#pragma once

#include "runtime/datawindow/definition.h"

namespace riri {

/// Lets the user choose the application's printer and paper for the rest of the session. False if it was
/// cancelled.
bool PrintSetup();
/// The printer of whatever names none: the one chosen, else the system's default. Empty for a PDF file.
QString current_printer();
/// Chooses one as the dialog does.
void choose_printer(const QString& name);
/// The settings, with the chosen paper and orientation where they ask for none of their own.
dw::PrintSettings with_chosen_paper(dw::PrintSettings settings);

} // namespace riri
