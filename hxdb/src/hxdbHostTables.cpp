// The library's functions in the host's tables: the LISP interpreter's
// database functions and the host editor's conversions.
#include "hxdbHostApp.h"

#include "hxdbEntity.h"
#include "hxdbTables.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxlispDb.h"

void hxdbFillHostTables() {
  HxLispDbApi lisp{};
  lisp.rToS = &hxdbRToS;
  lisp.disToF = &hxdbDisToF;
  lisp.angToS = &hxdbAngToS;
  lisp.angToF = &hxdbAngToF;
  lisp.entGetX = &hxdbEntGetX;
  lisp.entMod = &hxdbEntMod;
  lisp.entMakeX = &hxdbEntMakeX;
  lisp.entDel = &hxdbEntDel;
  lisp.entLast = &hxdbEntLast;
  lisp.entNext = &hxdbEntNext;
  lisp.entUpd = &hxdbEntUpd;
  lisp.handEnt = &hxdbHandEnt;
  lisp.tblSearch = &hxdbTblSearch;
  lisp.tblNext = &hxdbTblNext;
  lisp.tblObjName = &hxdbTblObjName;
  lisp.regApp = &hxdbRegApp;
  lisp.snValid = &hxdbSNValid;
  lisp.xdRoom = &hxdbXdRoom;
  lisp.xdSize = &hxdbXdSize;
  hxlispSetDbApi(&lisp);

  static const HxDbHelperTable host = {&hxdbDisToF, &hxdbAngToF, &hxdbRToS, &hxdbAngToS, &hxdbEntGet};
  hxedSetDbHelperTable(&host);
}
