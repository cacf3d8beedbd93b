// PASTECLIP, PASTEBLOCK and PASTEORIG: the clipboard drawing inserted as a
// block, placed with a jig that offers scale, rotation and base point, and
// exploded unless the block is kept; clipboard text pastes as paragraph
// text.
#include <strings.h>

#include <cmath>
#include <cstring>
#include <map>

#include "CLmClipboard.h"
#include "CLmSystem.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbHostAppServices.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "HxEdJig.h"
#include "Win32Clipboard.h"
#include "hxed.h"
#include "hxmdClipboardCmds.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

HostClipboardManager* clipboardManager() {
  CLmSystem* sys = CLmSystem::instance();
  HostClipboardManager* manager = nullptr;
  if (!sys || !sys->functionTable()->has(HX_CLIPBOARD_MANAGER_KEY)) return nullptr;
  sys->functionTable()->get(HX_CLIPBOARD_MANAGER_KEY, manager);
  return manager;
}

// The base point of each block made from a clipboard drawing, by drawing
// and block name: a block pasted again takes its own base point.
std::map<std::pair<const OdDbDatabase*, std::wstring>, OdGePoint3d>& pastedBasePoints() {
  static std::map<std::pair<const OdDbDatabase*, std::wstring>, OdGePoint3d> points;
  return points;
}

bool paperSpaceCurrent(OdDbDatabase* db) { return db->currentSpaceId() != db->getModelSpaceId(); }

// The current UCS axes (of paper space when it is current).
void ucsAxes(OdDbDatabase* db, OdGeVector3d& x, OdGeVector3d& y) {
  OdGePoint3d xp = paperSpaceCurrent(db) ? db->getPUCSXDIR() : db->getUCSXDIR();
  OdGePoint3d yp = paperSpaceCurrent(db) ? db->getPUCSYDIR() : db->getUCSYDIR();
  x.set(xp.x, xp.y, xp.z);
  y.set(yp.x, yp.y, yp.z);
  if (x.isZeroLength()) x = OdGeVector3d::kXAxis;
  if (y.isZeroLength()) y = OdGeVector3d::kYAxis;
}

// The angle about the UCS Z axis from the arbitrary-axis X direction of
// that axis to the UCS X axis.
double ucsAngle(OdDbDatabase* db) {
  OdGeVector3d x, y;
  ucsAxes(db, x, y);
  OdGeVector3d z = x.crossProduct(y);
  if (z.isZeroLength()) return 0.0;
  z.normalize();
  OdGeVector3d arbitraryX = OdGeVector3d::kXAxis;
  arbitraryX.transformBy(OdGeMatrix3d::planeToWorld(z));
  return arbitraryX.angleTo(x, z);
}

OdDbDatabasePtr readDrawingFile(const std::wstring& path) {
  try {
    OdDbDatabasePtr db = oddbHostApplicationServices()->createDatabase(false);
    if (db.isNull() || db->readFile(OdString(path.c_str())) != eOk) return OdDbDatabasePtr();
    return db;
  } catch (...) {
    return OdDbDatabasePtr();
  }
}

OdDbObjectId insertClipboardDrawing(OdDbDatabase* target, const std::wstring& path, const std::wstring& name,
                                    OdGePoint3d& basePoint) {
  OdDbDatabasePtr source = readDrawingFile(path);
  if (source.isNull()) return OdDbObjectId();
  OdDbObjectId block;
  if (target->insert(block, OdString(name.c_str()), source.get(), true) != eOk) return OdDbObjectId();
  basePoint = source->getINSBASE();
  return block;
}

void appendBlockAttributes(OdDbBlockReference* reference) {
  OdDbObjectPtr blockObject = reference->blockTableRecord().openObject();
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObject.get()).get();
  if (!block) return;
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDbAttributeDefinition* definition = OdDbAttributeDefinition::cast(entity.get()).get();
    if (!definition || definition->isConstant()) continue;
    OdDbAttributePtr attribute = OdDbAttribute::createObject();
    attribute->setDatabaseDefaults(reference->database());
    attribute->setAttributeFromBlock(definition, reference->blockTransform());
    if (reference->isDBRO()) reference->appendAttribute(attribute.get());
  }
}

OdDbBlockReferencePtr makePastedBlockReference(OdDbDatabase* db, const OdDbObjectId& block, const OdGePoint3d& point,
                                               bool sourcePlace) {
  OdDbBlockReferencePtr reference = OdDbBlockReference::createObject();
  reference->setDatabaseDefaults(db);
  reference->setBlockTableRecord(block);
  OdGeVector3d x, y;
  ucsAxes(db, x, y);
  OdGeVector3d normal = x.crossProduct(y);
  if (!normal.isZeroLength()) reference->setNormal(normal.normal());
  reference->setRotation(ucsAngle(db));
  OdGePoint3d position = point;
  if (sourcePlace && !normal.isZeroLength()) position.transformBy(OdGeMatrix3d::planeToWorld(normal.normal()));
  reference->setPosition(position);
  return reference;
}

