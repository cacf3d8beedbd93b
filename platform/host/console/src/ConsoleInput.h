// Where the console's command line reads its input: line by line from
// standard input, each line read only after its prompt is shown. At a
// terminal, lines are edited and kept in a history (libedit), and Ctrl-C
// breaks what runs or cancels what asks.
#pragma once

enum class HxConsoleInput {
  kQueued,    // the queued answers (a script) are the whole input
  kStream,    // standard input read line by line (a pipe or a file)
  kTerminal,  // a person at a terminal
};

// The kind of standard input: a terminal when both standard input and
// output are one, else a stream.
HxConsoleInput hxConsoleStandardInput();

// Puts the input in place: the editor's input supplier, and at a terminal
// the line editor, the output that keeps the prompt for it and the Ctrl-C
// handler (also for a script run from a terminal: breakTerminal).
void hxConsoleStartInput(HxConsoleInput kind, bool breakTerminal);
// Restores what hxConsoleStartInput changed; output still held is written.
void hxConsoleStopInput();
