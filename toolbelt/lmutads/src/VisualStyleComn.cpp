#include "VisualStyleComn.h"

#include <cwctype>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbObjectIterator.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "DbViewportTable.h"
#include "DbVisualStyle.h"
#include "ToolbeltTexts.h"
#include "hxdbObjectQueries.h"
#include "hxed.h"
#include "hxui.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

namespace {

constexpr int kNormal = 5100;
constexpr int kNone = 5000;
constexpr int kCancel = -5002;

// The standard styles: type, dictionary name and the string id of the
// name users see.
struct StandardName {
  OdGiVisualStyle::Type type;
  const wchar_t* name;
  unsigned int textId;
};
const StandardName kStandardNames[] = {
    {OdGiVisualStyle::k2DWireframe, L"2dWireframe", 20090},
    {OdGiVisualStyle::k3DWireframe, L"Wireframe", 20092},
    {OdGiVisualStyle::k3DWireframe, L"3dWireframe", 20103},
    {OdGiVisualStyle::kHidden, L"3D Hidden", 20102},
    {OdGiVisualStyle::kHidden, L"Hidden", 20091},
    {OdGiVisualStyle::kRealistic, L"Realistic", 20093},
    {OdGiVisualStyle::kConceptual, L"Conceptual", 20094},
    {OdGiVisualStyle::kShaded, L"Shaded", 20095},
    {OdGiVisualStyle::kShadedWithEdges, L"Shaded with edges", 20096},
    {OdGiVisualStyle::kShadesOfGray, L"Shades of Gray", 20097},
    {OdGiVisualStyle::kSketchy, L"Sketchy", 20098},
    {OdGiVisualStyle::kXRay, L"X-Ray", 20099},
};

bool typeListed(OdGiVisualStyle::Type type) {
  for (const auto& s : kStandardNames)
    if (s.type == type) return true;
  return false;
}

// The local name of a standard style of the type and name; false when the
// pair is not a standard one.
bool localName(OdGiVisualStyle::Type type, const OdString& name, OdString& display) {
  for (const auto& s : kStandardNames) {
    if (s.type != type || name.iCompare(s.name) != 0) continue;
    display = tbLoadText(s.textId);
    return true;
  }
  return false;
}

// Whether a dictionary entry is the standard style of the type.
bool isStandardOfType(OdGiVisualStyle::Type type, const OdString& name) {
  if (type == OdGiVisualStyle::kHidden) return name.iCompare(L"Hidden") == 0;
  if (type == OdGiVisualStyle::k3DWireframe) return name.iCompare(L"Wireframe") == 0;
  static const wchar_t* const kOthers[] = {L"2dWireframe", L"Realistic",      L"Conceptual", L"Shaded",
                                           L"Shaded with edges", L"Shades of Gray", L"Sketchy", L"X-Ray"};
  for (const wchar_t* n : kOthers)
    if (name.iCompare(n) == 0) return true;
  return false;
}

OdDbDictionaryPtr visualStyleDictionary(OdDbDatabase* db) {
  if (!db) return OdDbDictionaryPtr();
  OdDbObjectId id = db->getVisualStyleDictionaryId(false);
  if (!id.isValid()) return OdDbDictionaryPtr();
  return OdDbDictionary::cast(id.openObject().get());
}

int switchTo(VisualStyle& style, OdGiVisualStyle::Type type) {
  short tilemode = 1, cvport = 2;
  lmutads::getVar(L"TILEMODE", tilemode);
  lmutads::getVar(L"CVPORT", cvport);
  if (tilemode == 0 && cvport == 1) {
    hxutPrintf(L"%s", tbLoadText(20100).c_str());
    return kCancel;
  }
  int res = VisualStyleComn::getCurrentVisualStyle(style);
  if (res != kNormal) return res;
  OdDbObjectId target;
  if (VisualStyleComn::getVSObjIdFromType(type, target) && target != style.id) VisualStyleComn::setViewStyle(target);
  return res;
}

}  // namespace

namespace VisualStyleComn {

OdResult getAllViewportFromPaperSpaceID(const OdDbObjectId& blockId, OdArray<OdDbObjectId>& ids) {
  OdDbObjectPtr obj;
  OdResult res = blockId.openObject(obj, OdDb::kForRead);
  if (res != eOk) return res;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(obj.get());
  if (block.isNull()) return eNotThatKindOfClass;
  OdDbObjectIteratorPtr it = block->newIterator(true, true);
  if (it.isNull()) return eNotApplicable;
  for (; !it->done(); it->step()) ids.append(it->objectId());
  return eOk;
}

OdResult getAllViewportTableRecord(OdArray<OdDbObjectId>& ids) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return eNoDatabase;
  OdDbObjectPtr obj;
  OdResult res = db->getViewportTableId().openObject(obj, OdDb::kForRead);
  if (res != eOk) return res;
  OdDbViewportTablePtr table = OdDbViewportTable::cast(obj.get());
  if (table.isNull()) return eNotThatKindOfClass;
  OdDbSymbolTableIteratorPtr it = table->newIterator(true, true);
  if (it.isNull()) return eNotApplicable;
  for (; !it->done(); it->step()) ids.append(it->getRecordId());
  return eOk;
}

