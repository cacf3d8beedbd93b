#include "areacmd.h"

#include <cmath>
#include <cwchar>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "EdVarHelpers.h"
#include "EntityHelpers.h"
#include "GeCurve2d.h"
#include "GeExtents3d.h"
#include "ResText.h"
#include "areahighlight.h"
#include "areajig.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxAreaCmd, L"AREACMD")

namespace {

// The quiet rule: nothing is printed when LISP or an application runs the
// command with CMDECHO 0.
bool quiet() {
  if (!lmutads::isCalledLispOrArx()) return false;
  short echo = 1;
  if (edGetVarShort(L"CMDECHO", echo) != RTNORM) echo = 1;
  return echo == 0;
}

OdString number(double value, int units) {
  wchar_t buffer[260] = {0};
  edRealToString(&value, buffer, 260, units, -1);
  return OdString(buffer);
}

// A hatch measured as the region of its loops: the area it reports and the
// length of its loops' edges.
bool hatchAreaAndPerimeter(const OdDbHatch* hatch, double& area, double& perimeter) {
  if (hatch->getArea(area) != eOk) return false;
  perimeter = 0.0;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    OdInt32 type = 0;
    OdGeCurve2dPtrArray edges;
    hatch->getLoopAt(i, type, edges);
    for (OdGeCurve2d* edge : edges) {
      perimeter += edge->length();
      delete edge;
    }
  }
  return true;
}

}  // namespace

OdResult open2dVertex(const OdDbObjectId& id, OdDb2dVertexPtr& vertex) {
  vertex = nullptr;
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr object;
    OdResult r = id.openObject(object, OdDb::kForRead);
    if (r != eOk) return r;
    vertex = OdDb2dVertex::cast(object);
    return vertex.isNull() ? eNotThatKindOfClass : eOk;
  } catch (const OdError& e) {
    vertex = nullptr;
    return e.code();
  }
}

CHxAreaCmd::CHxAreaCmd() {
  short units = 2;
  linearUnits = edGetVarShort(L"LUNITS", units) == RTNORM ? units : 2;
}

CHxAreaCmd::~CHxAreaCmd() = default;

