#include "lmutadsPick.h"

#include <cmath>
#include <cwchar>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbCircle.h"
#include "GeCircArc3d.h"
#include "GeLineSeg3d.h"
#include "HxedPolyLine.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "ToolbeltTexts.h"
#include "hxed.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

namespace lmutads {

namespace {

void say(const wchar_t* text) {
  if (text && text[0]) hxutPrintf(L"\n%s", text);
}

short errnoValue() {
  short e = 0;
  getVar(L"ERRNO", e);
  return e;
}

// Whether a pick's result ends the prompting, and with what: a cancel, an
// empty answer (ERRNO 52) or a failed pick (ERRNO 7). Any other result
// asks again.
bool pickEnds(int r, int& result) {
  if (r == RTCAN) {
    result = RTCAN;
    return true;
  }
  if (r == RTERROR) {
    short err = errnoValue();
    if (err == 52) {
      result = RTNONE;
      return true;
    }
    if (err == 7) {
      result = RTERROR;
      return true;
    }
  }
  return false;
}

bool accepts(const OdArray<OdRxClass*>& classes, OdRxClass* cls) {
  for (OdRxClass* c : classes)
    if (c == cls) return true;
  return false;
}

OdDbEntity* cloneOf(const OdDbEntity* e) {
  OdDbEntityPtr c = OdDbEntity::cast(e->clone());
  return c.detach();
}

}  // namespace

OdDbEntity* ConstructObj(OdDbEntity* polyline, OdGePoint3d pick, const OdArray<OdRxClass*>& classes) {
  OdGeVector3d view;
  if (getCurViewDirection(view) != RTNORM) return nullptr;
  bool lineOk = isKindOfEntitys(OdDbLine::desc(), classes);
  bool arcOk = isKindOfEntitys(OdDbArc::desc(), classes);
  if (OdDb2dPolyline* p2 = OdDb2dPolyline::cast(polyline).get()) {
    OdGePoint3d on;
    double t = 0;
    if (p2->getClosestPointTo(pick, view, on, false) != eOk || p2->getParamAtPoint(on, t) != eOk) return nullptr;
    Hxed2dPolyLine w;
    if (w.Set(p2, nullptr) != eOk) return nullptr;
    unsigned n = w.numVerts();
    if (n < 1) return nullptr;
    OdDb::Poly2dType type = p2->polyType();
    if (type == OdDb::k2dQuadSplinePoly || type == OdDb::k2dCubicSplinePoly) {
      if (!lineOk) return nullptr;
      unsigned k = unsigned(std::max(int(t), 0)) + 1;
      OdGePoint3d a, b;
      if (w.getPointAt(k % n, a) != eOk || w.getPointAt((k + 1) % n, b) != eOk) return nullptr;
      OdDbLinePtr l = OdDbLine::createObject();
      l->setStartPoint(a);
      l->setEndPoint(b);
      l->setNormal(p2->normal());
      l->setThickness(p2->thickness());
      return l.detach();
    }
    unsigned k = unsigned(std::max(int(t), 0));
    OdDbPolyline::SegType seg;
    if (w.segType(k, seg) != eOk) return nullptr;
    if (seg == OdDbPolyline::kLine && lineOk) {
      OdGeLineSeg3d s;
      w.getLineSegAt(k, s);
      OdDbLinePtr l = OdDbLine::createObject();
      l->setStartPoint(s.startPoint());
      l->setEndPoint(s.endPoint());
      return l.detach();
    }
    if (seg == OdDbPolyline::kArc && arcOk) {
      OdGeCircArc3d a;
      w.getArcSegAt(k, a);
      OdGeVector3d n2 = p2->normal();
      double s0 = a.startAng(), s1 = a.endAng();
      OdGeVector3d normal = a.normal(), ref = a.refVec();
      if (n2.dotProduct(normal) < 0) {
        normal = n2;
        double ns = 2 * M_PI - s1, ne = 2 * M_PI - s0;
        s0 = ns;
        s1 = ne;
      }
      double o = normal.perpVector().angleTo(ref, normal);
      OdDbArcPtr arc = OdDbArc::createObject();
      arc->setCenter(a.center());
      arc->setNormal(normal);
      arc->setRadius(a.radius());
      arc->setStartAngle(s0 + o);
      arc->setEndAngle(s1 + o);
      return arc.detach();
    }
    return nullptr;
  }
  if (OdDb3dPolyline* p3 = OdDb3dPolyline::cast(polyline).get()) {
    if (!lineOk) return nullptr;
    OdGePoint3d on;
    double t = 0;
    if (p3->getClosestPointTo(pick, view, on, false) != eOk || p3->getParamAtPoint(on, t) != eOk) return nullptr;
    Hxed3dPolyLine w(p3);
    unsigned n = 0;
    if (w.getNumVerts(n) != eOk || n == 0) return nullptr;
    int k = int(t) + (p3->polyType() != OdDb::k3dSimplePoly ? 1 : 0);
    if (k < 0) k = 0;
    OdGePoint3d a, b;
    if (w.getPointAt(unsigned(k) % n, a) != eOk || w.getPointAt(unsigned(k + 1) % n, b) != eOk) return nullptr;
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    return l.detach();
  }
  return nullptr;
}

int hxGetSubEntityByGsMark(OdDbEntity* picked, OdDbEntity*& entity, int gsMarker, const OdGePoint3d& pick,
                           const OdArray<OdRxClass*>& classes) {
  if (!picked) return RTERROR;
  if (isKindOfEntitys(picked, classes)) {
    entity = cloneOf(picked);
    return RTNORM;
  }
  // The edge under the pick: a polyline's segment, a solid's edge.
  if (picked->isA() != OdDbSolid::desc() && picked->isA() != OdDbFace::desc()) {
    OdGeMatrix3d view;
    getCurViewWcs2DcsMatrix(view);
    OdDbFullSubentPathArray paths;
    if (picked->getSubentPathsAtGsMarker(OdDb::kEdgeSubentType, gsMarker, pick, view, paths) == eOk &&
        !paths.isEmpty()) {
      OdDbEntityPtr piece = picked->subentPtr(paths[0]);
      if (piece.isNull()) return RTERROR;
      if (!isKindOfEntitys(piece.get(), classes)) return RTREJ;
      entity = piece.detach();
      return RTNORM;
    }
  }
  if (picked->isKindOf(OdDb2dPolyline::desc()) || picked->isKindOf(OdDb3dPolyline::desc())) {
    if (OdDbEntity* piece = ConstructObj(picked, pick, classes)) {
      entity = piece;
      return RTNORM;
    }
  }
  return RTREJ;
}

int hxSelSubPathEntity(const RxSelectSet& set, const OdArray<OdRxClass*>& classes, OdDbObjectId& id,
                       OdDbEntity*& entity, OdGePoint3d& pick, OdGeVector3d& direction, int& gsMarker,
                       OdDbObjectIdArray* containers) {
  OdDbEntity* first = nullptr;
  if (!set.getEntityAt(0, first, OdDb::kForRead)) {
    hxutPrintf(L"%s", tbLoadText(20044).c_str());
    return RTERROR;
  }
  id = first->objectId();
  set.pickPointAt(0, pick);
  set.gsMarkAtEx(0, gsMarker);
  int r;
  OdDbObjectIdArray path;
  OdDbObjectId nested;
  OdGeMatrix3d xform;
  // A pick inside block references: the host records the innermost object
  // with the chain of references around it and their transform.
  bool inside = set.getSubEntityAt(0, nested, xform, path);
  if (inside || first->isKindOf(OdDbBlockReference::desc())) {
    first->close();
    first->release();
    if (!inside) return RTNONE;
    OdDbEntityPtr inner = OdDbEntity::cast(nested.openObject(OdDb::kForRead));
    if (inner.isNull()) return RTERROR;
    OdDbEntityPtr clone = OdDbEntity::cast(inner->clone());
    inner->close();
    if (clone.isNull() || clone->transformBy(xform) != eOk) return RTERROR;
    r = hxGetSubEntityByGsMark(clone.get(), entity, gsMarker, pick, classes);
  } else {
    r = hxGetSubEntityByGsMark(first, entity, gsMarker, pick, classes);
    first->close();
    first->release();
  }
  if (r == RTNORM) {
    const_cast<RxSelectSet&>(set).pickDirAt(0, direction);
    if (containers) {
      if (path.size() > 1) {
        for (unsigned i = 1; i < path.size(); ++i) containers->append(path[i]);
      } else {
        containers->append(id);
      }
    }
  }
  return r;
}

int hxSelSubPathEntity(const wchar_t* prompt, const OdArray<OdRxClass*>& classes, const wchar_t* rejected,
                       const wchar_t* missed, OdDbEntity*& entity, OdGePoint3d& pick, OdDbObjectId& id,
                       int& gsMarker, bool& throughViewport, double& viewportScale, OdDbFullSubentPath*,
                       bool reportRays) {
  if (entity) return RTERROR;
  short pickadd = 0;
  if (getVar(L"PICKADD", pickadd) != RTNORM) pickadd = 0;
  setVar(L"PICKADD", short(0));
  struct Restore {
    short value;
    ~Restore() { setVar(L"PICKADD", value); }
  } restore{pickadd};
  for (;;) {
    RxSelectSet ss;
    ss.SetViewportEntity(true);
    ss.setSingleOnly(true, false);
    RxSelectSet::SelSetStatus st = ss.userSelect(prompt, nullptr);
    while (st == RxSelectSet::kSelSetEmpty) {
      if (missed && missed[0]) hxutPrintf(L"\n%s", missed);
      st = ss.userSelect(prompt, nullptr);
    }
    if (st == RxSelectSet::kSelSetNullResponse) return RTNONE;
    if (st != RxSelectSet::kSelSetNormal || ss.length() > 1) return RTCAN;
    if (!ss.objectIdAt(0, id) || id.isNull()) {
      hxutPrintf(L"%s", tbLoadText(20041).c_str());
      return RTCAN;
    }
    // The object picked at the top level: the outermost reference of a
    // nested pick.
    OdDbObjectId top = id, innerId;
    OdGeMatrix3d xf;
    OdDbObjectIdArray chain;
    if (ss.getSubEntityAt(0, innerId, xf, chain) && chain.size() > 1) top = chain.last();
    bool unequal = false;
    if (isNoSameScaleBlockRef(top, unequal) != RTNORM) return RTERROR;
    if (unequal) {
      hxutPrintf(L"%s", tbLoadText(20042).c_str());
      continue;
    }
    OdGeVector3d dir;
    OdDbObjectIdArray containers;
    int r = hxSelSubPathEntity(ss, classes, id, entity, pick, dir, gsMarker, &containers);
    if (r == RTREJ) {
      OdRxClass* cls = id.objectClass();
      bool ray = cls && cls->isDerivedFrom(OdDbRay::desc());  // construction lines too
      if (!(ray && !reportRays)) say(rejected);
      continue;
    }
    if (r == RTNONE) {
      hxutPrintf(L"%s", tbLoadText(20043).c_str());
      continue;
    }
    if (r != RTNORM) {
      say(rejected);
      continue;
    }
    throughViewport = false;
    viewportScale = 1.0;
    if (isCalledLispOrArx()) {
      OdRxClass* cls = id.objectClass();
      bool L = accepts(classes, OdDbLine::desc()), A = accepts(classes, OdDbArc::desc()),
           C = accepts(classes, OdDbCircle::desc());
      bool ok = !(L || A || C) || (cls && ((L && cls->isDerivedFrom(OdDbLine::desc())) ||
                                           (A && cls->isDerivedFrom(OdDbArc::desc())) ||
                                           (C && cls->isDerivedFrom(OdDbCircle::desc()))));
      if (!ok) {
        entity->release();
        entity = nullptr;
        bool ray = cls && cls->isDerivedFrom(OdDbRay::desc());
        if (!(L && !reportRays && ray)) say(rejected);
        continue;
      }
    }
    return RTNORM;
  }
}

int pickEntitys(const wchar_t* const* prompts, const wchar_t* rejected, int count, const OdArray<OdRxClass*>& classes,
                OdDbObjectIdArray& ids, OdGePoint3dArray& points) {
  for (int i = 0; i < count; ++i) {
    hxedInitGet(1, nullptr);
    for (;;) {
      ads_name e;
      ads_point p;
      int r = hxedEntSel(prompts ? prompts[i] : L"", e, p);
      if (int end; pickEnds(r, end)) return end;
      OdDbObjectId id;
      if (r == RTNORM && oddbGetObjectId(id, e) == eOk && isKindOfEntitys(id, classes)) {
        ids.append(id);
        points.append(OdGePoint3d(p[0], p[1], p[2]));
        break;
      }
      say(rejected);
    }
  }
  return RTNORM;
}

int pickSubEntity(wchar_t* prompt, const wchar_t* rejected, const OdArray<OdRxClass*>& classes, OdDbObjectId& id,
                  OdGePoint3d& pick, OdGeMatrix3d& transform, resbuf*& containers) {
  hxedInitGet(1, nullptr);
  for (;;) {
    ads_name e;
    ads_point p;
    ads_matrix m;
    resbuf* list = nullptr;
    int r = hxedNEntSelP(prompt, e, p, 0, m, &list);
    if (int end; pickEnds(r, end)) {
      odutRelRb(list);
      return end;
    }
    OdDbObjectId picked;
    if (r == RTNORM && oddbGetObjectId(picked, e) == eOk && isKindOfEntitys(picked, classes)) {
      id = picked;
      pick.set(p[0], p[1], p[2]);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) transform(i, j) = m[i][j];
      containers = list;
      return RTNORM;
    }
    odutRelRb(list);
    say(rejected);
  }
}

