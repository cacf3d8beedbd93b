#include "LayerTranslate.h"

#include <vector>

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "ModuleRegistry.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxed.h"

namespace {

// One mapping of the standards drawing: a layer name and the properties
// of the standard layer that lists it.
struct LayTransLayerInfo {
  OdString name;
  OdCmColor color;
  OdDb::LineWeight lineWeight = OdDb::kLnWtByLwDefault;
  OdCmTransparency transparency;
  OdString plotStyleName;
  OdString linetypeName;
  OdDbObjectId linetypeId;  // in the standards drawing
};

void readLayTransMappings(OdDbDatabase* db, std::vector<LayTransLayerInfo>& infos) {
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbLayerTable::desc());
  if (table.isNull()) return;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecord().get());
    if (layer.isNull()) continue;
    resbuf* xd = layer->xData(L"ACLAYTRANS");
    if (!xd) continue;
    OdString ltName;
    OdDbObjectId ltId;
    if (OdDbSymbolTableRecordPtr lt = OdDbSymbolTableRecord::cast(layer->linetypeObjectId().openObject().get());
        !lt.isNull()) {
      ltName = lt->getName();
      ltId = layer->linetypeObjectId();
    }
    bool inApp = false;
    for (resbuf* rb = xd; rb; rb = rb->rbnext) {
      if (rb->restype == 1001) {
        inApp = rb->resval.rstring && OdString(rb->resval.rstring).compareNoCase(L"ACLAYTRANS") == 0;
        continue;
      }
      if (!inApp) continue;
      if (rb->restype != 1000) break;
      LayTransLayerInfo info;
      info.name = rb->resval.rstring ? rb->resval.rstring : L"";
      info.color = layer->color();
      info.lineWeight = layer->lineWeight();
      info.transparency = layer->transparency();
      info.plotStyleName = layer->plotStyleName();
      info.linetypeName = ltName;
      info.linetypeId = ltId;
      infos.push_back(info);
    }
    odutRelRb(xd);
  }
}

OdDbObjectId linetypeFor(OdDbDatabase* db, const LayTransLayerInfo& info) {
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbLinetypeTable::desc(), OdDb::kForWrite);
  if (table.isNull() || info.linetypeName.isEmpty()) return OdDbObjectId();
  OdDbObjectId id;
  if (table->getAt(info.linetypeName, id) == eOk && !id.isNull()) return id;
  OdDbLinetypeTableRecordPtr source = OdDbLinetypeTableRecord::cast(info.linetypeId.openObject().get());
  if (source.isNull()) return OdDbObjectId();
  OdDbLinetypeTableRecordPtr copy = OdDbLinetypeTableRecord::createObject();
  copy->copyFrom(source.get());
  copy->setName(info.linetypeName);
  return table->add(copy.get());
}

void applyLayTransMappings(OdDbDatabase* db, const std::vector<LayTransLayerInfo>& infos, int bits) {
  OdDbSymbolTablePtr layers = db->getSymbolTable(OdDbLayerTable::desc());
  if (layers.isNull()) return;
  for (const LayTransLayerInfo& info : infos) {
    OdDbObjectId layerId;
    if (layers->getAt(info.name, layerId) != eOk || layerId.isNull()) continue;
    ads_name ss = {0, 0};
    resbuf* filter = odutBuildList(8, info.name.c_str(), 0);
    bool haveSet = hxedSSGet(L"_X", nullptr, nullptr, filter, ss) == RTNORM;
    odutRelRb(filter);
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(layerId.openObject(OdDb::kForWrite).get());
    if (layer.isNull()) {
      if (haveSet) hxedSSFree(ss);
      continue;
    }
    OdDbObjectId lt = linetypeFor(db, info);
    if (!lt.isNull()) layer->setLinetypeObjectId(lt);
    layer->setColor(info.color);
    layer->setLineWeight(info.lineWeight);
    layer->setTransparency(info.transparency);
    if (!info.plotStyleName.isEmpty()) layer->setPlotStyleName(info.plotStyleName);
    layer.release();
    if (haveSet && (bits & 7)) {
      OdInt32 n = 0;
      hxedSSLength(ss, &n);
      for (OdInt32 i = 0; i < n; ++i) {
        ads_name en;
        OdDbObjectId id;
        if (hxedSSName(ss, i, en) != RTNORM || oddbGetObjectId(id, en) != eOk) continue;
        OdDbEntityPtr ent = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
        if (ent.isNull()) continue;
        if (bits & 1) ent->setColorIndex(256);
        if (bits & 2) ent->setLinetype(OdString(L"ByLayer"));
      }
    }
    if (haveSet) hxedSSFree(ss);
  }
}

}  // namespace

int translateLayersFromLisp(const resbuf* args) {
  if (!args || args->restype != RTSTR || !args->resval.rstring || !*args->resval.rstring) {
    hxutPrintf(L"\n");
    hxutPrintf(L"%s", ResText(52247, L"用法: (acet-laytrans <文件名> [<位>])").load());
    hxutPrintf(L"\n");
    printLispRequestError();
    return RTNORM;
  }
  wchar_t path[260] = {0};
  if (hxedFindFile(args->resval.rstring, path, 260) != RTNORM) {
    hxutPrintf(L"%s", ResText(24756, L"未找到指定的文件。").load());
    printLispRequestError();
    return RTNORM;
  }
  int bits = 15;
  if (const resbuf* b = args->rbnext; b && b->restype == RTSHORT && OdUInt16(b->resval.rint) <= 15) bits = b->resval.rint;
  OdDbDatabasePtr source;
  try {
    source = oddbHostApplicationServices()->readFile(OdString(path));
  } catch (...) {
    source.release();
  }
  if (source.isNull()) return RTERROR;
  std::vector<LayTransLayerInfo> infos;
  readLayTransMappings(source.get(), infos);
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  if (infos.empty() || !doc || !doc->database()) {
    hxedRetNil();
    return RTNORM;
  }
  applyLayTransMappings(doc->database(), infos, bits);
  hxedRetT();
  return RTNORM;
}

namespace {
int lispLayTrans(resbuf* args) { return translateLayersFromLisp(args); }
}  // namespace

DW_DEFINE_LISP_FUNCTION(8, L"ACET-LAYTRANS", lispLayTrans)
