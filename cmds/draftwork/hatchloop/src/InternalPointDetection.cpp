// The closed boundary around a picked internal point: the boundary objects
// (everything visible, or the user's boundary set), the lazy evaluation of
// the geometric builder, the classification of the point under the three
// detection modes, loops found twice, text boxes, the entities that show the
// new loops, and the undo record of the pick.
#include "HatchLoopBuilder.h"

#include <algorithm>
#include <cmath>

#include "BoundLoop.h"
#include "RxClass.h"
#include "DbBlockReference.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbMText.h"
#include "GeCurveCurveInt2d.h"
#include "GeHatchBuilder.h"
#include "GeRay2d.h"
#include "HatchLoopGeometry.h"
#include "HxEdJig.h"
#include "HxAdApplication.h"
#include "HxMessageDlg.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

const int kObjectLimit = 10000;

// A reference whose block is clipped (its extension dictionary holds a
// spatial filter).
bool isClippedReference(const OdDbObjectId& id) {
  OdDbBlockReferencePtr ref = OdDbBlockReference::cast(id.openObject(OdDb::kForRead));
  if (ref.isNull()) return false;
  OdDbDictionaryPtr ext = OdDbDictionary::cast(ref->extensionDictionary().openObject(OdDb::kForRead));
  if (ext.isNull()) return false;
  OdDbDictionaryPtr filter = OdDbDictionary::cast(ext->getAt(L"ACAD_FILTER", OdDb::kForRead));
  return !filter.isNull() && filter->has(L"SPATIAL");
}

bool confirmObjectCount(int count) {
  CHxMessageDlg dlg;
  dlg.setIconKind(CHxMessageDlg::kWarning);
  dlg.setShowIcon(true);
  dlg.setTitle(ResText(57095, L"Hatch Object Limit Exceeded").load());
  wchar_t line[1024];
  swprintf(line, 1024, ResText(57096, L"More than %d hatch boundary objects are selected.").load(), count);
  dlg.addMessage(line, true);
  dlg.addMessage(ResText(57097, L"Creating this hatch object can be time consuming.").load(), true);
  dlg.addMessage(ResText(57098, L"Do you want to proceed?").load(), true);
  dlg.setOkText(ResText(20002, L"OK").load());
  dlg.setCancelText(ResText(20003, L"Cancel").load());
  return dlg.DoModal() == IDOK;
}

bool realsEqual(double a, double b) {
  double d = a - b;
  if (std::fabs(d) <= 1e-10) return true;
  double m = std::max(std::fabs(a), std::fabs(b));
  return m > 0 && std::fabs(d / m) <= 1e-10;
}

}  // namespace

double distanceToLoop(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves) {
  double best = 1.7e308;
  for (const OdGeCurve2d* c : curves) {
    if (!c) continue;
    double d = point.distanceTo(c->closestPointTo(point));
    if (d < best) best = d;
  }
  return best;
}

double rayDistanceToLoop(const OdGeCurve2dPtrArray& curves, double rayAngle, const OdGePoint2d& point) {
  OdGeVector2d dir = OdGeVector2d::kXAxis;
  dir.rotateBy(rayAngle);
  OdGeRay2d ray(point, dir);
  double best = 1.7e308;
  for (const OdGeCurve2d* c : curves) {
    if (!c) continue;
    OdGeCurveCurveInt2d inter(ray, *c);
    for (int i = 0; i < inter.numIntPoints(); ++i) {
      double d = point.distanceTo(inter.intPoint(i));
      if (d < best) best = d;
    }
  }
  return best;
}

bool CHxHatchLoopBuilder::setBoundarySet(const OdDbObjectIdArray& ids) {
  if (ids.isEmpty()) {
    m_restrictToSelection = false;
    return true;
  }
  m_selection = ids;
  m_restrictToSelection = true;
  CHxBoundLoopBuilder::createHatchBuilder(true);
  m_needsEvaluation = true;
  if (!m_analysingPrompted) {
    hxedPrompt(ResText(20852, L"\n正在分析所选数据...").load());
    m_analysingPrompted = true;
  }
  OdGeVector3d normal;
  ucsNormalVector(normal);
  addObjectsById(ids, normal);
  return true;
}

