// SCRIPT, RSCRIPT, RESUME and DELAY: run a script file through the host's
// script runner, start the running script again, continue an interrupted
// one, and wait in a script. The runner reads and executes; the commands
// choose the file (command line or file dialog) and drive the runner.
#pragma once

#include "OdString.h"

// Whether SCRIPT shows its file dialog: FILEDIA on, not asked to use the
// command line once, and not run by a script, LISP or a program.
bool scriptUsesDialog();
// Asks for the script file (command line or dialog, "~" on the command
// line opens the dialog); false when the user cancelled.
bool askScriptFile(bool useDialog, OdString& name);
// The number of 10-millisecond steps DELAY waits for a time in
// milliseconds (at least one).
int hxmdDelaySteps(int milliseconds);