void discardPastedBlock(const OdDbObjectId& blockId) {
  if (blockId.isNull() || !blockId.isValid()) return;
  OdDbObjectPtr object = blockId.openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(object.get()).get();
  if (!block) return;
  OdString name = block->getName();
  block->erase(true);
  hxedSetVarS(L"INSNAME", name.c_str());
}

void editPastedAttributes(const OdDbObjectId& referenceId) {
  if (hxedGetVarI(L"ATTREQ", 1) != 1 || hxedGetVarI(L"ATTDIA", 0) != 1) return;
  OdDbObjectPtr object = referenceId.openObject();
  OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
  if (!reference || reference->attributeIterator()->done()) return;
  CLmSystem* sys = CLmSystem::instance();
  typedef int (*AttEditInvoke)(const ads_name);
  AttEditInvoke invoke = nullptr;
  if (!sys || !sys->functionTable()->get(L"ATTEDIT_INVOKE", invoke) || !invoke) return;
  ads_name name;
  object.release();
  if (oddbGetAdsName(name, referenceId) == eOk) invoke(name);
}

// Places a pasted block reference: the insertion point, or a keyword for
// scale, rotation or base point.
class CPasteBlockInsertPointJig : public HxEdJig {
 public:
  explicit CPasteBlockInsertPointJig(OdDbBlockReference* reference) : m_reference(reference) {}

  DragStatus sampler() override {
    if (m_mode == 11) {
      setKeywordList(L"");
      setUserInputControls(0);
      return acquirePoint(m_base);
    }
    KwlText keywords(10231, L"Scale PScale Xscale PXscale Yscale PYscale Zscale                     PZscale Rotate PRotate Basepoint _Scale PScale Xscale PXscale Yscale                     PYscale Zscale PZscale Rotate PRotate Basepoint");
    setKeywordList(keywords.load());
    setUserInputControls(kAccept3dCoordinates);
    return acquirePoint(m_point);
  }
  bool update() override {
    if (m_mode == 0) m_reference->setPosition(m_point + m_offset);
    return true;
  }
  OdDbEntity* entity() const override { return m_reference; }

  // The keyword's step; false when it was cancelled.
  bool option(int keyword) {
    OdDbDatabase* db = m_reference->database() ? m_reference->database()
                                                : oddbHostApplicationServices()->workingDatabase();
    if (keyword >= 1 && keyword <= 8) {
      OdString prompt = scalePrompt(keyword);
      hxedInitGet(RSG_NOZERO, nullptr);
      ads_real factor = 1.0;
      int r = hxedGetDist(nullptr, prompt.c_str(), &factor);
      if (r == RTCAN) return false;
      if (r != RTNORM) factor = 1.0;
      if (keyword <= 2) {
        for (double& s : m_scales) s = factor;
      } else if (keyword <= 4) {
        m_scales[0] = m_scales[1] = m_scales[2] = m_scales[3] = factor;
      } else if (keyword <= 6) {
        m_scales[4] = factor;
      } else {
        m_scales[5] = factor;
      }
      m_reference->setScaleFactors(OdGeScale3d(m_scales[3], m_scales[4], m_scales[5]));
      return true;
    }
    if (keyword == 9 || keyword == 10) {
      ResText rotate(32070, L"指定旋转角度 <0>: "), preview(32071, L"指定预览旋转角度 <0>: ");
      hxedInitGet(0, nullptr);
      ads_real angle = 0.0;
      int r = hxedGetAngle(nullptr, keyword == 9 ? rotate.load() : preview.load(), &angle);
      if (r == RTCAN) return false;
      if (r != RTNORM) angle = 0.0;
      m_rotation = angle;
      m_reference->setRotation(angle + (db ? ucsAngle(db) : 0.0));
      return true;
    }
    if (keyword == 11) {
      m_mode = 11;
      OdGePoint3d position = m_reference->position();
      ResText prompt(32072, L"指定基点: ");
      setDispPrompt(L"%s", prompt.load());
      DragStatus status = drag();
      m_mode = 0;
      if (status == kCancel) return false;
      m_offset = position - m_base;
      return true;
    }
    return true;
  }

  int m_mode = 0;
  double m_scales[6] = {1, 1, 1, 1, 1, 1};
  double m_rotation = 0.0;