int pickSubEntitys(wchar_t* const* prompts, wchar_t* rejected, int count, const OdArray<OdRxClass*>& classes,
                   OdDbObjectIdArray& ids, OdGePoint3dArray& points) {
  for (int i = 0; i < count; ++i) {
    hxedInitGet(1, nullptr);
    for (;;) {
      ads_name e;
      ads_point p;
      ads_matrix m;
      resbuf* list = nullptr;
      int r = hxedNEntSelP(prompts ? prompts[i] : L"", e, p, 0, m, &list);
      odutRelRb(list);
      if (r == RTCAN) return RTCAN;
      if (r != RTNORM) continue;
      OdDbObjectId id;
      if (oddbGetObjectId(id, e) == eOk && isKindOfEntitys(id, classes)) {
        ids.append(id);
        points.append(OdGePoint3d(p[0], p[1], p[2]));
        break;
      }
      say(rejected);
    }
  }
  return RTNORM;
}

int getAngle(const wchar_t* prompt, const wchar_t* keywords, double& angle) {
  wchar_t text[260] = {0};
  if (prompt) std::wcsncpy(text, prompt, 259);
  hxedInitGet(0, keywords);
  return hxedGetRawAngle(nullptr, text, &angle);
}

int getAngle(const wchar_t* prompt, double& angle) { return getAngle(prompt, nullptr, angle); }

