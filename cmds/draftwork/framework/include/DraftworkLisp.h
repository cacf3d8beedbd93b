// The LISP functions of draftwork.hxm. The application object defines them
// for every drawing with the row index as function code and calls the
// row's function with the LISP argument list when the host invokes it.
#pragma once

#include "resbuf.h"

typedef int (*DwLispFunction)(resbuf* args);

struct DwLispRow {
  const wchar_t* name;
  DwLispFunction function;
};

// The table, ended by a row with a null name.
const DwLispRow* draftworkLispTable();

// The functions, by row.
int lispCal(resbuf* args);
int lispBpoly(resbuf* args);
int lispXplode(resbuf* args);
int lispLayerpMode(resbuf* args);
int lispLayerpMark(resbuf* args);
int lispLayerStateGetLastRestored(resbuf* args);
int lispLayerStateSave(resbuf* args);
int lispLayerStateRename(resbuf* args);
int lispLayTrans(resbuf* args);
int lispLayerStateAddLayers(resbuf* args);

// Prints the request error: "; 错误: " then "ADS 请求错误".
void printLispRequestError();
