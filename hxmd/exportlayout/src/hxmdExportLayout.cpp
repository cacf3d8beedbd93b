#include "hxmdExportLayout.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbIdMapping.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbPolyline.h"
#include "DbSortentsTable.h"
#include "DbTextStyleTable.h"
#include "DbViewport.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxUiNavDialog.h"
#include "hxed.h"
#include "hxmdChspace.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"
#include "hxui.h"
#include "hxut.h"

namespace {

const int kPathSize = 260;
const int kAnswerSize = 133;

HxApDocument* currentDocument() {
  HxApDocManager* manager = hxDocManagerPtr();
  return manager ? manager->curDocument() : nullptr;
}

bool endsWithNoCase(const std::wstring& text, const std::wstring& tail) {
  return text.size() >= tail.size() && OdString(text.substr(text.size() - tail.size()).c_str()).iCompare(tail.c_str()) == 0;
}

bool useDialog() {
  OdDbDatabase* db = currentDocument() ? currentDocument()->database() : nullptr;
  const bool fileDia = hxedGetVarI(L"FILEDIA", 1) != 0;
  (void)db;
  resbuf active{};
  if (hxedGetVar(L"CMDACTIVE", &active) == RTNORM && active.restype == RTSHORT && (active.resval.rint & 0x64))
    return false;
  return fileDia;
}

bool askInDialog(const FileAskOptions& ask, const std::wstring& fallback, OdString& path) {
  CNavDataArray data;
  CNavFilterArray filters;
  const std::wstring pattern = std::wstring(L"*") + ask.extension;
  filters.AddFilter(ask.filterDescription ? ask.filterDescription : L"", pattern.c_str());
  CHxUiNavDialog dialog(data, filters);
  dialog.SetDialogName(ask.dialogName);
  dialog.SetCreatingFile(ask.creatingFile);
  dialog.SetNoOtherExtensionsAllowed(TRUE);
  dialog.SetDefaultExtension(pattern.c_str());
  dialog.SetDialogCaption(ask.caption ? ask.caption : ask.prompt);
  dialog.SetMultiSelectAllowed(FALSE);
  dialog.SetPreviewPresent(FALSE);
  dialog.SetReadOnlyHidden(FALSE);
  dialog.SetConfirmReplace(TRUE);
  dialog.SetInitialFileName(fallback.c_str());
  if (dialog.DoModal() != IDOK || dialog.GetNavDataArray().GetSize() == 0) return false;
  path = dialog.GetNavDataArray()[0].GetText().GetString();
  return true;
}

// Another program holds the file open: it cannot be opened with exclusive
// sharing.
bool heldOpen(const OdString& path) {
  const std::string p = path.utf8().c_str();
  int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

int askYesNo(const wchar_t* caption, const wchar_t* text, unsigned type) {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->messageBox(caption, text, type) : IDNO;
}

struct ViewportResult {
  double scale;
  OdDbObjectIdArray ids;
};

bool layerUsable(const OdDbObjectId& layerId, std::vector<OdDbObjectId>& usable, std::vector<OdDbObjectId>& unusable) {
  if (std::find(usable.begin(), usable.end(), layerId) != usable.end()) return true;
  if (std::find(unusable.begin(), unusable.end(), layerId) != unusable.end()) return false;
  OdDbObjectPtr object = layerId.openObject();
  const OdDbLayerTableRecord* layer = OdDbLayerTableRecord::cast(object.get()).get();
  const bool ok = !layer || (!layer->isOff() && !layer->isFrozen());
  (ok ? usable : unusable).push_back(layerId);
  return ok;
}

}  // namespace

bool hxmdIsAcceptableFileName(const std::wstring& name) {
  return name.size() <= 252 && name.find_first_of(L"*?\"<>|") == std::wstring::npos;
}

bool askOutputFileName(const FileAskOptions& ask, OdString& path) {
  std::wstring fallback;
  if (ask.defaultPath) {
    fallback = ask.defaultPath;
  } else if (HxApDocument* doc = currentDocument()) {
    fallback = doc->isUntitled() ? doc->docTitle().c_str() : doc->fileName().c_str();
  }
  const size_t slash = fallback.find_last_of(L"/\\");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : fallback.substr(0, slash);
  if (folder.empty() || !hxutDirectoryExists(folder.c_str())) fallback = hxutCombinePath(hxutGetUserDocumentDir(), fallback);
  fallback = hxutPathRenameExtension(fallback, ask.extension);
  for (;;) {
    if (useDialog()) return askInDialog(ask, fallback, path);
    const OdString prompt = odFormatWide(L"%s <%s>: ", ask.prompt ? ask.prompt : L"Input file name ", fallback.c_str());
    wchar_t answer[kPathSize] = {0};
    if (hxedGetString(1, prompt.c_str(), answer, kPathSize) != RTNORM) return false;
    std::wstring name = answer;
    if (name.empty()) name = fallback;
    if (OdString(name.c_str()).iCompare(L"~") == 0) return askInDialog(ask, fallback, path);
    if (!hxmdIsAcceptableFileName(name)) {
      ResText invalid(43006, L"Invalid file name.");
      HxUiMessageBox(L"", (name + L"\n" + invalid.load()).c_str(), 0);
      continue;
    }
    if (!endsWithNoCase(hxutPathFindExtension(name), ask.extension)) name += ask.extension;
    path = name.c_str();
    if (!ask.creatingFile || !hxutPathExists(name.c_str())) return true;
    hxedInitGet(0, KwlText(10001, L"Yes No _Yes No").load());
    ResText replace(34000, L"文件已经存在，是否覆盖? <N>");
    wchar_t kword[kAnswerSize] = {0};
    if (hxedGetKword(replace.load(), kword, kAnswerSize) != RTNORM) return false;
    return OdString(kword).iCompare(L"Yes") == 0;
  }
}

void hxmdCmdExportlayout() {
  HxApDocument* document = currentDocument();
  OdDbDatabase* source = document ? document->database() : nullptr;
  if (!source || source->getTILEMODE()) return;
  OdDbLayoutPtr layout = OdDbLayout::cast(source->currentLayoutId().openObject().get());
  if (layout.isNull()) return;
  OdDbObjectIdArray viewports = layout->getViewportArray();
  const OdDbObjectId overall = layout->overallVportId();

  // The output file.
  ResText title(34001, L"将布局输出到模型空间图形"), filter(34002, L"图形");
  std::wstring base = document->isUntitled() ? document->docTitle().c_str() : document->fileName().c_str();
  base = hxutPathRenameExtension(base, L"");
  if (!base.empty() && base.back() == L'.') base.pop_back();
  base += L"_" + std::wstring(layout->getLayoutName().c_str());
  FileAskOptions ask;
  ask.prompt = title.load();
  ask.extension = L".dxf";
  ask.filterDescription = filter.load();
  ask.defaultPath = base.c_str();
  ask.dialogName = L"ExportLayoutDlg";
  ask.creatingFile = true;
  OdString output;
  if (!askOutputFileName(ask, output)) return;
  while (hxutPathExists(output.c_str()) && heldOpen(output)) {
    ResText held(34003, L"文件被打开，无法替换。\n请指定其他文件名。");
    askYesNo(title.load(), held.load(), 0x31);
    if (!askOutputFileName(ask, output)) return;
  }

  // The layout's own objects.
  OdDbObjectIdArray frozenInOverall;
  {
    OdDbViewportPtr vp = OdDbViewport::cast(overall.openObject().get());
    if (!vp.isNull()) vp->getFrozenLayerList(frozenInOverall);
  }
  OdDbObjectIdArray own;
  {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject().get());
    if (block.isNull()) return;
    std::vector<OdDbObjectId> usable, unusable;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
      const OdDbObjectId id = it->objectId();
      if (id.isErased() || viewports.contains(id) || id == overall) continue;
      OdDbEntityPtr entity = OdDbEntity::cast(id.openObject().get());
      if (entity.isNull()) {
        own.append(id);
        continue;
      }
      if (entity->visibility() == OdDb::kInvisible || frozenInOverall.contains(entity->layerId())) continue;
      if (!layerUsable(entity->layerId(), usable, unusable)) continue;
      own.append(id);
    }
  }
  OdDbDatabasePtr target;
  if (source->wblock(target, own, OdGePoint3d::kOrigin) != eOk || target.isNull()) return;

  // Outlines of the rectangular viewports.
  viewports.remove(overall);
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(target->getModelSpaceId().openObject(OdDb::kForWrite).get());
    std::vector<OdDbObjectId> usable, unusable;
    for (const OdDbObjectId& id : viewports) {
      if (ms.isNull()) break;
      OdDbViewportPtr vp = OdDbViewport::cast(id.openObject().get());
      if (vp.isNull() || vp->isNonRectClipOn() || !layerUsable(vp->layerId(), usable, unusable)) continue;
      const OdGePoint3d c = vp->centerPoint();
      const double w = vp->width() / 2, h = vp->height() / 2;
      OdDbPolylinePtr outline = OdDbPolyline::createObject();
      outline->setDatabaseDefaults(target);
      outline->addVertexAt(0, OdGePoint2d(c.x - w, c.y - h));
      outline->addVertexAt(1, OdGePoint2d(c.x + w, c.y - h));
      outline->addVertexAt(2, OdGePoint2d(c.x + w, c.y + h));
      outline->addVertexAt(3, OdGePoint2d(c.x - w, c.y + h));
      outline->setClosed(true);
      OdDbIdMapping map;
      OdDbObjectIdArray one;
      one.append(id);
      if (target->wblockCloneObjects(one, target->getModelSpaceId(), map, OdDb::kDrcIgnore) == eOk) {
        OdDbIdPair pair(id);
        if (map.compute(pair) && !pair.value().isNull()) {
          OdDbEntityPtr clone = OdDbEntity::cast(pair.value().openObject(OdDb::kForWrite).get());
          if (!clone.isNull()) {
            outline->setPropertiesFrom(clone.get());
            clone->erase(true);
          }
        }
      }
      outline->setLinetype(target->getLinetypeContinuousId());
      ms->appendOdDbEntity(outline.get());
    }
  }

  // What each viewport shows.
  std::vector<ViewportResult> results;
  const OdDbObjectId active = layout->activeViewportId();
  for (const OdDbObjectId& id : viewports) {
    OdDbViewportPtr vp = OdDbViewport::cast(id.openObject().get());
    if (vp.isNull() || !vp->isOn()) continue;
    const OdGeMatrix3d toPaper = chspaceModelToPaper(vp.get());
    const double viewScale = chspaceViewScale(vp.get());
    if (viewScale <= 0 || toPaper.isSingular()) continue;
    if (vp->isNonRectClipOn()) continue;
    const OdGeMatrix3d toModel = toPaper.inverse();
    const OdGePoint3d c = vp->centerPoint();
    const double w = vp->width() / 2, h = vp->height() / 2;
    const OdGePoint3d corners[4] = {OdGePoint3d(c.x - w, c.y - h, 0), OdGePoint3d(c.x + w, c.y - h, 0),
                                    OdGePoint3d(c.x + w, c.y + h, 0), OdGePoint3d(c.x - w, c.y + h, 0)};
    vp.release();
    {
      OdDbLayoutPtr writable = OdDbLayout::cast(layout->objectId().openObject(OdDb::kForWrite).get());
      if (!writable.isNull()) writable->setActiveViewportId(id);
    }
    resbuf* list = nullptr;
    resbuf* tail = nullptr;
    for (const OdGePoint3d& corner : corners) {
      OdGePoint3d m = corner;
      m.transformBy(toModel);
      resbuf* rb = odutNewRb(RT3DPOINT);
      rb->resval.rpoint[0] = m.x;
      rb->resval.rpoint[1] = m.y;
      rb->resval.rpoint[2] = m.z;
      if (tail) tail->rbnext = rb;
      else list = rb;
      tail = rb;
    }
    ads_name set = {0, 0};
    const int selected = hxedSSGet(L"_CP", list, nullptr, nullptr, set);
    odutRelRb(list);
    if (selected != RTNORM) continue;
    OdDbObjectIdArray ids;
    OdInt32 length = 0;
    hxedSSLength(set, &length);
    for (OdInt32 i = 0; i < length; ++i) {
      ads_name e;
      OdDbObjectId oid;
      if (hxedSSName(set, i, e) == RTNORM && oddbGetObjectId(oid, e) == eOk) ids.append(oid);
    }
    hxedSSFree(set);
    std::reverse(ids.begin(), ids.end());
    {
      OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(source->getModelSpaceId().openObject().get());
      OdDbSortentsTablePtr order = ms.isNull() ? OdDbSortentsTablePtr() : ms->getSortentsTable(OdDb::kForRead, false);
      if (!order.isNull()) order->getRelativeDrawOrder(ids);
    }
    OdDbDatabasePtr temporary;
    if (ids.isEmpty() || source->wblock(temporary, ids, OdGePoint3d::kOrigin) != eOk || temporary.isNull()) continue;
    // The clones are the objects the insert adds to the target's model
    // space.
    OdDbObjectIdArray before;
    {
      OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(target->getModelSpaceId().openObject().get());
      ms->getEntityIds(before);
    }
    if (target->insert(toPaper, temporary, true) != eOk) continue;
    ViewportResult result{1.0 / viewScale, OdDbObjectIdArray()};
    {
      OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(target->getModelSpaceId().openObject().get());
      OdDbObjectIdArray after;
      ms->getEntityIds(after);
      for (const OdDbObjectId& a : after)
        if (!before.contains(a)) result.ids.append(a);
    }
    for (const OdDbObjectId& clone : result.ids) {
      OdDbEntityPtr entity = OdDbEntity::cast(clone.openObject(OdDb::kForWrite).get());
      if (entity.isNull()) continue;
      rescaleAnnotation(entity.get(), result.ids, result.scale);
    }
    results.push_back(result);
  }
  {
    OdDbLayoutPtr writable = OdDbLayout::cast(layout->objectId().openObject(OdDb::kForWrite).get());
    if (!writable.isNull()) writable->setActiveViewportId(active);
  }
  layout.release();

  // Save, then offer to open the drawing.
  OdResult saved = eOk;
  try {
    saved = target->writeFile(output, OdDb::kDxf);
  } catch (const OdError& e) {
    saved = e.code();
  }
  target.release();
  if (saved != eOk) return;
  ResText created(34004, L"该文件已经创建,是否打开?");
  if (askYesNo(title.load(), created.load(), 0x24) == IDYES) {
    if (HxApDocManager* manager = hxDocManagerPtr()) manager->appContextOpenDocument(output.c_str());
  }
}