 private:
  static OdString scalePrompt(int keyword) {
    switch (keyword) {
      case 1: { ResText t(32062, L"指定 XYZ 轴的比例因子 <1>: "); return t.load(); }
      case 2: { ResText t(32063, L"指定预览 XYZ 轴的比例因子 <1>: "); return t.load(); }
      case 3: { ResText t(32064, L"指定 X 比例因子 <1>: "); return t.load(); }
      case 4: { ResText t(32065, L"指定预览 X 比例因子 <1>: "); return t.load(); }
      case 5: { ResText t(32066, L"指定 Y 比例因子 <1>: "); return t.load(); }
      case 6: { ResText t(32067, L"指定预览 Y 比例因子 <1>: "); return t.load(); }
      case 7: { ResText t(32068, L"指定 Z 比例因子 <1>: "); return t.load(); }
      case 8: { ResText t(32069, L"指定预览 Z 比例因子 <1>: "); return t.load(); }
    }
    return OdString();
  }

  OdDbBlockReference* m_reference;
  OdGePoint3d m_point;
  OdGeVector3d m_offset;
  OdGePoint3d m_base;
};

// Places paragraph text (or another single entity) at a point.
class CPasteInsertPointJig : public HxEdJig {
 public:
  explicit CPasteInsertPointJig(OdDbEntity* entity) : m_entity(entity) {}
  DragStatus sampler() override {
    setUserInputControls(0);
    return acquirePoint(m_point);
  }
  bool update() override {
    if (OdDbMText* text = OdDbMText::cast(m_entity).get()) text->setLocation(m_point);
    return true;
  }
  OdDbEntity* entity() const override { return m_entity; }

 private:
  OdDbEntity* m_entity;
  OdGePoint3d m_point;
};

}  // namespace

std::wstring hxmdMTextContentsOfText(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c == L'\\') {
      out += L"\\\\";
    } else if (c == L'{') {
      out += L"\\{";
    } else if (c == L'}') {
      out += L"\\}";
    } else if (c == L'\r') {
      out += L"\\P";
      if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else if (c == L'\n') {
      out += L"\\P";
    } else {
      out += c;
    }
  }
  return out;
}

std::wstring hxmdClipboardBlockName(const std::wstring& path) {
  size_t slash = path.find_last_of(L"/\\");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  size_t dot = name.find(L'.');
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return name;
}

OdDbEntityPtr CPasteClipboardCommand::pasteText() {
  HostClipboardManager* manager = clipboardManager();
  HostClipboardItem item;
  if (!manager || !manager->item(kHxClipText, item) || item.text.empty()) return OdDbEntityPtr();
  OdDbMTextPtr text = OdDbMText::createObject();
  text->setDatabaseDefaults(m_db);
  text->setContents(OdString(hxmdMTextContentsOfText(item.text).c_str()));
  text->setWidth(text->actualWidth() * 1.05);
  return OdDbEntityPtr(text.get());
}

OdDbEntityPtr CPasteClipboardCommand::pasteOleObject(void*) {
  // No program here serves OLE objects: nothing can be pasted as one.
  return OdDbEntityPtr();
}

OdDbEntityPtr CPasteClipboardCommand::pasteSpecial() { return OdDbEntityPtr(); }

bool CPasteClipboardCommand::pasteLayouts(const std::wstring&) {
  // The copies of this system carry no layouts, and the host has no layout
  // manager to clone them with.
  return false;
}

OdDbEntityPtr CPasteClipboardCommand::pasteDrawing(int mode, OdDbObjectId& tempBlock, bool) {
  tempBlock = OdDbObjectId();
  HostClipboardManager* manager = clipboardManager();
  HostClipboardItem item;
  if (!manager || !manager->item(kHxClipDrawing, item)) return OdDbEntityPtr();
  if (item.kind == kHxClipDrawingWithLayouts) {
    pasteLayouts(item.filePath);
    return OdDbEntityPtr();
  }
  if (item.filePath.empty()) return OdDbEntityPtr();
  // A drawing is never pasted at its own coordinates into the drawing it
  // came from.
  if (mode == 2 && item.sourceView == hxmdCurrentDrawingViewId()) return OdDbEntityPtr();
  std::wstring name = hxmdClipboardBlockName(item.filePath);
  OdGePoint3d base;
  OdDbObjectId block;
  auto key = std::make_pair(static_cast<const OdDbDatabase*>(m_db), name);
  OdDbObjectPtr tableObject = m_db->getBlockTableId().openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(tableObject.get()).get();
  if (table && table->getAt(OdString(name.c_str()), block, false) == eOk && !block.isNull()) {
    auto it = pastedBasePoints().find(key);
    if (it != pastedBasePoints().end()) base = it->second;
  } else {
    block = insertClipboardDrawing(m_db, item.filePath, name, base);
    if (block.isNull()) return OdDbEntityPtr();
    pastedBasePoints()[key] = base;
    tempBlock = block;
  }
  OdDbBlockReferencePtr reference = makePastedBlockReference(m_db, block, base, mode == 2);
  return OdDbEntityPtr(reference.get());
}

