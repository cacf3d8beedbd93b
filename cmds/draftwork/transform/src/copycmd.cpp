#include "copycmd.h"

#include <cmath>
#include <memory>
#include <string>

#include "ApLongTransactions.h"
#include "CommandTable.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbIdMapping.h"
#include "DbLongTransaction.h"
#include "DbRay.h"
#include "DbXline.h"
#include "GeMatrix3d.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"
#include "transformpattern.h"
#include "xformjig.h"

DW_DEFINE_COMMAND_ENTRY(CHxCopyCmd, L"COPYCMD")

namespace {

// A default component above this value is shown in scientific units.
const double kCopyDefaultLimit = 10000000000.0;
// More copies along a path than this are refused.
const double kMaxPathCopies = 32767.0;
// The user-input controls of every drag of COPY.
const int kCopyInputControls = 146;

// The entity types of the block editor that cannot be copied there.
const wchar_t* const kBlockEditorTypes[] = {
    L"ALIGNMENTPARAMETERENTITY", L"BASEPOINTPARAMETERENTITY", L"FLIPPARAMETERENTITY", L"LINEARPARAMETERENTITY",
    L"LOOKUPPARAMETERENTITY",    L"POINTPARAMETERENTITY",     L"POLARPARAMETERENTITY", L"ROTATIONPARAMETERENTITY",
    L"VISIBILITYPARAMETERENTITY", L"XYPARAMETERENTITY",       L"ALIGNMENTGRIPENTITY",  L"FLIPGRIPENTITY",
    L"LINEARGRIPENTITY",         L"LOOKUPGRIPENTITY",         L"POLARGRIPENTITY",      L"ROTATIONGRIPENTITY",
    L"VISIBILITYGRIPENTITY",     L"XYGRIPENTITY",             L"ARRAYACTIONENTITY",    L"FLIPACTIONENTITY",
    L"LOOKUPACTIONENTITY",       L"MOVEACTIONENTITY",         L"POLARSTRETCHACTIONENTITY", L"ROTATEACTIONENTITY",
    L"SCALEACTIONENTITY",        L"STRETCHACTIONENTITY"};

// -4 "<NOT" -4 "<OR" (one entity type each) -4 "OR>" -4 "NOT>".
resbuf* buildBlockEditorFilter() {
  resbuf* head = odutBuildList(-4, L"<NOT", -4, L"<OR", 0);
  resbuf* tail = head;
  while (tail && tail->rbnext) tail = tail->rbnext;
  for (const wchar_t* name : kBlockEditorTypes) {
    resbuf* item = odutBuildList(RTDXF0, name, 0);
    if (!item) continue;
    if (tail)
      tail->rbnext = item;
    else
      head = item;
    tail = item;
  }
  resbuf* end = odutBuildList(-4, L"OR>", -4, L"NOT>", 0);
  if (tail)
    tail->rbnext = end;
  else
    head = end;
  return head;
}

bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

OdString copyModeLabel(short mode) {
  return mode == 0 ? OdString(ResText(27494, L"多个").load()) : OdString(ResText(27495, L"单个").load());
}

// A component of the remembered displacement as COPY shows it.
OdString formatDefaultComponent(double value) {
  wchar_t buffer[512] = {0};
  hxdbRToS(value, value > kCopyDefaultLimit ? 1 : -1, -1, buffer, 512);
  return OdString(buffer);
}

OdDbDatabase* currentDatabase() { return lmutads::curDocDatabase(); }

// One drag of the preview with an xformJig from the base point.
struct CopyDrag {
  explicit CopyDrag(const RxSelectSet& selection) : drag(selection, 0) {}
  bool ready() const { return drag.ready(); }
  int run(const wchar_t* prompt, const wchar_t* keywords, const OdGePoint3d& base) {
    xformJig& jig = drag.jig(kCopyInputControls);
    jig.setDispPrompt(L"%s", prompt);
    jig.setOptionText(keywords);
    return jig.dragEntity(drag.preview(), base);
  }
  OdGePoint3d lastPoint() { return drag.existingJig()->lastPoint(); }
  TransformDrag<xformJig> drag;
};

}  // namespace