int getCurrentVisualStyle(VisualStyle& style) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return kNone;
  OdDbObjectPtr vp = db->activeViewportId().openObject();
  if (vp.isNull()) return kNone;
  if (OdDbAbstractViewTableRecord* record = OdDbAbstractViewTableRecord::cast(vp.get()).get())
    style.id = record->visualStyle();
  else if (OdDbViewport* viewport = OdDbViewport::cast(vp.get()).get())
    style.id = viewport->visualStyle();
  else
    return kNone;
  vp = OdDbObjectPtr();
  OdDbVisualStylePtr vs = OdDbVisualStyle::cast(style.id.isValid() ? style.id.openObject().get() : nullptr);
  if (!vs.isNull()) {
    style.internal = vs->isInternalUseOnly();
    style.type = vs->type();
  }
  getVisualStyleName(style);
  return kNormal;
}

bool getVSObjIdFromType(OdGiVisualStyle::Type type, OdDbObjectId& id) {
  OdDbDictionaryPtr dict = visualStyleDictionary(lmutads::curDocDatabase());
  if (dict.isNull()) return false;
  OdDbDictionaryIteratorPtr it = dict->newIterator();
  if (it.isNull()) return false;
  for (; !it->done(); it->next()) {
    OdDbVisualStylePtr vs = OdDbVisualStyle::cast(it->getObject().get());
    if (vs.isNull() || vs->type() != type) continue;
    if (isStandardOfType(type, it->name())) {
      id = it->objectId();
      return true;
    }
  }
  return false;
}

void getVisualStyleName(VisualStyle& style) {
  OdDbDictionaryPtr dict = visualStyleDictionary(lmutads::curDocDatabase());
  if (!dict.isNull() && !style.id.isNull()) {
    OdString key = dict->nameAt(style.id);
    if (!key.isEmpty()) {
      style.name = key;
      style.displayName = key;
    }
  }
  OdString local;
  if (localName(style.type, style.name, local)) style.displayName = local;
  if (!typeListed(style.type)) style.listed = false;
}

bool isUsedbyViewport(const OdDbObjectId& styleId) {
  if (!styleId.isValid()) return false;
  OdArray<OdDbObjectId> records;
  getAllViewportTableRecord(records);
  for (const auto& id : records) {
    OdSmartPtr<OdDbAbstractViewTableRecord> r = OdDbAbstractViewTableRecord::cast(id.openObject().get());
    if (!r.isNull() && r->visualStyle() == styleId) return true;
  }
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return false;
  OdDbBlockTablePtr blocks = OdDbBlockTable::cast(db->getBlockTableId().openObject().get());
  if (blocks.isNull()) return false;
  for (OdDbSymbolTableIteratorPtr it = blocks->newIterator(); !it->done(); it->step()) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(it->getRecordId().openObject().get());
    if (block.isNull() || !block->isLayout()) continue;
    // The second character tells model space ("*Model_Space") apart.
    const OdString name = block->getName();
    if (name.getLength() > 1 && (towupper(name[1]) == L'M' || towupper(name[1]) == L'D')) continue;
    OdArray<OdDbObjectId> ents;
    getAllViewportFromPaperSpaceID(block->objectId(), ents);
    for (const auto& id : ents) {
      OdDbViewportPtr vp = OdDbViewport::cast(id.openObject().get());
      if (!vp.isNull() && vp->visualStyle() == styleId) return true;
    }
  }
  return false;
}

void setViewStyle(OdDbObjectId styleId) {
  if (!styleId.isValid()) return;
  if (hxdbSetViewportVisualStyle(styleId) == eOnLockedLayer)
    HxUiMessageBox(nullptr, tbLoadText(20101).c_str(), 0x30);
}

void translateVisualStyleName2Local(OdGiVisualStyle::Type type, const CString& name, CString& displayName) {
  displayName = name;
  const OdString given(name.GetString());
  if (type == OdGiVisualStyle::k3DWireframe || type == OdGiVisualStyle::kHidden) {
    OdString local;
    if (localName(type, given, local)) displayName = local.c_str();
    return;
  }
  VisualStyle temp;
  temp.type = type;
  temp.name = given;
  temp.displayName = given;
  getVisualStyleName(temp);
  displayName = temp.displayName.c_str();
}

int vscurrent2D(VisualStyle& style) { return switchTo(style, OdGiVisualStyle::k2DWireframe); }
int vscurrent3D(VisualStyle& style) { return switchTo(style, OdGiVisualStyle::k3DWireframe); }

}  // namespace VisualStyleComn
