// The document commands: NEW, QNEW, open, dxfin, recover, XOPEN, CLOSE,
// CLOSEALL, CLOSEOTHERS and QUIT create, open, close and quit drawings;
// SAVE, QSAVE, SAVEAS, DXFOUT and SAVEALL save them. The work itself (the
// template, the file asked for, the read and the write, the question about
// unsaved changes) is the host document manager's; the commands choose the
// operation, its arguments and context, the order of closing and when it
// stops.
#pragma once

// Save modes of the host's save operation, passed exactly.
enum HxmdSaveMode { kHxmdQuickSave = 1, kHxmdSave = 2, kHxmdSaveAs = 3, kHxmdSaveDxf = 5 };

// Closes documents, current first, while the user lets them close: stops
// when a close left the count unchanged or none is left. Runs in the
// application context.
void hxmdCloseAllDocuments();

void hxmdCmdNew();
void hxmdCmdQnew();
void hxmdCmdOpen();
void hxmdCmdDxfin();
void hxmdCmdRecover();
void hxmdCmdXopen();
void hxmdCmdClose();
void hxmdCmdCloseall();
void hxmdCmdCloseothers();
void hxmdCmdQuit();
void hxmdCmdSave();
void hxmdCmdQsave();
void hxmdCmdSaveas();
void hxmdCmdDxfout();
void hxmdCmdSaveall();
