#include "hxdbObjectQueries.h"

#include <cwctype>
#include <map>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbLayout.h"
#include "DbMText.h"
#include "DbProxy.h"
#include "DbText.h"
#include "DbViewport.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"

namespace {

OdRxClass* classNamed(const wchar_t* name) {
  OdRxObjectPtr c = odrxClassDictionary()->getAt(OdString(name));
  return static_cast<OdRxClass*>(c.get());
}

// Whether an id opens as a dimension association (when the drawing's
// classes know one).
bool isDimAssoc(const OdDbObjectId& id) {
  OdRxClass* c = classNamed(L"OdDbDimAssoc");
  if (!c) return false;
  OdDbObjectPtr o = id.openObject();
  return !o.isNull() && o->isKindOf(c);
}

// The block being edited in the block editor, per drawing.
std::map<OdDbDatabase*, OdDbObjectId>& beditBlocks() {
  static std::map<OdDbDatabase*, OdDbObjectId> m;
  return m;
}

OdString upper(const OdString& s) {
  OdString u = s;
  u.makeUpper();
  return u;
}

bool matches(const OdString& text, const OdString& find, unsigned char flags) {
  bool whole = (flags & 0x40) != 0, caseSwitch = (flags & 0x20) != 0;
  if (whole) return caseSwitch ? text.compareNoCase(find.c_str()) == 0 : text == find;
  if (caseSwitch) return text.find(find.c_str()) >= 0;
  return upper(text).find(upper(find).c_str()) >= 0;
}

OdString replaced(const OdString& text, const OdString& find, const OdString& with) {
  OdString r = text;
  r.replace(find.c_str(), with.c_str());
  return r;
}

}  // namespace

// ---- dimension association, proxies, custom classes

OdResult hxdbGetDimAssocId(const OdDbObjectId& dimId, OdDbObjectId& assocId) {
  assocId = OdDbObjectId();
  OdDbDimensionPtr dim;
  if (hxdb::openTyped(dimId, dim) != eOk) return eNullObjectId;
  OdDbObjectIdArray reactors = dim->getPersistentReactors();
  dim->close();
  for (const auto& r : reactors)
    if (isDimAssoc(r)) {
      assocId = r;
      return eOk;
    }
  return eNullObjectId;
}

OdResult hxdbGetDimAssocIds(const OdDbObjectId& objectId, OdDbObjectIdArray& assocIds) {
  OdDbObjectPtr obj = objectId.isNull() ? OdDbObjectPtr() : objectId.openObject();
  if (obj.isNull()) return eInvalidInput;
  assocIds.clear();
  OdDbObjectIdArray reactors = obj->getPersistentReactors();
  obj->close();
  for (const auto& r : reactors)
    if (isDimAssoc(r)) assocIds.append(r);
  return eOk;
}

OdResult hxdbPostDimAssoc(const OdDbObjectId&, OdDbObject*, OdDbObjectId&, bool) {
  // The drawing library has no dimension associations to post.
  return eNotImplementedYet;
}

OdResult hxdbUpdateDimension(const OdDbObjectId& dimId) {
  OdDbDimensionPtr dim;
  if (hxdb::openTyped(dimId, dim, OdDb::kForWrite) != eOk) return eInvalidInput;
  dim->close();
  return eOk;
}

OdResult hxdbGetProxyInfo(const OdDbObject* object, wchar_t*& dxfName, wchar_t*& className, wchar_t*& application) {
  OdString name;
  if (const OdDbProxyObject* po = object ? OdDbProxyObject::cast(object).get() : nullptr) name = po->originalDxfName();
  else if (const OdDbProxyEntity* pe = object ? OdDbProxyEntity::cast(object).get() : nullptr)
    name = pe->originalDxfName();
  else return eWrongObjectType;
  dxfName = odutNewString(name.c_str());
  className = odutNewString(name.c_str());
  application = odutNewString(L"");
  return eOk;
}

bool hxdbIsCustomObject(const OdDbObjectId& id) {
  // Classes here come from the drawing library itself; none is registered
  // by a host plug-in module with a module record of its own.
  if (id.isNull() || !id.objectClass()) return false;
  return false;
}

// ---- viewports, layouts, visual styles, block editor