sCopyData& currentCopyData() { return TransformDocData<sCopyData>::current(); }

OdGeVector3d lastCopyDisplacement() {
  const sCopyData& d = currentCopyData();
  return OdGeVector3d(d.x, d.y, d.z);
}

void storeCopyDisplacement(const OdGeVector3d& displacement) {
  sCopyData& d = currentCopyData();
  d.x = displacement.x;
  d.y = displacement.y;
  d.z = displacement.z;
}

bool copySelectionTranslated(RxSelectSet& selection, const OdGeVector3d& displacement, OdDbIdMapping& idMap) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  OdDbObjectId owner = db->currentSpaceId();
  OdDbObjectIdArray clones;
  bool made = selection.deepClone(owner, clones, idMap, OdGeMatrix3d::translation(displacement));
  trimCopiesFromWorkingSet(idMap);
  return made;
}

namespace {

bool copyOnce(RxSelectSet& selection, const OdGeVector3d& displacement) {
  OdDbIdMappingPtr idMap = new OdDbIdMapping();
  return copySelectionTranslated(selection, displacement, *idMap);
}

}  // namespace

OdString CHxCopyCmd::formatDistance(double value) {
  short dimzin = 0;
  getSysVarShort(L"DIMZIN", dimzin);
  setSysVarShort(L"DIMZIN", 1);
  wchar_t buffer[512] = {0};
  hxdbRToS(value, -1, -1, buffer, 512);
  setSysVarShort(L"DIMZIN", dimzin);
  return OdString(buffer);
}

int CHxCopyCmd::execute() {
  const bool program = lmutads::isCalledLispOrArx();
  short blockEditor = 0;
  getSysVarShort(L"BLOCKEDITOR", blockEditor);
  resbuf* filter = blockEditor == 1 ? buildBlockEditorFilter() : nullptr;

  RxSelectSet selection;
  TransformSelectOptions options;
  applyTransformSelectOptions(selection, options);
  if (selection.impliedSelect(filter) == RxSelectSet::kSelSetNormal) {
    hxutPrintf(ResText(25827, L"找到 %d 个").load(), int(selection.length()));
  } else {
    options.subentity = true;
    applyTransformSelectOptions(selection, options);
    if (selection.userSelect(filter) != RxSelectSet::kSelSetNormal) {
      odutRelRb(filter);
      return RTCAN;
    }
  }
  odutRelRb(filter);
  selection.addAssocViewportToSSget();

  short mode = 1;
  if (!program) {
    getSysVarShort(L"COPYMODE", mode);
    hxutPrintf(ResText(27496, L"\n当前设置:  复制模式 = %s\n").load(), copyModeLabel(mode).c_str());
  }

  int result = RTERROR;
  {
    SelectionHighlight highlight(selection);
    if (!program) beginUndoBlock(L"COPY");
    for (;;) {
      ResKeyword keywords(0, nullptr);
      ResText prompt(0, nullptr);
      if (program) {
        if (mode != 0) {
          keywords = ResKeyword(20425, L"Displacement Multiple _Displacement Multiple");
          prompt = ResText(41314, L"\nSpecify base point or [Displacement/Multiple] <Displacement>: ");
        } else {
          keywords = ResKeyword(20424, L"Displacement _Displacement");
          prompt = ResText(41284, L"\nSpecify base point or [Displacement] <Displacement>: ");
        }
      } else {
        short copyMode = 0;
        getSysVarShort(L"COPYMODE", copyMode);
        if (copyMode == 1) {
          keywords = ResKeyword(20427, L"Displacement mOde Multiple _Displacement mOde Multiple");
          prompt = ResText(27498, L"\n指定基点或 [位移(D)/模式(O)/多个(M)] <位移>: ");
        } else {
          keywords = ResKeyword(20426, L"Displacement mOde _Displacement mOde");
          prompt = ResText(27497, L"\n指定基点或 [位移(D)/模式(O)] <位移>: ");
        }
      }
      keywords.load();
      prompt.load();
      OdGePoint3d base;
      int r = askBasePoint(8, keywords.text(), prompt.text(), base);
      if (r == RTCAN) {
        result = RTCAN;
        break;
      }
      if (r == RTNONE) {
        copyByDisplacement(selection);
        result = RTNORM;
        break;
      }
      if (r == RTNORM) {
        copyFromBasePoint(selection, base, mode != 0);
        result = RTNORM;
        break;
      }
      if (r == RTKWORD) {
        wchar_t word[128] = {0};
        hxedGetInput(word, 128);
        if (isWord(word, L"Displacement")) {
          copyByDisplacement(selection);
          result = RTNORM;
          break;
        }
        if (isWord(word, L"mOde")) {
          if (askCopyMode() == RTCAN) {
            result = RTCAN;
            break;
          }
          getSysVarShort(L"COPYMODE", mode);
          continue;
        }
        mode = 0;  // Multiple, for this run only
        continue;
      }
      result = RTERROR;
      break;
    }
    if (!program) endUndoBlock();
  }
  return result;
}

