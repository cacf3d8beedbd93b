// Dialogs in the console: every dialog and message box that a command
// opens is answered from the answers that follow the command in the input
// (those starting with "#"), or by its default button. The answers of a
// --dialogs file come first.
#pragma once

#include <string>

// Installs the answering; false (with a message) when the answers file
// cannot be read, in which case the input alone answers.
bool hxConsoleInstallDialogAnswers(const std::string& answersFile);
void hxConsoleRemoveDialogAnswers();