OdDbObjectId hxdbGetCurVportTableRecordId(OdDbDatabase* db) {
  if (!db || db->getTILEMODE() == 0) return OdDbObjectId();
  return db->activeViewportId();
}

OdDbObjectId hxdbGetCurVportId(OdDbDatabase* db) {
  if (!db || db->getTILEMODE() != 0) return OdDbObjectId();
  return db->activeViewportId();
}

bool hxdbPSLayoutAnnoAllVisible(const OdDbViewport* viewport) {
  if (!viewport) return false;
  OdDbBlockTableRecordPtr owner;
  if (hxdb::openTyped(viewport->ownerId(), owner) != eOk) return false;
  OdDbLayoutPtr layout;
  if (hxdb::openTyped(owner->getLayoutId(), layout) != eOk) return false;
  // Layouts keep no annotation-visibility setting here: none shows the
  // annotation of every scale.
  return false;
}

bool hxdbPSLayoutAnnoAllVisible(const OdDbObjectId& viewportId) {
  OdDbViewportPtr vp;
  if (hxdb::openTyped(viewportId, vp) != eOk) return false;
  return hxdbPSLayoutAnnoAllVisible(vp.get());
}

OdResult hxdbRenameLayout(const OdString& oldName, const OdString& newName, OdDbDatabase* db) {
  if (!db) return eNoDatabase;
  try {
    OdDbDictionaryPtr dict = db->getLayoutDictionary(OdDb::kForWrite);
    OdDbObjectId id = dict->getAt(oldName);
    if (id.isNull()) return eKeyNotFound;
    if (dict->has(newName)) return eDuplicateKey;
    OdDbLayoutPtr layout;
    OdResult res = hxdb::openTyped(id, layout, OdDb::kForWrite);
    if (res != eOk) return res;
    layout->setLayoutName(newName);
    dict->setName(oldName, newName);
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult hxdbDeleteLayout(const OdString&, OdDbDatabase* db) { return db ? eNotImplementedYet : eNoDatabase; }

OdResult hxdbCopyLayout(const OdString&, const OdString&, OdDbDatabase* db) {
  return db ? eNotImplementedYet : eNoDatabase;
}

OdDbObjectId hxdbGetViewportVisualStyle() {
  // Viewports keep no visual style here.
  return OdDbObjectId();
}

OdResult hxdbSetViewportVisualStyle(const OdDbObjectId& visualStyleId) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db || !visualStyleId.isValid() || visualStyleId.database() != db) return eWrongDatabase;
  OdRxClass* c = classNamed(L"OdDbVisualStyle");
  OdDbObjectPtr style = visualStyleId.openObject();
  if (style.isNull()) return eNullObjectId;
  if (!c || !style->isKindOf(c)) return eNotThatKindOfClass;
  return eNotImplementedYet;
}

OdResult hxdbUpdateRenderMode(OdDbDatabase* db) {
  if (!db) return eWrongDatabase;
  OdDbObjectPtr vp = db->activeViewportId().openObject(OdDb::kForWrite);
  if (vp.isNull()) return eNullObjectId;
  return eOk;
}

OdDbObjectId hxdbGetBeditBlockTableRecord() {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return OdDbObjectId();
  auto it = beditBlocks().find(db);
  return it == beditBlocks().end() || !it->second.isValid() ? OdDbObjectId() : it->second;
}

void hxdbSetBeditBlockTableRecord(const OdDbObjectId& id) {
  if (OdDbDatabase* db = hxdbWorkingDatabase()) beditBlocks()[db] = id;
}

// ---- text search