bool CHxHatchLoopBuilder::addObjectsById(const OdDbObjectIdArray& ids, const OdGeVector3d& normal) {
  m_needsEvaluation = true;
  OdDbObjectIdArray kept;
  for (const OdDbObjectId& id : ids)
    if (!findLoopByBoundaryEntity(id)) kept.append(id);
  CHxBoundLoopBuilder::createHatchBuilder(true);
  setPlaneNormal(normal);
  m_curveCount = 0;
  bool r = addEntities(kept, true);
  m_curveCount = int(kept.size());
  return r;
}

bool CHxHatchLoopBuilder::addSelectedObjects(const OdArray<RxSelectObjInfo>& infos, const OdGeVector3d& normal) {
  m_needsEvaluation = true;
  OdArray<NestedEntityPath> kept;
  for (const RxSelectObjInfo& info : infos) {
    if (info.path.isEmpty()) continue;
    if (findLoopByBoundaryEntity(info.path[info.path.size() - 1])) continue;
    NestedEntityPath p;
    p.path = info.path;
    p.transform = info.xform;
    kept.append(p);
  }
  CHxBoundLoopBuilder::createHatchBuilder(true);
  setPlaneNormal(normal);
  m_curveCount = 0;
  bool r = addEntityPaths(kept);
  m_curveCount = int(kept.size());
  return r;
}

void CHxHatchLoopBuilder::collectVisibleObjects(OdArray<RxSelectObjInfo>& infos) {
  RxSelectSet ss;
  ss.screenSelect(nullptr, true, false);
  OdArray<RxSelectObjInfo> all;
  ss.AsInfoArray(all);
  for (const RxSelectObjInfo& info : all)
    if (!info.path.isEmpty() && !findLoopByBoundaryEntity(info.path[info.path.size() - 1])) infos.append(info);
}

bool CHxHatchLoopBuilder::viewChanged() {
  double size = 0.0, gap = 0.0;
  OdGePoint3d centre;
  lmutads::getVar(L"VIEWSIZE", size, true);
  lmutads::getVar(L"VIEWCTR", centre, true);
  lmutads::getVar(L"HPGAPTOL", gap, true);
  if (centre.isEqualTo(m_cachedViewCenter) && realsEqual(size, m_cachedViewSize) &&
      realsEqual(gap, m_cachedGapTolerance))
    return false;
  m_cachedViewCenter = centre;
  m_cachedViewSize = size;
  m_cachedGapTolerance = gap;
  return true;
}

int CHxHatchLoopBuilder::pickBoundaryAtPoint(const OdGeVector3d& normal, OdDbObjectIdArray& ids, bool verbose,
                                             OdGePoint3d point) {
  resbuf* filter = odutBuildList(-4, L"<OR", RTDXF0, L"POLYLINE", RTDXF0, L"LWPOLYLINE", RTDXF0, L"LINE", RTDXF0,
                                 L"ARC", RTDXF0, L"INSERT", RTDXF0, L"CIRCLE", RTDXF0, L"ELLIPSE", RTDXF0, L"SPLINE",
                                 -4, L"OR>", 0);
  short pickbox = 3;
  lmutads::getVar(L"PICKBOX", pickbox, true);
  lmutads::setVar(L"PICKBOX", short(1), true);
  double wcs[3] = {point.x, point.y, point.z}, ucs[3] = {point.x, point.y, point.z};
  hxdbWcs2Ucs(wcs, ucs, false);
  ads_name ss = {0, 0};
  int r = hxedSSGet(L":E:N", ucs, nullptr, filter, ss);
  lmutads::setVar(L"PICKBOX", pickbox, true);
  odutRelRb(filter);
  if (r == RTNORM) {
    OdDbObjectIdArray hit;
    hxedGetCurrentSelectionSet(hit);
    hxedSSFree(ss);
    if (selectionHasBoundaryObjects()) return !hit.isEmpty() && isInSelection(hit[0]) ? kPickOnObject : kPickNoBoundary;
    return kPickOnObject;
  }
  if (!selectionHasBoundaryObjects() && (viewChanged() || m_needsEvaluation)) {
    hxedPromptF(L"%s", ResText(20894, L"正在选择所有对象...").load());
    hxedPrompt(ResText(20850, L"\n正在选择所有可见对象...").load());
    OdArray<RxSelectObjInfo> kept;
    {
      RxSelectSet all;
      all.screenSelect(nullptr, true, false);
      OdArray<RxSelectObjInfo> infos;
      all.AsInfoArray(infos);
      for (const RxSelectObjInfo& info : infos) {
        if (info.path.isEmpty()) continue;
        const OdDbObjectId& outer = info.path[info.path.size() - 1];
        const OdRxClass* c = outer.objectClass();
        if (c && c->isDerivedFrom(OdDbBlockReference::desc()) && isClippedReference(outer)) continue;
        if (c && (c->isDerivedFrom(OdDbMText::desc()) || c->isDerivedFrom(OdDbDimension::desc()))) continue;
        kept.append(info);
      }
    }
    if (kept.isEmpty()) {
      hxedPrompt(ResText(20851, L"\n屏幕上找不到任何对象。").load());
      return kPickNothingVisible;
    }
    if (verbose && int(kept.size()) > kObjectLimit && !confirmObjectCount(kObjectLimit)) return kPickCancelled;
    if (!addSelectedObjects(kept, normal)) return kPickCancelled;
  }
  if (!m_analysingPrompted) {
    hxedPrompt(ResText(20852, L"\n正在分析所选数据...").load());
    m_analysingPrompted = true;
  }
  return detectLoopsAtPoint(normal, ids, false, verbose, point, getCurrentUcsWithElevation());
}