OdDbEntityPtr CPasteClipboardCommand::entityForMode(int mode, OdDbObjectId& tempBlock) {
  if (mode == 3) return pasteSpecial();
  if (mode == 0 && IsClipboardFormatAvailable(CF_HDROP)) {
    // Dropped files are the host's to open; the console opens none.
    return OdDbEntityPtr();
  }
  OdDbEntityPtr entity = pasteDrawing(mode, tempBlock, false);
  if (!entity.isNull() || mode != 0) return entity;
  HostClipboardManager* manager = clipboardManager();
  if (manager && manager->hasData(kHxClipDrawing)) return OdDbEntityPtr();
  entity = pasteOleObject(nullptr);
  if (entity.isNull()) entity = pasteText();
  return entity;
}

bool CPasteClipboardCommand::run(int mode) {
  spreadsheetLink = false;
  if (OpenClipboard(nullptr)) {
    UINT link = RegisterClipboardFormatW(L"ObjectLink");
    if (HGLOBAL h = GetClipboardData(link)) {
      const char* text = static_cast<const char*>(GlobalLock(h));
      std::string value(text ? text : "", text ? strnlen(text, GlobalSize(h)) : 0);
      GlobalUnlock(h);
      for (const char* prefix : {"Excel.Sheet.", "Excel.SheetMacroEnabled.", "Excel.SheetBinaryMacroEnabled."})
        if (value.size() >= std::strlen(prefix) && strncasecmp(value.c_str(), prefix, std::strlen(prefix)) == 0)
          spreadsheetLink = true;
    }
    CloseClipboard();
  }
  OdDbObjectId tempBlock;
  OdDbEntityPtr entity = entityForMode(mode, tempBlock);
  if (entity.isNull()) return false;
  OdDbBlockReference* reference = OdDbBlockReference::cast(entity.get()).get();
  double rotation = 0.0;
  if (mode != 2) {
    ResText prompt(32051, L"指定插入点: ");
    if (reference) {
      CPasteBlockInsertPointJig jig(reference);
      for (;;) {
        jig.setDispPrompt(L"%s", prompt.load());
        int status = jig.drag();
        if (status == HxEdJig::kCancel) {
          discardPastedBlock(tempBlock);
          return false;
        }
        if (status < 1) break;
        if (status <= 11) {
          if (!jig.option(status)) {
            discardPastedBlock(tempBlock);
            return false;
          }
          jig.m_mode = 0;
          continue;
        }
        break;
      }
      if (mode != 1) reference->setScaleFactors(OdGeScale3d(jig.m_scales[0], jig.m_scales[0], jig.m_scales[0]));
      rotation = jig.m_rotation;
    } else {
      ResText plain(32051, L"指定插入点:");
      CPasteInsertPointJig jig(entity.get());
      jig.setDispPrompt(L"%s", plain.load());
      if (jig.drag() == HxEdJig::kCancel) return false;
    }
  }
  OdDbObjectPtr spaceObject = m_db->currentSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(spaceObject.get()).get();
  if (!space) {
    discardPastedBlock(tempBlock);
    return false;
  }
  OdDbObjectId newId = space->appendOdDbEntity(entity.get());
  if (reference && reference->isDBRO()) appendBlockAttributes(reference);
  if (mode == 1 || !reference) {
    entity.release();
    spaceObject.release();
    if (mode == 1) editPastedAttributes(newId);
    return true;
  }
  OdDbObjectIdArray created;
  reference->explodeToBlock(space, &created);
  for (const OdDbObjectId& id : created) {
    OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
    if (OdDbDimension* dimension = OdDbDimension::cast(object.get()).get())
      dimension->setHorizontalRotation(dimension->horizontalRotation() + rotation);
  }
  reference->erase(true);
  entity.release();
  spaceObject.release();
  discardPastedBlock(tempBlock);
  return true;
}

void hxmdCmdPasteclip() {
  if (OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase()) CPasteClipboardCommand(db).run(0);
}

void hxmdCmdPasteblock() {
  if (OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase()) CPasteClipboardCommand(db).run(1);
}

void hxmdCmdPasteorig() {
  if (OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase()) CPasteClipboardCommand(db).run(2);
}