int hxedGetYesOrNoString(const wchar_t* prompt, int& answer, int promptAsIs, int stopOnWrongAnswer) {
  OdString text;
  if (promptAsIs) text.format(L"%s", prompt ? prompt : L"");
  else text.format(tbLoadText(20045).c_str(), prompt ? prompt : L"", answer ? L'Y' : L'N');
  OdString keywords = tbLoadKeywords(10001, L"Yes No _ Yes No");
  for (;;) {
    hxedInitGet(128, keywords.c_str());
    wchar_t reply[132] = {0};
    int r = hxedGetKword(text.c_str(), reply);
    if (r == RTNONE) return RTNORM;
    if (r != RTNORM) return r;
    if (OdString(reply).compareNoCase(L"Yes") == 0) {
      answer = 1;
      return RTNORM;
    }
    if (OdString(reply).compareNoCase(L"No") == 0) {
      answer = 0;
      return RTNORM;
    }
    OdString wrong = tbLoadText(20046);
    if (stopOnWrongAnswer) {
      hxutPrintf(L"%s", wrong.c_str());
      hxedTerminalLsp(0);
      return RTERROR;
    }
    hxutPrintf(L"%s\n", wrong.c_str());
    hxedTerminalLsp(0);
  }
}

}  // namespace lmutads