int CHxHatchLoopBuilder::pickBoundaryAtPointQuiet(OdGePoint3d point, const OdGeVector3d& normal,
                                                  OdDbObjectIdArray& ids) {
  return pickBoundaryAtPoint(normal, ids, false, point);
}

int CHxHatchLoopBuilder::detectLoopsAtPoint(const OdGeVector3d& normal, OdDbObjectIdArray& ids,
                                            bool skipEnclosingLoop, bool verbose, const OdGePoint3d& point,
                                            double elevation) {
  if (m_needsEvaluation) {
    m_listener = m_pickListener;
    int r = evaluate(true);
    if (r == RTCAN) return kPickCancelled;
    m_needsEvaluation = false;
    if (r == RTERROR) {
      hxedPrompt(ResText(20896, L"\n计算错误.").load());
      return kPickEvaluationFailed;
    }
  }
  double w[3] = {point.x, point.y, point.z}, e[3] = {point.x, point.y, point.z};
  double n[3] = {normal.x, normal.y, normal.z};
  hxdbWcs2Ecs(w, e, n, false);
  OdGePoint2d pick(e[0], e[1]);
  if (!m_geBuilder) return kPickEvaluationFailed;
  OdArray<OdGeCurve2dPtrArray> loops;
  OdArray<OdVoidPtrArray> tags;
  OdIntArray types;
  int face = m_geBuilder->getLoops(pick, loops, tags, types, 0);
  auto dropAll = [&]() {
    for (OdGeCurve2dPtrArray& l : loops) deleteCurves(l);
  };
  if (face == 2) {
    dropAll();
    if (verbose) hxedPrompt(ResText(20897, L"\n点在对象上。").load());
    return kPickOnObject;
  }
  if (face == 1) {
    dropAll();
    if (m_detectionMode == 1) {
      if (!verbose) return kPickNoBoundary;
      hxedPrompt(ResText(20898, L"\n点在边界之外。").load());
      return kPickOutside;
    }
    if (m_detectionMode == 2) {
      if (verbose) {
        hxedPrompt(ResText(20898, L"\n点在边界之外。").load());
        hxedPrompt(ResText(20899, L"\n边界不闭合。").load());
      }
      return kPickNoBoundary;
    }
    if (verbose) hxedPrompt(ResText(43106, L"\n未找到有效的图案填充边界。").load());
    return kPickNoBoundary;
  }
  if (face == 3) {
    dropAll();
    if (verbose) hxedPrompt(ResText(20901, L"\n未知错误。\n").load());
    return kPickDetectionFailed;
  }
  if (types.size() != loops.size()) {
    if (verbose)
      hxedPromptF(ResText(20902, L"\n错误：边界类型数 %d ， 边界数 %d 。\n").load(), int(types.size()),
                  int(loops.size()));
    dropAll();
    return kPickDetectionFailed;
  }
  // The reference loop.
  unsigned ref = 0;
  double refDistance = 1.7e308;
  if (m_detectionMode == 0) {
    hxedPrompt(ResText(208700, L"\n正在分析内部孤岛...").load());
    int best = 1 << 30;
    for (unsigned i = 0; i < types.size(); ++i)
      if (types[i] < 2 && types[i] < best) {
        best = types[i];
        ref = i;
      }
  } else {
    for (unsigned i = 0; i < loops.size(); ++i) {
      double d = m_detectionMode == 1 ? distanceToLoop(pick, loops[i]) : rayDistanceToLoop(loops[i], m_rayAngle, pick);
      if (d < refDistance) {
        refDistance = d;
        ref = i;
      }
    }
  }
  bool nothingNew = true;
  std::vector<CHxBoundLoop*> fresh;
  std::vector<CHxBoundLoop*> known(m_loops.begin(), m_loops.end());
  for (unsigned i = 0; i < loops.size(); ++i) {
    if (skipEnclosingLoop && types[i] == 0) {
      if (m_detectionMode == 0) {
        std::vector<CHxBoundLoop*> boxes;
        addTextBoxLoops(nullptr, normal, boxes);
        for (CHxBoundLoop* b : boxes) {
          b->m_loopType += 8;
          fresh.push_back(b);
        }
        nothingNew = fresh.empty();
      }
      deleteCurves(loops[i]);
      continue;
    }
    if (m_detectionMode != 0) {
      if (i != ref) {
        deleteCurves(loops[i]);
        continue;
      }
      OdGeHatchBuilder probe;
      if (probe.pointOnFace(pick, loops[i]) != 0) {
        for (unsigned k = i; k < loops.size(); ++k) deleteCurves(loops[k]);
        if (verbose) {
          if (refDistance < 1.69e308)
            hxutPrintf(L"%s", ResText(20898, L"\n点在边界之外。").load());
          else
            hxutPrintf(L"%s", ResText(20899, L"\n边界不闭合。").load());
        }
        return kPickOutside;
      }
    }
    OdInt32 flags = loopTypeFlags(types[i]);
    auto* codes = new OdIntArray;
    if (!curveTypeCodes(loops[i], *codes)) {
      delete codes;
      deleteCurves(loops[i]);
      continue;
    }
    auto* edges = new OdGeCurve2dPtrArray(loops[i]);
    loops[i].clear();
    CHxBoundLoop* loop = new CHxBoundLoop(flags + 4, edges, codes);
    std::vector<size_t> matches;
    findEqualLoops(known, loop, matches);
    bool add = true;
    if (matches.size() == 1) {
      CHxBoundLoop* F = known[matches[0]];
      if (F->m_loopType == loop->m_loopType) {
        add = false;
      } else if (flags == 1) {
        if (F->m_loopType == 20) {
          F->m_loopType = 4;
          loop->m_loopType = 20;
        } else {
          loop->m_loopType = 4;
        }
      } else if (flags == 0) {
        if (F->m_loopType == 5) {
          F->m_loopType = 4;
        } else {
          F->m_loopType = 4;
          nothingNew = false;
          add = false;
        }
      } else {
        if (F->m_loopType == 5) {
          F->m_loopType = 4;
          nothingNew = false;
        } else {
          nothingNew = false;
          add = false;
        }
      }
    } else if (matches.size() >= 2) {
      if (flags == 0) {
        known[matches[0]]->m_loopType = 4;
        known[matches[1]]->m_loopType = 4;
      }
      add = false;
    }
    if (!add) {
      delete loop;
    } else {
      nothingNew = false;
      if (i < tags.size()) distinctIds(tags[i], loop->m_assocIds);
      loop->m_seedPoint = pick;
      OdDbObjectIdArray shown = loopBoundaryEntities(loop, normal, false, elevation);
      attachLoopEntities(loop, shown);
      highlightIds(shown);
      ids.append(shown);
      fresh.push_back(loop);
    }
    if (m_detectionMode == 0 && i == ref && add) {
      std::vector<CHxBoundLoop*> boxes;
      addTextBoxLoops(loop, normal, boxes);
      for (CHxBoundLoop* b : boxes) {
        b->m_loopType += 8;
        fresh.push_back(b);
      }
    }
  }
  if (!fresh.empty()) {
    ILoopRecord* r = new CDerivedLoopRecord(1, this, fresh);
    r->apply();
    m_addRecords.push_back(r);
  } else {
    m_addRecords.push_back(new CNoneLoopRecord(0, 1, nullptr));
  }
  if (nothingNew) {
    if (verbose) hxedPrompt(ResText(20903, L"\n边界与现有边界重复。").load());
    return kPickDuplicate;
  }
  return kPickFound;
}

