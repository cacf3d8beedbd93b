#include "DbLayerTable.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "DbLinetypeTable.h"
#include "resbuf.h"

ODDB_CONS_DEFINE(OdDbLayerTableRecord, OdDbSymbolTableRecord, L"LAYER")
ODDB_CONS_DEFINE(OdDbLayerTable, OdDbSymbolTable, L"TABLE")

OdDbLayerTableRecord::OdDbLayerTableRecord() { m_color.setColorIndex(7); }

bool oddbIsLayerLocked(const OdDbObjectId& layerId) {
  OdDbObject* o = oddbRawObject(layerId);
  return o && o->isKindOf(OdDbLayerTableRecord::desc()) && (static_cast<OdDbSymbolTableRecord*>(o)->flags() & 4) != 0;
}

OdResult OdDbLayerTableRecord::setIsFrozen(bool on) {
  if (on) {
    OdDbDatabase* db = database();
    if (db && db->getCLAYER() == objectId()) return eInvalidLayer;
  }
  assertWriteEnabled();
  m_flags = on ? (m_flags | 1) : (m_flags & ~1);
  return eOk;
}
void OdDbLayerTableRecord::setIsOff(bool on) { assertWriteEnabled(); m_off = on; }
void OdDbLayerTableRecord::setIsLocked(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 4) : (m_flags & ~4); }
void OdDbLayerTableRecord::setVPDFLT(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 2) : (m_flags & ~2); }
OdResult OdDbLayerTableRecord::setIsPlottable(bool on) { assertWriteEnabled(); m_plottable = on; return eOk; }
void OdDbLayerTableRecord::setIsHidden(bool on) { assertWriteEnabled(); m_hidden = on; }
void OdDbLayerTableRecord::setColor(const OdCmColor& color) { assertWriteEnabled(); m_color = color; }
OdCmColor OdDbLayerTableRecord::color(const OdDbObjectId&, bool* pIsOverride) const {
  if (pIsOverride) *pIsOverride = false;
  return m_color;
}
void OdDbLayerTableRecord::setLinetypeObjectId(const OdDbObjectId& id) { assertWriteEnabled(); m_linetypeId = id; }
OdResult OdDbLayerTableRecord::setLineWeight(OdDb::LineWeight w) { assertWriteEnabled(); m_lineWeight = w; return eOk; }
OdString OdDbLayerTableRecord::plotStyleName() const {
  OdDbObject* o = oddbRawObject(m_plotStyleId);
  if (!o) return OdString(L"Normal");
  OdDbObject* owner = oddbRawObject(o->ownerId());
  (void)owner;
  return OdString(L"Normal");
}
OdResult OdDbLayerTableRecord::setPlotStyleName(const OdString&) { assertWriteEnabled(); return eOk; }
OdResult OdDbLayerTableRecord::setPlotStyleName(const OdDbObjectId& id) { assertWriteEnabled(); m_plotStyleId = id; return eOk; }
OdResult OdDbLayerTableRecord::setMaterialId(const OdDbObjectId& id) { assertWriteEnabled(); m_materialId = id; return eOk; }

OdResult OdDbLayerTableRecord::setTransparency(const OdCmTransparency& t) {
  assertWriteEnabled();
  m_transparency = t;
  return eOk;
}

void OdDbLayerTableRecord::setDescription(const OdString& text) {
  assertWriteEnabled();
  m_description = text;
}

bool OdDbLayerTableRecord::isInUse() const {
  OdDbDatabase* db = database();
  if (!db) return false;
  if (db->getCLAYER() == objectId() || getName() == L"0") return true;
  OdDbObjectIdArray ids;
  db->getAllObjectIds(ids);
  for (const auto& id : ids) {
    OdDbObject* o = oddbRawObject(id);
    if (o && o->isKindOf(OdDbEntity::desc()) && static_cast<OdDbEntity*>(o)->layerId() == objectId()) return true;
  }
  return false;
}