int CHxCopyCmd::askCopyMode() {
  short copyMode = 0;
  getSysVarShort(L"COPYMODE", copyMode);
  ResText format(27502, L"\n输入复制模式选项 [单个(S)/多个(M)] <%s>: ");
  format.load();
  std::wstring prompt = odFormatWide(format.text(), copyModeLabel(copyMode).c_str());
  hxedInitGet(0, ResKeyword(20422, L"Single Multiple _Single Multiple").load());
  wchar_t answer[133] = {0};
  int r = hxedGetKword(prompt.c_str(), answer, 133);
  if (r == RTCAN) return RTCAN;
  if (r == RTNORM) setSysVarShort(L"COPYMODE", isWord(answer, L"Single") ? 1 : 0);
  return r;
}

void CHxCopyCmd::copyByDisplacement(RxSelectSet& selection) {
  m_displacement = lastCopyDisplacement();
  OdString x = formatDefaultComponent(m_displacement.x);
  OdString y = formatDefaultComponent(m_displacement.y);
  OdString z = formatDefaultComponent(m_displacement.z);
  ResText format(27499, L"\n指定位移 <%s, %s, %s>:  ");
  format.load();
  std::wstring prompt = odFormatWide(format.text(), x.c_str(), y.c_str(), z.c_str());

  CopyDrag drag(selection);
  if (!drag.ready()) return;
  const OdGePoint3d origin = ucsOriginInWcs();
  int status = drag.run(prompt.c_str(), nullptr, origin);
  if (status == HxEdJig::kNormal) {
    OdGeVector3d displacement = drag.lastPoint() - origin;
    storeCopyDisplacement(displacement);
    copyOnce(selection, displacement);
  } else if (status == HxEdJig::kNull) {
    copyOnce(selection, m_displacement);
  }
}

void CHxCopyCmd::copyFromBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint, bool single) {
  if (!single) {
    copyMultiple(selection, basePoint);
    return;
  }
  CopyDrag drag(selection);
  if (!drag.ready()) return;
  int status = drag.run(ResText(27500, L"\n指定第二个点或<使用第一个点作为位移>: ").load(), nullptr, basePoint);
  if (status == HxEdJig::kNormal) {
    OdDbIdMappingPtr idMap = new OdDbIdMapping();
    if (copySelectionTranslated(selection, drag.lastPoint() - basePoint, *idMap)) {
      // Each copy takes its source from its own pair of the mapping: the
      // mapping also holds attributes and other owned objects, so its order
      // is not the selection's.
      for (const OdDbIdPair& pair : idMap->pairs())
        if (pair.isCloned() && pair.isOwnerXlated()) restoreCopiedHandles(pair.value(), pair.key());
    }
  } else if (status == HxEdJig::kNull) {
    OdGeVector3d displacement = basePointAsDisplacement(basePoint);
    copyOnce(selection, displacement);
    storeCopyDisplacement(displacement);
  }
}