void CHxHatchLoopBuilder::addTextBoxLoops(CHxBoundLoop* container, const OdGeVector3d& normal,
                                          std::vector<CHxBoundLoop*>& out) {
  OdGeExtents2d box;
  if (container) {
    if (!container->m_edges || container->m_edges->isEmpty()) return;
    if (!curvesBounds(*container->m_edges, box)) return;
  }
  std::vector<CHxBoundLoop*> known(m_loops.begin(), m_loops.end());
  for (size_t k = m_deferredEntities.size(); k-- > 0;) {
    BLDeferredEntity* d = m_deferredEntities[k];
    if (container && !outlineMeetsLoop(d, normal, box, *container->m_edges, m_textOutlineFlag)) continue;
    OdDbEntityPtr copy = OdDbEntity::cast(d->entity->clone());
    if (copy.isNull()) continue;
    auto* source = new BLDeferredEntity(d->tag, copy.detach());
    CHxBoundLoop* loop = new CHxBoundLoop(8, source);
    loop->m_assocIds.append(d->sourceId());
    bool dup = false;
    for (CHxBoundLoop* l : known)
      if (l->m_active && l->isSameAs(loop)) dup = true;
    if (dup) {
      delete loop;
      continue;
    }
    OdDbEntityPtr shown = OdDbEntity::cast(source->entity->clone());
    if (shown.isNull()) {
      delete loop;
      continue;
    }
    OdDbObjectIdArray ids;
    if (m_textOutlineFlag && shown->isKindOf(OdDbMText::desc())) {
      OdGeCurve2dPtrArray curves;
      source->outlineCurves(normal, m_textOutlineFlag, curves);
      OdArray<OdDbEntity*> entities;
      curvesToEntities(curves, entities, getCurrentUcsWithElevation(), normal, false, true, OdGeContext::gTol);
      for (OdDbEntity* e : entities) ids.append(postEntity(e));
      deleteCurves(curves);
    }
    ids.append(postEntity(shown.detach()));
    attachLoopEntities(loop, ids);
    highlightIds(ids);
    out.push_back(loop);
  }
}

