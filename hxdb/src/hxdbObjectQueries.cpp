#include "hxdbObjectQueries.h"

#include <cwctype>
#include <map>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbHostAppServices.h"
#include "DbHyperlink.h"
#include "DbLayout.h"
#include "DbLayoutManager.h"
#include "DbMText.h"
#include "DbProxy.h"
#include "DbText.h"
#include "DbViewport.h"
#include "DbViewportTableRecord.h"
#include "DbVisualStyle.h"
#include "RxClass.h"
#include "RxModule.h"
#include "RxDictionary.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"

namespace {

// Whether an id opens as a dimension association.
bool isDimAssoc(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject();
  return !OdDbDimAssoc::cast(o.get()).isNull();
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

OdResult hxdbPostDimAssoc(const OdDbObjectId& dimId, OdDbObject* assoc, OdDbObjectId& assocId, bool isActive) {
  OdDbDimAssoc* dimAssoc = assoc ? OdDbDimAssoc::cast(assoc).get() : nullptr;
  if (!dimAssoc) return eInvalidInput;
  return dimAssoc->post(dimId, assocId, isActive);
}

OdResult hxdbUpdateDimension(const OdDbObjectId& dimId) {
  OdDbDimensionPtr dim;
  if (hxdb::openTyped(dimId, dim, OdDb::kForWrite) != eOk) return eInvalidInput;
  OdResult res;
  try {
    res = dim->recomputeDimensionBlock(true);
  } catch (const OdError& e) {
    res = e.code();
  }
  dim->close();
  return res;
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
  OdRxClass* cls = id.isNull() ? nullptr : id.objectClass();
  if (!cls) return false;
  OdRxExtendModule* module = dynamic_cast<OdRxExtendModule*>(cls->module());
  return module && module->isHxmExtend();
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

namespace {

OdDbLayoutManagerPtr layoutManager() { return oddbHostApplicationServices()->layoutManager(); }

// The legacy render mode that shows a visual style best.
OdInt16 renderModeOf(const OdDbVisualStyle* style) {
  namespace P = OdGiVisualStyleProperties;
  if (style->type() == OdGiVisualStyle::k2DWireframe) return OdDbAbstractViewTableRecord::k2DOptimized;
  if (style->type() == OdGiVisualStyle::kHidden) return OdDbAbstractViewTableRecord::kHiddenLine;
  OdInt32 model = style->traitInt(P::kFaceLightingModel);
  if (model != P::kPhong && model != P::kGooch)
    return (style->traitInt(P::kEdgeStyles) & P::kObscured) ? OdDbAbstractViewTableRecord::kWireframe
                                                            : OdDbAbstractViewTableRecord::kHiddenLine;
  OdInt32 quality = style->traitInt(P::kFaceLightingQuality);
  OdInt32 edges = style->traitInt(P::kEdgeModel);
  bool withEdges = edges == P::kIsolines || edges == P::kFacetEdges;
  if (quality == P::kPerVertexLighting || quality == P::kPerPixelLighting)
    return withEdges ? OdDbAbstractViewTableRecord::kGouraudShadedWithWireframe
                     : OdDbAbstractViewTableRecord::kGouraudShaded;
  return withEdges ? OdDbAbstractViewTableRecord::kFlatShadedWithWireframe : OdDbAbstractViewTableRecord::kFlatShaded;
}

// The active viewport, a viewport record in model space or a paper-space
// viewport in a layout, through one face.
struct ActiveViewport {
  OdDbObjectPtr object;
  OdDbAbstractViewTableRecord* record = nullptr;
  OdDbViewport* viewport = nullptr;

  OdResult open(OdDbDatabase* db) {
    OdResult res;
    try {
      res = db->activeViewportId().openObject(object, OdDb::kForWrite);
    } catch (const OdError& e) {
      return e.code();
    }
    if (res != eOk) return res;
    if (object.isNull()) return eNullObjectId;
    record = OdDbAbstractViewTableRecord::cast(object.get()).get();
    viewport = OdDbViewport::cast(object.get()).get();
    return record || viewport ? eOk : eNotApplicable;
  }
  OdDbObjectId visualStyle() const { return record ? record->visualStyle() : viewport->visualStyle(); }
  OdInt16 renderMode() const { return record ? record->renderMode() : viewport->renderMode(); }
  void set(const OdDbObjectId* style, OdInt16 mode) {
    if (record) {
      if (style) record->setVisualStyle(*style);
      record->setRenderMode(mode);
    } else {
      if (style) viewport->setVisualStyle(*style);
      viewport->setRenderMode(mode);
    }
  }
};

}  // namespace

OdResult hxdbRenameLayout(const OdString& oldName, const OdString& newName, OdDbDatabase* db) {
  OdDbLayoutManagerPtr manager = layoutManager();
  return manager.isNull() ? eNotApplicable : manager->renameLayout(db, oldName, newName);
}

OdResult hxdbDeleteLayout(const OdString& name, OdDbDatabase* db) {
  OdDbLayoutManagerPtr manager = layoutManager();
  return manager.isNull() ? eNotApplicable : manager->deleteLayout(db, name);
}

OdResult hxdbCopyLayout(const OdString& sourceName, const OdString& newName, OdDbDatabase* db) {
  OdDbLayoutManagerPtr manager = layoutManager();
  return manager.isNull() ? eNotApplicable : manager->copyLayout(db, sourceName, newName);
}

OdDbObjectId hxdbGetViewportVisualStyle() {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return OdDbObjectId();
  ActiveViewport vp;
  if (vp.open(db) != eOk) return OdDbObjectId();
  return vp.visualStyle();
}

OdResult hxdbSetViewportVisualStyle(const OdDbObjectId& visualStyleId) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db || !visualStyleId.isValid() || visualStyleId.database() != db) return eWrongDatabase;
  OdInt16 mode;
  {
    OdDbVisualStylePtr style;
    OdResult res = hxdb::openTyped(visualStyleId, style);
    if (res != eOk) return res;
    mode = renderModeOf(style.get());
  }
  OdInt16 oldMode;
  {
    ActiveViewport vp;
    OdResult res = vp.open(db);
    if (res != eOk) return res;
    oldMode = vp.renderMode();
    vp.set(&visualStyleId, mode);
  }
  db->setDBMOD(OdInt16(db->getDBMOD() | 0x15));
  // Shaded modes with edges are drawn anew even when the mode stays.
  bool withEdges = oldMode == 5 || oldMode == 6 || mode == 5 || mode == 6;
  if (mode != oldMode || withEdges)
    if (HxDbHostApplication* app = hxdbHostApplication())
      if (app->hasCurrentDocumentWindow()) app->refreshView(1);
  return eOk;
}

OdResult hxdbUpdateRenderMode(OdDbDatabase* db) {
  if (!db) return eWrongDatabase;
  ActiveViewport vp;
  OdResult res = vp.open(db);
  if (res != eOk) return res;
  OdDbVisualStylePtr style;
  res = hxdb::openTyped(vp.visualStyle(), style);
  if (res != eOk) return res;
  OdInt16 mode = renderModeOf(style.get());
  if (mode != vp.renderMode()) vp.set(nullptr, mode);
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

namespace {

// The entity's text of the first kind the flags ask for; kind 0 when none
// applies (hyperlinks are looked at separately).
enum TextKind { kNoText = 0, kAttributeText, kDimensionText, kMTextText, kPlainText };

TextKind entityText(const OdDbEntity* ent, unsigned char flags, OdString& text) {
  if ((flags & 0x01) && OdDbAttribute::cast(ent).get()) {
    text = OdDbAttribute::cast(ent)->textString();
    return kAttributeText;
  }
  if ((flags & 0x02) && OdDbDimension::cast(ent).get()) {
    text = OdDbDimension::cast(ent)->dimensionText();
    return kDimensionText;
  }
  if (flags & 0x04) {
    if (OdDbMText::cast(ent).get()) {
      text = OdDbMText::cast(ent)->contents();
      return kMTextText;
    }
    if (OdDbText::cast(ent).get() && !OdDbAttribute::cast(ent).get() && !OdDbAttributeDefinition::cast(ent).get()) {
      text = OdDbText::cast(ent)->textString();
      return kPlainText;
    }
  }
  return kNoText;
}

// Searches (and replaces in) the entity's hyperlinks: descriptions with
// bit 0x08, addresses with bit 0x10. True when one matched.
bool findInHyperlinks(OdDbEntity* ent, const OdString& find, const wchar_t* replaceText, unsigned char flags) {
  OdDbEntityHyperlinkPEPtr pe = OdDbEntityHyperlinkPE::cast(ent->queryX(OdDbEntityHyperlinkPE::desc()));
  if (pe.isNull()) return false;
  OdDbHyperlinkCollectionPtr links;
  if (pe->getHyperlinkCollection(ent, links, false, true) != eOk || links.isNull()) return false;
  bool found = false, changed = false;
  for (int i = 0; i < links->count(); ++i) {
    OdDbHyperlink* link = links->item(i);
    if ((flags & 0x08) && matches(link->description(), find, flags)) {
      found = true;
      if (replaceText) {
        link->setDescription(replaced(link->description(), find, OdString(replaceText)));
        changed = true;
      }
    }
    if ((flags & 0x10) && matches(link->name(), find, flags)) {
      found = true;
      if (replaceText) {
        link->setName(replaced(link->name(), find, OdString(replaceText)));
        changed = true;
      }
    }
  }
  if (changed && ent->upgradeOpen() == eOk) {
    pe->setHyperlinkCollection(ent, links.get());
    ent->downgradeOpen();
  }
  return found;
}

}  // namespace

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
    try {
      OdString text;
      TextKind kind = entityText(ent.get(), flags, text);
      if (kind != kNoText) {
        if (matches(text, find, flags)) {
          found.append(id);
          if (replaceText && ent->upgradeOpen() == eOk) {
            OdString r = replaced(text, find, OdString(replaceText));
            if (kind == kDimensionText) OdDbDimension::cast(ent.get())->setDimensionText(r);
            else if (kind == kMTextText) OdDbMText::cast(ent.get())->setContents(r);
            else OdDbText::cast(ent.get())->setTextString(r);
            ent->downgradeOpen();
          }
        }
      } else if ((flags & 0x18) && findInHyperlinks(ent.get(), find, replaceText, flags)) {
        found.append(id);
      }
    } catch (const OdError&) {
      // An entity that refuses the change keeps its text.
    }
    ent->close();
  }
  return true;
}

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
