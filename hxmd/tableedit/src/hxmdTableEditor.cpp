#include "hxmdTableEditor.h"

// Without a cell window open no message is meant for the editor.
bool tableEditorMessageFilter(MSG*) { return false; }

void tableEditorIdle() {}