int CHxAreaCmd::measureObject(const OdDbObjectId& id, int mode, bool temporary) {
  OdDbEntityPtr entity = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
  if (entity.isNull()) return RTERROR;
  if (temporaryIds.contains(id)) return RTNORM;

  double area = 0.0, length = 0.0;
  bool closed = true, widthWarning = false, solidVolume = false;
  OdString label;
  int status = RTNORM;
  auto asCurve = [&](const OdDbCurve* curve) {
    if (curve->getArea(area) != eOk) area = 0.0;
    area = std::fabs(area);
    double end = 0.0;
    curve->getEndParam(end);
    if (curve->getDistAtParam(end, length) != eOk) length = 0.0;
    closed = curve->isClosed();
  };
  if (entity->isKindOf(OdDbLine::desc()) || entity->isKindOf(OdDbLeader::desc()) ||
      entity->isKindOf(OdDbRay::desc()) || entity->isKindOf(OdDbXline::desc()) || entity->isKindOf(OdDbArc::desc())) {
    status = RTERROR;
  } else if (const OdDbCircle* circle = OdDbCircle::cast(entity).get()) {
    label = ResText(20174, L"圆").load();
    asCurve(circle);
  } else if (entity->isKindOf(OdDbEllipse::desc()) || entity->isKindOf(OdDbSpline::desc()) ||
             entity->isKindOf(OdDb3dPolyline::desc())) {
    asCurve(OdDbCurve::cast(entity).get());
  } else if (const OdDbPolyline* pline = OdDbPolyline::cast(entity).get()) {
    asCurve(pline);
    widthWarning = pline->hasWidth();
  } else if (const OdDb2dPolyline* heavy = OdDb2dPolyline::cast(entity).get()) {
    asCurve(heavy);
    for (OdDbObjectIteratorPtr it = heavy->vertexIterator(); !it->done(); it->step()) {
      OdDb2dVertexPtr vertex;
      if (open2dVertex(it->objectId(), vertex) != eOk) vertex = OdDb2dVertex::cast(it->entity());
      if (!vertex.isNull() && (vertex->startWidth() > 0.0 || vertex->endWidth() > 0.0)) widthWarning = true;
    }
  } else if (entity->isKindOf(OdDbCurve::desc())) {
    status = RTERROR;
  } else if (const OdDbRegion* region = OdDbRegion::cast(entity).get()) {
    if (region->getArea(area) != eOk || region->getPerimeter(length) != eOk) status = RTERROR;
  } else if (const OdDbHatch* hatch = OdDbHatch::cast(entity).get()) {
    if (!hatchAreaAndPerimeter(hatch, area, length)) status = RTERROR;
  } else if (const OdDb3dSolid* solid = OdDb3dSolid::cast(entity).get()) {
    if (volumeMode) {
      double volume = 0.0, moments[3], products[3], principal[3], radii[3];
      OdGePoint3d centroid;
      OdGeVector3d axes[3];
      OdGeExtents3d extents;
      if (solid->getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) != eOk)
        status = RTERROR;
      area = volume;
      solidVolume = true;
    } else {
      if (solid->getArea(area) != eOk) status = RTERROR;
      length = 0.0;
    }
  } else {
    status = RTERROR;
  }
  entity = nullptr;

  auto record = [&]() {
    if (temporary) {
      temporaryIds.append(id);
      return;
    }
    if (selectedIds.contains(id)) return;
    ads_name name = {0, 0};
    if (oddbGetAdsName(name, id) == eOk) hxedRedraw(name, 3);
    selectedIds.append(id);
  };
  if (status != RTNORM) {
    record();
    return status;
  }

  double value = area;
  if (volumeMode && !solidVolume) {
    if (mode == 3) {
      value = lastVolume;
    } else {
      resbuf last;
      last.rbnext = nullptr;
      ads_point from = {0, 0, 0};
      if (hxedGetVar(L"LASTPOINT", &last) == RTNORM && last.restype == RT3DPOINT)
        for (int i = 0; i < 3; ++i) from[i] = last.resval.rpoint[i];
      hxedInitGet(1, nullptr);
      double height = 0.0;
      const int r = hxedGetDist(from, ResText(52582, L"\n指定高度：").load(), &height);
      if (r != RTNORM) {
        record();
        return r;
      }
      value = std::fabs(height) * area;
      lastVolume = value;
    }
  }
  switch (mode) {
    case 1: total += value; break;
    case 2: total -= value; break;
    case 3: break;
    default: total = value; break;
  }
  if (!volumeMode) {
    // Both are read-only for the user; the command writes them.
    resbuf rb{};
    rb.restype = RTREAL;
    rb.rbnext = nullptr;
    rb.resval.rreal = length;
    hxedSetVarEx(L"PERIMETER", &rb, true);
    rb.resval.rreal = total;
    hxedSetVarEx(L"AREA", &rb, true);
  }

  if (!quiet()) {
    const bool imperial = linearUnits == 3 || linearUnits == 4;
    const int areaUnits = imperial ? 2 : -1;
    if (volumeMode) {
      const OdString v = number(value, areaUnits);
      if (imperial) hxedPromptF(ResText(52580, L"\n体积 = %s 立方英寸").load(), v.c_str());
      else hxedPromptF(ResText(52581, L"\n体积 = %s").load(), v.c_str());
    } else {
      const OdString a = number(value, areaUnits), l = number(length, -1);
      if (imperial) {
        const OdString feet = number(value / 144.0, areaUnits);
        if (closed)
          hxedPromptF(ResText(20166, L"\n面积 = %s 平方英寸 (%s 平方英尺)，%s周长 = %s").load(), a.c_str(), feet.c_str(),
                      label.c_str(), l.c_str());
        else
          hxedPromptF(ResText(20177, L"\n面积 = %s 平方英寸 (%s 平方英尺)，%s长度 = %s").load(), a.c_str(), feet.c_str(),
                      label.c_str(), l.c_str());
      } else {
        if (closed)
          hxedPromptF(ResText(20164, L"\n面积 = %s，%s周长 = %s").load(), a.c_str(), label.c_str(), l.c_str());
        else
          hxedPromptF(ResText(20176, L"\n面积 = %s，%s长度 = %s").load(), a.c_str(), label.c_str(), l.c_str());
      }
    }
    if (mode >= 1 && mode <= 3) printTotal(false);
  }
  if (widthWarning) hxedPromptF(L"%s", ResText(20175, L"\n面积计算中忽略多段线的宽度。").load());
  record();
  return RTNORM;
}

void CHxAreaCmd::printTotal(bool totalLine) {
  const bool imperial = linearUnits == 3 || linearUnits == 4;
  const int units = imperial ? 2 : -1;
  const OdString t = number(total, units);
  if (volumeMode) {
    if (imperial) hxedPromptF(ResText(52578, L"\n总体积 = %s 立方英寸").load(), t.c_str());
    else if (totalLine) hxedPromptF(L"\n总体积 = %s ", t.c_str());
    else hxedPromptF(ResText(52579, L"\n总体积 = %s").load(), t.c_str());
  } else if (imperial) {
    const OdString feet = number(total / 144.0, units);
    hxedPromptF(ResText(20167, L"\n总面积 = %s 平方英寸 (%s 平方英尺)").load(), t.c_str(), feet.c_str());
  } else {
    hxedPromptF(ResText(20165, L"\n总面积 = %s").load(), t.c_str());
  }
}

