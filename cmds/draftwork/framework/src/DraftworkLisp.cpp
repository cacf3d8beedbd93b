#include "DraftworkLisp.h"

#include <cwchar>

#include "AtlStr.h"
#include "BoundaryServices.h"
#include "CalcEngine.h"
#include "DbDatabase.h"
#include "GeVector3d.h"
#include "HxApDocManager.h"
#include "LayerPrevious.h"
#include "LayerStates.h"
#include "LayerTranslate.h"
#include "ResText.h"
#include "XplodeCmd.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

const DwLispRow kLispTable[] = {
    {L"CAL", &lispCal},
    {L"BPOLY", &lispBpoly},
    {L"C:XPLODE", &lispXplode},
    {L"ACET-LAYERP-MODE", &lispLayerpMode},
    {L"ACET-LAYERP-MARK", &lispLayerpMark},
    {L"LAYERSTATE-GETLASTRESTORED", &lispLayerStateGetLastRestored},
    {L"LAYERSTATE-SAVE", &lispLayerStateSave},
    {L"LAYERSTATE-RENAME", &lispLayerStateRename},
    {L"ACET-LAYTRANS", &lispLayTrans},
    {L"LAYERSTATE-ADDLAYERS", &lispLayerStateAddLayers},
    {nullptr, nullptr},
};

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

LayerPRecorder* currentRecorder() {
  auto& m = layerPreviousRecorders();
  auto it = m.find(currentDatabase());
  return it == m.end() ? nullptr : it->second;
}

bool isText(const resbuf* rb) { return rb && rb->restype == RTSTR && rb->resval.rstring; }

}  // namespace

const DwLispRow* draftworkLispTable() { return kLispTable; }

void printLispRequestError() {
  hxutPrintf(L"%s", ResText(52245, L"; 错误: ").load());
  hxutPrintf(L"%s", ResText(52244, L"ADS 请求错误").load());
}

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

int lispBpoly(resbuf* args) {
  if (!args) {
    CHxSubBoundaryCmd cmd;
    cmd.execute();
    hxedRetVoid();
    return RTNORM;
  }
  if (args->restype != RTPOINT && args->restype != RT3DPOINT) {
    hxedRetNil();
    return RTNORM;
  }
  CHxHatchLoopBuilder builder(0);
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  double ucs[3] = {args->resval.rpoint[0], args->resval.rpoint[1],
                   args->restype == RT3DPOINT ? args->resval.rpoint[2] : 0.0};
  double wcs[3] = {0, 0, 0};
  hxdbUcs2Wcs(ucs, wcs, false);
  OdDbObjectIdArray ids;
  if (builder.pickBoundaryAtPoint(normal, ids, OdGePoint3d(wcs[0], wcs[1], wcs[2])) != 0) {
    hxedPrompt(ResText(20898, L"点在边界之外。").load());
    hxedRetNil();
    return RTNORM;
  }
  if (!builder.hasOnlyLinesAndArcs()) {
    hxedRetNil();
    return RTNORM;
  }
  short plinetype = 1;
  resbuf rb{};
  if (hxedGetVar(L"PLINETYPE", &rb) == RTNORM && rb.restype == RTSHORT) plinetype = rb.resval.rint;
  double elevation = getCurrentUcsWithElevation();
  OdDbObjectIdArray created;
  builder.createBoundaryEntities(created, normal, plinetype > 0, 1, 1, 1e-10, elevation);
  if (created.isEmpty()) {
    hxedRetNil();
    return RTNORM;
  }
  ads_name name;
  oddbGetAdsName(name, created[0]);
  hxedRetName(name, 0);
  return RTNORM;
}

int lispXplode(resbuf*) {
  CHxXplodeCmd cmd;
  cmd.xplode();
  hxedRetVoid();
  return RTNORM;
}

int lispLayerpMode(resbuf* args) {
  LayerPRecorder* r = currentRecorder();
  if (!r) return RTNORM;
  if (!args) {
    if (readLayerPMode())
      hxedRetT();
    else
      hxedRetNil();
    return RTNORM;
  }
  if (args->restype == RTT) {
    r->setRecording(true);
    writeLayerPMode(true);
    hxedRetT();
  } else if (args->restype == RTNIL) {
    r->setRecording(false);
    writeLayerPMode(false);
    hxedRetNil();
  }
  return RTNORM;
}

int lispLayerpMark(resbuf* args) {
  LayerPRecorder* r = currentRecorder();
  if (!r) return RTNORM;
  if (!args) {
    if (r->markOpen)
      hxedRetT();
    else
      hxedRetNil();
    return RTNORM;
  }
  if (args->restype == RTT) {
    if (!r->recording) {
      hxedRetNil();
      return RTNORM;
    }
    if (!r->markOpen) r->openMark();
    hxedRetT();
  } else if (args->restype == RTNIL) {
    if (r->markOpen) r->closeMark();
    hxedRetNil();
  }
  return RTNORM;
}

int lispLayerStateGetLastRestored(resbuf* args) { return layerStateLastRestoredFromLisp(args); }

int lispLayerStateSave(resbuf* args) { return saveLayerStateFromLisp(args); }

int lispLayerStateRename(resbuf* args) { return renameLayerStateFromLisp(args); }

int lispLayTrans(resbuf* args) { return translateLayersFromLisp(args); }

int lispLayerStateAddLayers(resbuf* args) { return addLayersToLayerStateFromLisp(args); }
