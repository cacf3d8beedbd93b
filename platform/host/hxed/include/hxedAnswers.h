// Looking ahead in the typed input: the host's dialogs take their answers
// from the same input as the editor's prompts. A dialog that a command
// opens looks at the next answer without taking it and takes it only when
// the answer is meant for the dialog (answers for dialogs start with "#";
// see the user-interface library's answering rules).
#pragma once

#include <string>

// The next answer the input would give (the same one the next prompt would
// read), not taken; false when the input is empty.
bool hxedPeekAnswer(std::wstring& next);
// Takes the next answer (the one hxedPeekAnswer showed) and echoes it on
// the command line, as a prompt echoes what it reads. Nothing happens when
// the input is empty.
void hxedTakeAnswer();

// Functions the host runs when a session starts (the console at start, the
// test harness for each new session). Libraries register what must be in
// place in every session, such as the answering of dialogs; a function
// registered twice runs once.
typedef void (*HxEdSessionStartHook)();
void hxedAddSessionStartHook(HxEdSessionStartHook hook);
void hxedRemoveSessionStartHook(HxEdSessionStartHook hook);
void hxedRunSessionStartHooks();