int CHxAreaCmd::selectObjects(int mode) {
  // Copied at once: a loaded text lives only as long as its ResText.
  const OdString promptText = mode == 1   ? OdString(ResText(20162, L"\n (“加”模式) 选择对象: ").load())
                              : mode == 2 ? OdString(ResText(20163, L"\n (“减”模式) 选择对象: ").load())
                                          : OdString(ResText(20161, L"\n选择对象: ").load());
  OdDbObjectId lastPicked;
  for (;;) {
    hxedInitGet(0, nullptr);
    ads_name name = {0, 0};
    ads_point at = {0, 0, 0};
    int r = hxedEntSel(promptText.c_str(), name, at);
    if (r == RTNORM) setSysVarPoint3d(L"LASTPOINT", OdGePoint3d(at[0], at[1], at[2]));
    if (r == RTERROR) {
      short err = 0;
      if (edGetVarShort(L"ERRNO", err) != RTNORM) return RTERROR;
      if (err != 52) continue;
      if (!lastPicked.isNull()) measureObject(lastPicked, 3, false);
      return RTNONE;
    }
    if (r != RTNORM) return r;
    OdDbObjectId id;
    if (oddbGetObjectId(id, name) != eOk) continue;
    lastPicked = id;
    r = measureObject(id, mode, false);
    if (r == RTNORM) {
      if (mode == 0) return RTNORM;
      added = true;
      addAreaHighlight(id, mode, temporaryIds);
      continue;
    }
    if (r == RTCAN) return RTCAN;
    hxedPromptF(L"%s", ResText(20168, L"\n选定的对象没有面积").load());
    hxedRedraw(name, 4);
  }
}

int CHxAreaCmd::execute() {
  int wasLocked = 0;
  edUnlockCurrentLayer(wasLocked);
  OdString prompts[3];
  if (volumeMode) {
    prompts[0] = ResText(52575, L"\n指定第一个角点或[对象(O)/增加体积(A)/减去体积(S)/退出(X)] <对象(O)>:").load();
    prompts[1] = ResText(52576, L"\n指定第一个角点或[对象(O)/减去体积(S)/退出(X)]:").load();
    prompts[2] = ResText(52577, L"\n指定第一个角点或[对象(O)/增加体积(A)/退出(X)]:").load();
  } else if (exitOption) {
    prompts[0] = ResText(52588, L"\n指定第一个角点或 [对象(O)/增加面积(A)/减少面积(S)/退出(X)] <对象(O)>: ").load();
    prompts[1] = ResText(52589, L"\n指定第一个角点或 [对象(O)/减少面积(S)/退出(X)]: ").load();
    prompts[2] = ResText(52590, L"\n指定第一个角点或 [对象(O)/增加面积(A)/退出(X)]: ").load();
  } else {
    prompts[0] = ResText(20158, L"\n指定第一个角点或 [对象(O)/增加面积(A)/减少面积(S)] <对象(O)>: ").load();
    prompts[1] = ResText(20159, L"\n指定第一个角点或 [对象(O)/减少面积(S)]: ").load();
    prompts[2] = ResText(20160, L"\n指定第一个角点或 [对象(O)/增加面积(A)]: ").load();
  }
  int state = 0;
  int result = RTNORM;
  for (;;) {
    hxedInitGet(0, ResKeyword(20140, L"Entity Add Subtract Object eXit _Entity Add Subtract Object eXit").load());
    ads_point first = {0, 0, 0};
    result = hxedGetPoint(nullptr, prompts[state].c_str(), first);
    if (result == RTKWORD) {
      wchar_t word[261] = {0};
      hxedGetInput(word, 260);
      const OdString w(word);
      if (w.iCompare(L"Entity") == 0 || w.iCompare(L"Object") == 0) {
        result = selectObjects(state);
        if (result == RTNONE && state != 0) continue;
        break;
      }
      if (w.iCompare(L"Add") == 0) {
        state = 1;
        continue;
      }
      if (w.iCompare(L"Subtract") == 0) {
        state = 2;
        continue;
      }
      if (w.iCompare(L"eXit") == 0) break;
      hxedPrompt(ResText(20173, L"\n点无效。").load());
      continue;
    }
    if (result == RTNONE) {
      if (state == 0) result = selectObjects(0);
      else if (added && !quiet()) printTotal(true);
      break;
    }
    if (result != RTNORM) break;
    const OdGePoint3d preset(first[0], first[1], first[2]);
    CString modeText;
    if (state == 1) modeText = ResText(20178, L" (“加”模式)").load();
    else if (state == 2) modeText = ResText(20179, L" (“减”模式)").load();
    CHxAreaPLineJig jig(modeText, &preset);
    result = jig.inputPolyline();
    if (result != RTNORM) break;
    const OdDbObjectId boundary = jig.boundaryId();
    result = measureObject(boundary, state, true);
    if (state == 0 || result == RTCAN) break;
    added = true;
    addAreaHighlight(boundary, state, temporaryIds);
  }
  for (const OdDbObjectId& id : selectedIds) {
    ads_name name = {0, 0};
    if (oddbGetAdsName(name, id) == eOk) hxedRedraw(name, 4);
  }
  for (const OdDbObjectId& id : temporaryIds) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull()) o->erase();
  }
  edRelockCurrentLayer(wasLocked);
  return result;
}