OdResult OdDbLayerTableRecord::subErase(bool erasing) {
  if (erasing) {
    OdDbDatabase* db = database();
    if (db && (objectId() == db->getLayerZeroId() || objectId() == db->getCLAYER())) return eCannotBeErasedByCaller;
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

void OdDbLayerTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbLayerTableRecord"));
  dxfOutNameAndFlags(pFiler);
  OdInt16 aci = m_color.colorIndex();
  if (aci == 0 || aci > 255) aci = 7;
  pFiler->wrInt16(62, m_off ? OdInt16(-aci) : aci);
  if (m_color.isByColor()) pFiler->wrInt32(420, OdInt32(m_color.color() & 0xFFFFFF));
  if (m_color.hasColorName()) pFiler->wrString(430, m_color.getDictionaryKey());
  OdString lt = oddbRecordName(m_linetypeId);
  pFiler->wrString(6, lt.isEmpty() ? OdString(L"Continuous") : lt);
  if (!m_plottable || pFiler->includesDefaultValues()) pFiler->wrBool(290, m_plottable);
  pFiler->wrInt16(370, OdInt16(m_lineWeight));
  if (!m_plotStyleId.isNull() && m_plotStyleId.isValid()) pFiler->wrObjectId(390, m_plotStyleId);
  if (!m_materialId.isNull() && m_materialId.isValid()) pFiler->wrObjectId(347, m_materialId);
  if (pFiler->filerType() != OdDb::kFileFiler && pFiler->filerType() != OdDb::kBagFiler) {
    pFiler->wrInt32(440, OdInt32(m_transparency.serializeOut()));
    pFiler->wrString(1, m_description);
    pFiler->wrBool(291, m_hidden);
  }
  oddbWriteRawItems(pFiler, m_extra);
}

OdResult OdDbLayerTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLayerTableRecord"));
  OdDbDatabase* db = pFiler->database();
  m_plottable = true;
  m_extra.clear();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code)) continue;
    switch (code) {
      case 62: {
        OdInt16 c = pFiler->rdInt16();
        m_off = c < 0;
        if (c < 0) c = OdInt16(-c);
        if (c == 0 || c > 255) c = 7;
        if (!m_color.isByColor()) m_color.setColorIndex(c);
        break;
      }
      case 420: {
        OdUInt32 rgb = OdUInt32(pFiler->rdInt32());
        m_color.setRGB(OdUInt8(rgb >> 16), OdUInt8(rgb >> 8), OdUInt8(rgb));
        break;
      }
      case 430: { OdString key; pFiler->rdString(key); m_color.setNamesFromDictionaryKey(key); break; }
      case 6: {
        OdString name;
        pFiler->rdString(name);
        if (db) m_linetypeId = oddbEnsureRecord(db, db->getLinetypeTableId(), name);
        break;
      }
      case 290: m_plottable = pFiler->rdBool(); break;
      case 291: m_hidden = pFiler->rdBool(); break;
      case 370: m_lineWeight = oddbLineWeight(pFiler->rdInt16()); break;
      case 390: m_plotStyleId = pFiler->rdObjectId(); break;
      case 347: m_materialId = pFiler->rdObjectId(); break;
      case 440: m_transparency.serializeIn(pFiler->rdUInt32()); break;
      case 1: pFiler->rdString(m_description); break;
      default:
        // Newer groups are kept as read (the object's own groups are not).
        if (code >= 280 && code < 1000 && code != 330 && code != 360) m_extra.push_back(oddbReadRawItem(pFiler, code));
        break;
    }
  }
  return eOk;
}

void OdDbLayerTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  OdInt16 aci = m_color.colorIndex();
  if (aci == 0 || aci > 255) aci = 7;
  pFiler->wrInt16(62, m_off ? OdInt16(-aci) : aci);
  OdString lt = oddbRecordName(m_linetypeId);
  pFiler->wrString(6, lt.isEmpty() ? OdString(L"CONTINUOUS") : lt);
}

OdResult OdDbLayerTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return dxfInFields(pFiler); }

OdDbLayerTable::OdDbLayerTable() = default;

void OdDbLayerTable::generateUsageData() {}

OdDbObjectId oddbEnsureRecord(OdDbDatabase* pDb, const OdDbObjectId& tableId, const OdString& name) {
  if (!pDb || name.isEmpty()) return OdDbObjectId();
  OdDbObjectId id = oddbRecordByName(tableId, name);
  if (!id.isNull()) return id;
  OdDbObject* t = oddbRawObject(tableId);
  if (!t || !OdDbSymbolTable::isValidName(name)) return OdDbObjectId();
  OdRxClass* recClass = nullptr;
  if (t->isKindOf(OdDbLayerTable::desc())) recClass = OdDbLayerTableRecord::desc();
  else if (t->isKindOf(OdDbLinetypeTable::desc())) recClass = OdDbLinetypeTableRecord::desc();
  if (!recClass) return OdDbObjectId();
  OdDbSymbolTableRecordPtr rec = OdDbSymbolTableRecord::cast(recClass->create().get());
  rec->setName(name);
  if (rec->isKindOf(OdDbLayerTableRecord::desc()))
    static_cast<OdDbLayerTableRecord*>(rec.get())->setLinetypeObjectId(pDb->getLinetypeContinuousId());
  OdDbInternalWrite w(t);
  return static_cast<OdDbSymbolTable*>(t)->add(rec);
}