void CHxCopyCmd::copyMultiple(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  // One preview and one jig for the whole loop: every later drag goes on
  // from where the preview stands.
  std::unique_ptr<TransformDrag<xformJig>> drag(new TransformDrag<xformJig>(selection, 0));
  if (!drag->ready()) return;
  int placed = 0;
  bool started = false;
  for (;;) {
    xformJig& jig = drag->jig(kCopyInputControls);
    if (placed == 0) {
      jig.setDispPrompt(L"%s", L"\n指定第二个点或[等距(E)/等分(I)/沿线(P)] <使用第一个点作为位移>: ");
      jig.setOptionText(ResKeyword(20420, L"mEasure dIvide Path _mEasure dIvide Path").load());
    } else {
      jig.setDispPrompt(L"%s", ResText(27501, L"\n指定第二个点或 [退出(E)/放弃(U)] <退出>: ").load());
      jig.setOptionText(ResKeyword(20421, L"Exit Undo _Exit Undo").load());
    }
    int status;
    if (!started) {
      status = jig.dragEntity(drag->preview(), basePoint);
      started = true;
    } else {
      jig.setForceUpdate(true);
      status = jig.drag();
    }
    if (placed == 0 && status >= HxEdJig::kKW1 && status <= HxEdJig::kKW3) {
      // The placement options make their own previews.
      drag.reset();
      if (status == HxEdJig::kKW1)
        copyEqualSpacing(selection, basePoint);
      else if (status == HxEdJig::kKW2)
        copyDivide(selection, basePoint);
      else
        copyAlongPath(selection, basePoint);
      return;
    }
    if (placed == 0 && status == HxEdJig::kNull) {
      OdGeVector3d displacement = basePointAsDisplacement(basePoint);
      copyOnce(selection, displacement);
      storeCopyDisplacement(displacement);
      return;
    }
    if (status == HxEdJig::kNormal) {
      markUndoStep();
      copyOnce(selection, jig.lastPoint() - basePoint);
      ++placed;
      continue;
    }
    if (placed > 0 && status == HxEdJig::kKW2) {
      undoStep();
      if (--placed == 0) hxutPrintf(L"%s", ResText(25826, L"\n命令已完全放弃。\n").load());
      continue;
    }
    return;
  }
}

void CHxCopyCmd::copyEqualSpacing(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  CopyDrag drag(selection);
  if (!drag.ready()) return;
  int status = drag.run(ResText(27500, L"\n指定第二个点或<使用第一个点作为位移>: ").load(), nullptr, basePoint);
  markUndoStep();
  OdGeVector3d step;
  if (status == HxEdJig::kNull) {
    step = basePointAsDisplacement(basePoint);
    copyOnce(selection, step);
    storeCopyDisplacement(step);
  } else if (status == HxEdJig::kNormal) {
    step = drag.lastPoint() - basePoint;
    copyOnce(selection, step);
  } else if (status == HxEdJig::kCancel) {
    return;
  }
  int count = 0;
  int r = hxedGetInt(L"\n指定需要复制的数量: ", &count);
  if (r == RTNONE || r == RTCAN || (r == RTNORM && count < 1)) {
    undoStep();
  } else if (r == RTNORM) {
    OdGeVector3d displacement = step;
    for (int k = 2; k <= count; ++k) {
      displacement += step;
      copyOnce(selection, displacement);
    }
  }
}