OdDbObjectIdArray CHxHatchLoopBuilder::loopBoundaryEntities(CHxBoundLoop* loop, const OdGeVector3d& normal,
                                                            bool asPolyline, double elevation) {
  OdDbObjectIdArray ids;
  if (!loop) return ids;
  OdArray<OdDbEntity*> entities;
  loop->makeBoundaryEntities(normal, asPolyline, entities, elevation);
  for (OdDbEntity* e : entities) ids.append(postEntity(e));
  return ids;
}

void CHxHatchLoopBuilder::attachLoopEntities(CHxBoundLoop* loop, const OdDbObjectIdArray& ids) {
  if (!loop) return;
  for (const OdDbObjectId& id : ids) {
    OdDbObject* o = openForWrite(id);
    if (o) {
      if (OdDbEntity* e = OdDbEntity::cast(o).get()) e->setColorIndex(0, true);
      closeObject(o);
    }
    if (!loop->m_boundaryEntityIds.contains(id)) loop->m_boundaryEntityIds.append(id);
  }
  m_loops.push_back(loop);
}

int CHxHatchLoopBuilder::acquireInternalPoint(SettingsCall* previewSettings, const wchar_t* prompt,
                                              const wchar_t* keywords, bool rawKeywords, OdGePoint3d& point) {
  int status;
  OdGePoint3d picked;
  // The preview of the hatch a pick would make is not offered yet: the
  // point is read as it stands whatever the hatch-preview setting says.
  (void)previewSettings;
  {
    class PointJig : public HxEdJig {
     public:
      OdGePoint3d m_point;
      DragStatus sampler() override { return acquirePoint(m_point); }
      bool update() override { return true; }
    } jig;
    jig.setUserInputControls(514);
    jig.setDispPrompt(L"%s", prompt ? prompt : L"");
    if (keywords && *keywords) jig.setKeywordList(keywords);
    status = jig.drag();
    picked = jig.m_point;
  }
  if (status == HxEdJig::kCancel) return RTCAN;
  if (status == HxEdJig::kNull) return RTNONE;
  if (status == HxEdJig::kNormal) {
    point = picked;
    return RTNORM;
  }
  if (status > 0) return rawKeywords ? status : RTKWORD;
  return status;
}
