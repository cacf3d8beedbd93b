// The two messages the module's naming dialogs share, shown in the
// module's message dialog: a name with characters that names may not hold,
// and an empty name. Each answers the dialog's result.
#pragma once

// Kind of named object: 0 block, 1 dimension style, 2 multileader style,
// 3 view; any other kind shows no title.
int showInvalidNameMessage(int kind);
int showEmptyNameMessage(const wchar_t* title);