bool hxdbTextFind(OdDbDatabase* db, OdDbObjectIdArray& found, const wchar_t* findText, const wchar_t* replaceText,
                  unsigned char flags, const OdDbObjectIdArray& selection) {
  if (!db || !findText) return false;
  if (!*findText) {
    found = selection;
    return true;
  }
  if (!(flags & 0x1F)) return true;
  OdDbObjectIdArray ids = selection;
  if (ids.isEmpty())
    for (OdDbObjectId id = oddbEntNext(db, OdDbObjectId()); !id.isNull(); id = oddbEntNext(db, id)) ids.append(id);
  OdString find(findText);
  for (const auto& id : ids) {
    OdDbEntityPtr ent;
    if (hxdb::openTyped(id, ent) != eOk) continue;
    OdString text;
    int kind = 0;  // 1 attribute, 2 dimension, 3 multiline text, 4 text
    if ((flags & 0x01) && OdDbAttribute::cast(ent.get())) {
      text = OdDbAttribute::cast(ent.get())->textString();
      kind = 1;
    } else if ((flags & 0x02) && OdDbDimension::cast(ent.get())) {
      text = OdDbDimension::cast(ent.get())->dimensionText();
      kind = 2;
    } else if ((flags & 0x04) && OdDbMText::cast(ent.get())) {
      text = OdDbMText::cast(ent.get())->contents();
      kind = 3;
    } else if ((flags & 0x04) && OdDbText::cast(ent.get()) && !OdDbAttribute::cast(ent.get()) &&
               !OdDbAttributeDefinition::cast(ent.get())) {
      text = OdDbText::cast(ent.get())->textString();
      kind = 4;
    }
    // Entities carry no hyperlinks here, so bits 8 and 16 find nothing.
    if (!kind || !matches(text, find, flags)) {
      ent->close();
      continue;
    }
    found.append(id);
    if (replaceText && ent->upgradeOpen() == eOk) {
      OdString r = replaced(text, find, OdString(replaceText));
      if (kind == 2) OdDbDimension::cast(ent.get())->setDimensionText(r);
      else if (kind == 3) OdDbMText::cast(ent.get())->setContents(r);
      else OdDbText::cast(ent.get())->setTextString(r);
      ent->downgradeOpen();
    }
    ent->close();
  }
  return true;
}

// ---- graphics text styles: the drawing library has no graphics text
// style to fill, so these report that nothing was converted.

OdResult fromHxDbTextStyle(OdGiTextStyle&, const OdDbObjectId& styleId) {
  return styleId.isNull() ? eNullObjectId : eNotImplementedYet;
}
OdResult fromHxDbTextStyle(OdGiTextStyle&, const OdString& styleName) {
  return styleName.isEmpty() ? eInvalidInput : eNotImplementedYet;
}
OdResult toHxDbTextStyle(const OdDbObjectId& styleId, const OdGiTextStyle&) {
  return styleId.isNull() ? eNullObjectId : eNotImplementedYet;
}
OdResult toHxDbTextStyle(OdGiTextStyle&, const OdString&, OdDbObjectId&) { return eNotImplementedYet; }
OdResult toHxDbTextStyle(OdGiTextStyle&, const OdString&) { return eNotImplementedYet; }
OdResult toHxDbTextStyle(OdGiTextStyle&, OdDbObjectId&) { return eNotImplementedYet; }
OdResult toHxDbTextStyle(OdGiTextStyle&) { return eNotImplementedYet; }

// ---- fonts

namespace {
resbuf* fontList(bool bigFonts) {
  HxDbHostApplication* app = hxdbHostApplication();
  std::vector<HxDbHostFont> fonts;
  if (!app || !app->fontTable(fonts)) return nullptr;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const auto& f : fonts) {
    bool take = bigFonts ? f.bigFont : (!f.bigFont && !f.trueType);
    if (!take) continue;
    resbuf* rb = odutNewRb(RTSTR);
    rb->resval.rstring = odutNewString(f.name.c_str());
    *tail = rb;
    tail = &rb->rbnext;
  }
  return head;
}
}  // namespace

resbuf* hxdbGetBigFontList() { return fontList(true); }
resbuf* hxdbGetShxFontList() { return fontList(false); }

const wchar_t* hxdbGetMappedFontName(const wchar_t* fontName) {
  static OdString s_mapped;
  if (!fontName) return nullptr;
  HxDbHostApplication* app = hxdbHostApplication();
  if (!app) return nullptr;
  for (int kind = 1; kind <= 4; ++kind) {
    OdString m = app->substituteFont(OdString(fontName), kind);
    if (!m.isEmpty()) {
      s_mapped = m;
      return s_mapped.c_str();
    }
  }
  OdString m = app->substituteFont(OdString(fontName), 5);
  if (m.isEmpty()) return nullptr;
  s_mapped = m;
  return s_mapped.c_str();
}