void CHxCopyCmd::copyDivide(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  CopyDrag drag(selection);
  if (!drag.ready()) return;
  int status = drag.run(L"\n指定最后一个点或<使用第一个点作为位移>: ", nullptr, basePoint);
  markUndoStep();
  OdGeVector3d total;
  if (status == HxEdJig::kNull) {
    total = basePointAsDisplacement(basePoint);
    copyOnce(selection, total);
    storeCopyDisplacement(total);
  } else if (status == HxEdJig::kNormal) {
    total = drag.lastPoint() - basePoint;
    copyOnce(selection, total);
  } else if (status == HxEdJig::kCancel) {
    return;
  }
  int count = 0;
  int r = hxedGetInt(L"\n指定需要复制的数量: ", &count);
  if (r == RTNONE || r == RTCAN || (r == RTNORM && count < 1)) {
    undoStep();
  } else if (r == RTNORM && count >= 2) {
    // The step exists only where there is more than the copy on the last
    // point: a count of 1 keeps that one and divides nothing.
    const OdGeVector3d step = total / double(count);
    for (int k = 1; k < count; ++k) copyOnce(selection, step * double(k));
  }
}

OdGeDoubleArray pathSpacingDistances(double length, double spacing, bool& tooMany) {
  OdGeDoubleArray out;
  tooMany = false;
  if (!(spacing > 0.0) || length < 0.0) return out;
  if (length / spacing > kMaxPathCopies) {
    tooMany = true;
    return out;
  }
  // Distances are multiples of the spacing (no accumulated sum), and one
  // that lands on the end within rounding is the end.
  const double slack = length * 1e-12;
  for (int k = 0;; ++k) {
    double d = spacing * double(k);
    if (d > length + slack) break;
    out.append(d > length ? length : d);
  }
  return out;
}

OdGeDoubleArray pathDivideDistances(double length, int count, bool closed) {
  OdGeDoubleArray out;
  if (count < 1) return out;
  out.append(0.0);
  if (count < 2) return out;
  const double step = length / double(closed ? count : count - 1);
  for (int k = 1; k < count; ++k) {
    double d = step * double(k);
    out.append(d > length ? length : d);
  }
  return out;
}

namespace {

// Copies translated from the base point to the curve's points at the
// distances.
void copyAtDistances(RxSelectSet& selection, const OdGePoint3d& basePoint, const OdDbCurve* curve,
                     const OdGeDoubleArray& distances) {
  for (double d : distances) {
    OdGePoint3d at;
    if (curve->getPointAtDist(d, at) != eOk) continue;
    copyOnce(selection, at - basePoint);
  }
}

OdDbCurvePtr openPath(const ads_name curve) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, curve) != eOk) return OdDbCurvePtr();
  OdDbObjectPtr obj;
  if (id.openObject(obj, OdDb::kForRead) != eOk) return OdDbCurvePtr();
  return OdDbCurve::cast(obj.get());
}

}  // namespace

void copyAlongPath(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  ads_name curve = {0, 0};
  for (;;) {
    ads_point pick = {0.0, 0.0, 0.0};
    if (hxedEntSel(L"\n指定沿线布置的曲线: ", curve, pick) != RTNORM) return;
    OdDbObjectId id;
    OdRxClass* cls = oddbGetObjectId(id, curve) == eOk ? id.objectClass() : nullptr;
    if (cls && cls->isDerivedFrom(OdDbCurve::desc()) && !cls->isDerivedFrom(OdDbRay::desc()) &&
        !cls->isDerivedFrom(OdDbXline::desc()))
      break;
    hxutPrintf(L"%s", L"\n您选择的实体不符合要求,请重选!");
  }
  hxedInitGet(0, ResKeyword(20423, L"mEasure dIvide _mEasure dIvide").load());
  wchar_t answer[64] = {0};
  int r = hxedGetKword(L"\n指定复制方式[等距(E)/等分(I)]<等分>: ", answer, 64);
  if (r == RTNORM && isWord(answer, L"mEasure"))
    copyAlongPathSpacing(selection, basePoint, curve);
  else if (r == RTNORM || r == RTNONE)
    copyAlongPathDivide(selection, basePoint, curve);
}

