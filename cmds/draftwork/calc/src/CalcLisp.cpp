// The LISP function CAL: evaluates an expression with the module's
// calculator engine.
#include "CalcEngine.h"

#include "AtlStr.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "hxed.h"

namespace {

bool isText(const resbuf* rb) { return rb && rb->restype == RTSTR && rb->resval.rstring; }

int lispCal(resbuf* args) {
  CString expression;
  if (args) {
    if (!isText(args)) {
      hxedRetNil();
      return RTNORM;
    }
    expression = args->resval.rstring;
  } else {
    wchar_t buffer[512] = {0};
    do {
      hxedInitGet(RSG_NONULL, nullptr);
      if (hxedGetString(1, ResText(26782, L">> 表达式: ").load(), buffer, 512) != RTNORM) {
        hxedRetNil();
        return RTNORM;
      }
    } while (!buffer[0]);
    expression = buffer;
  }
  CHxCalcEngine* engine = CHxCalcEngine::instancePtr();
  resbuf* result = nullptr;
  if (!engine || !engine->evaluate(expression, result) || !result) {
    if (engine) hxedPrompt(engine->getErrStr().c_str());
    hxedRetNil();
    return RTNORM;
  }
  switch (result->restype) {
    case RTREAL: hxedRetReal(result->resval.rreal); break;
    case RTSHORT: hxedRetInt(result->resval.rint); break;
    case RTLONG: hxedRetInt(result->resval.rlong); break;
    case RT3DPOINT: hxedRetPoint(result->resval.rpoint); break;
    default: hxedRetNil(); break;
  }
  return RTNORM;
}

// The expression functions of QuickCalc are built once per process.
void buildQuickCalcTableOnce() {
  if (!isQuickCalcFunctionTableBuilt()) buildQuickCalcFunctionTable();
}

}  // namespace

DW_DEFINE_LISP_FUNCTION(0, L"CAL", lispCal)
DW_ON_START(kStartQuickCalcTable, buildQuickCalcTableOnce)
DW_ON_START(kStartCalFunctions, createCalFunctionRegistry)
DW_ON_UNLOAD(kUnloadQuickCalcTable, clearQuickCalcFunctionTable)
DW_ON_UNLOAD(kUnloadCalFunctions, deleteCalFunctionRegistry)