void copyAlongPathSpacing(RxSelectSet& selection, const OdGePoint3d& basePoint, const ads_name curve) {
  double spacing = 0.0;
  for (;;) {
    if (hxedGetDist(nullptr, L"\n指定相邻项目间距离: ", &spacing) != RTNORM) return;
    if (spacing > 0.0) break;
    hxutPrintf(L"%s", L"\n输入距离不可为零或负值，请重新输入!");
  }
  OdDbCurvePtr path = openPath(curve);
  if (path.isNull()) return;
  double end = 0.0, length = 0.0;
  if (path->getEndParam(end) != eOk || path->getDistAtParam(end, length) != eOk) return;
  bool tooMany = false;
  OdGeDoubleArray distances = pathSpacingDistances(length, spacing, tooMany);
  if (tooMany) {
    hxutPrintf(L"%s", L"复制数目太多，命令取消。");
    return;
  }
  copyAtDistances(selection, basePoint, path.get(), distances);
}

void copyAlongPathDivide(RxSelectSet& selection, const OdGePoint3d& basePoint, const ads_name curve) {
  int count = 0;
  if (hxedGetInt(L"\n指定需要复制的数量: ", &count) != RTNORM) return;
  OdDbCurvePtr path = openPath(curve);
  if (path.isNull()) return;
  double end = 0.0, length = 0.0;
  if (path->getEndParam(end) != eOk || path->getDistAtParam(end, length) != eOk) return;
  copyAtDistances(selection, basePoint, path.get(), pathDivideDistances(length, count, path->isClosed()));
}

void trimCopiesFromWorkingSet(const OdDbIdMapping& idMap) {
  OdDbDatabase* db = currentDatabase();
  OdApLongTransactionManager* manager = odapLongTransactionManagerPtr();
  if (!db || !manager) return;
  OdDbObjectId transId = manager->currentLongTransactionFor(db);
  if (transId.isNull()) return;
  OdDbObjectPtr obj;
  if (transId.openObject(obj, OdDb::kForWrite) != eOk) return;
  OdDbLongTransactionPtr trans = OdDbLongTransaction::cast(obj.get());
  if (!trans.isNull()) {
    for (const OdDbIdPair& pair : idMap.pairs()) {
      if (!pair.isCloned() || !pair.isOwnerXlated()) continue;
      if (!trans->workSetHas(pair.key())) trans->removeFromWorkSet(pair.value());
    }
  }
  obj->close();
}

void restoreCopiedHandles(const OdDbObjectId& clone, const OdDbObjectId& source) {
  OdDbObjectPtr src;
  if (source.openObject(src, OdDb::kForRead) != eOk) return;
  resbuf* sourceData = src->xData();
  src->close();
  if (!sourceData) return;
  OdDbObjectPtr copy;
  if (clone.openObject(copy, OdDb::kForWrite) != eOk) {
    odutRelRb(sourceData);
    return;
  }
  resbuf* cloneData = copy->xData();
  if (cloneData) {
    bool replaced = false;
    for (resbuf *a = sourceData, *b = cloneData; a && b; a = a->rbnext, b = b->rbnext) {
      if (a->restype != 1005 || b->restype != 1005) continue;
      odutUpdString(a->resval.rstring, &b->resval.rstring);
      replaced = true;
    }
    if (replaced) copy->setXData(cloneData);
    odutRelRb(cloneData);
  }
  copy->close();
  odutRelRb(sourceData);
}

namespace {
void createCopyData() { TransformDocData<sCopyData>::create(); }
void destroyCopyData() { TransformDocData<sCopyData>::destroy(); }
}  // namespace
DW_ON_START(kStartDocumentData + 1, createCopyData)
DW_ON_UNLOAD(kUnloadDocumentData + 1, destroyCopyData)
