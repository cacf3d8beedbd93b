// ARRAYPOLAR and the polar flow: the centre (with an optional base point
// and axis), then items, angle between, fill angle, rows, levels and
// whether items turn.
#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "ArrayCmd.h"
#include "CommandTable.h"
#include "DbAssocArrayActionBody.h"
#include "DbEntity.h"
#include "GeLine3d.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHxArrayPolarCmd, L"ARRAYPOLARCMD")

namespace {

const double kPi = 3.14159265358979323846;
const double kTwoPi = 2 * kPi;

void formatInto(wchar_t* out, size_t size, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  OdString text;
  text.formatV(format, args);
  va_end(args);
  std::wcsncpy(out, text.c_str(), size - 1);
  out[size - 1] = 0;
}

bool sameText(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

OdGePoint3d convert(const OdGePoint3d& p, bool toWorld) {
  double in[3] = {p.x, p.y, p.z}, out[3];
  if (toWorld) hxdbUcs2Wcs(in, out, false);
  else hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdString angleText(double radians) {
  wchar_t buffer[260] = {0};
  hxdbRawAngToS(radians, -1, -1, buffer, 260);
  return OdString(buffer);
}

double intoTurn(double a) { return a - kTwoPi * std::floor(a / kTwoPi); }

}  // namespace

int CHxArrayPolarCmd::execute() { return runArrayEntry(&CHxNewArrayCmd::createPolar, 2); }

int sourceExtents(const OdDbObjectIdArray& ids, OdGeExtents3d& extents) {
  if (ids.isEmpty()) return RTNONE;
  int status = RTERROR;
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject());
    OdGeExtents3d one;
    if (!e.isNull() && e->getGeomExtents(one) == eOk) {
      extents.addExt(one);
      status = RTNORM;
    }
  }
  return status;
}

int readPolarParameters(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject());
  if (body.isNull()) return RTERROR;
  OdDbVertexRef base;
  body->getSourceBasePoint(base);
  r.basePoint = base.point();
  OdDbAssocArrayPolarParametersPtr p = OdDbAssocArrayPolarParameters::cast(body->parameters());
  if (p.isNull()) return RTERROR;
  r.rowCount = p->rowCount();
  r.rowSpacing = p->rowSpacing();
  r.rowElevation = p->rowElevation();
  r.levelCount = p->levelCount();
  r.levelSpacing = p->levelSpacing();
  r.itemCount = p->itemCount();
  r.itemSpacing = p->angleBetweenItems() * kPi / 180;
  r.rotateItems = p->rotateItems();
  r.direction = p->direction() == OdDbAssocArrayPolarParameters::kCounterClockwise;
  r.fillAngle = p->fillAngle() * kPi / 180;
  return RTNORM;
}

int writePolarParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& r) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject(OdDb::kForWrite));
  if (body.isNull()) return RTERROR;
  OdDbAssocArrayPolarParametersPtr p = OdDbAssocArrayPolarParameters::cast(body->parameters());
  if (p.isNull()) return RTERROR;
  p->setRowCount(r.rowCount);
  p->setRowSpacing(r.rowSpacing);
  p->setRowElevation(r.rowElevation);
  p->setLevelCount(r.levelCount);
  p->setLevelSpacing(r.levelSpacing);
  p->setItemCount(r.itemCount);
  p->setAngleBetweenItems(r.itemSpacing * 180 / kPi);
  p->setFillAngle(r.fillAngle * 180 / kPi);
  p->setRotateItems(r.rotateItems);
  p->setDirection(r.direction ? OdDbAssocArrayPolarParameters::kCounterClockwise
                              : OdDbAssocArrayPolarParameters::kClockwise);
  return commitArrayChange(body.get());
}

int CHxNewArrayCmd::promptPolarItems(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  int count = r.itemCount;
  for (;;) {
    wchar_t prompt[256];
    formatInto(prompt, 256, ResText(52936, L"\nEnter number of items in array or [Expression] <%d>: ").load(),
               int(r.itemCount));
    hxedInitGet(6, ResKeyword(20986, L"Expression _Expression").load());
    int status = hxedGetInt(prompt, &count);
    if (status == RTKWORD) {
      OdInt32 v = r.itemCount;
      status = inputIntegerExpression(v);
      count = v;
    }
    if (status != RTNORM) return status;
    if (checkArrayLimit(r.rowCount, count, r.levelCount, false)) break;
  }
  double fill = r.fillAngle * 180 / kPi;
  if (fill < 0 || fill > 360) fill -= 360 * std::floor(fill / 360);
  double between;
  if (std::fabs(fill - 360) <= 1e-10 * std::max(1.0, fill)) between = 360.0 / count;
  else between = count > 1 ? fill / (count - 1) : fill;
  r.itemCount = count;
  r.itemSpacing = between * kPi / 180;
  return writePolarParameters(bodyId, r);
}

int promptAngleBetween(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  for (;;) {
    wchar_t prompt[256];
    formatInto(prompt, 256, ResText(52937, L"\nSpecify angle between items or [EXpression] <%s>: ").load(),
               angleText(r.itemSpacing).c_str());
    hxedInitGet(6, ResKeyword(20986, L"Expression _Expression").load());
    double a = r.itemSpacing;
    const int status = hxedGetRawAngle(nullptr, prompt, &a);
    // The calculator's expressions come with the calculator.
    if (status != RTNORM) return status;
    const double e = intoTurn(a);
    if (a < -1e-10 || std::fabs(e) <= 1e-10) {
      hxutPrintf(L"%s", ResText(21838, L"\n值必须为 正且非零。\n").load());
      continue;
    }
    const int n = r.itemCount;
    if (n <= 1) {
      r.itemSpacing = r.fillAngle = e;
    } else if ((n - 1) * e > kTwoPi + 1e-10) {
      r.itemSpacing = kTwoPi / n;
      r.fillAngle = kTwoPi;
    } else if (std::fabs((n - 1) * e - kTwoPi) <= 1e-10) {
      return RTNORM;
    } else {
      r.itemSpacing = e;
      r.fillAngle = (n - 1) * e;
    }
    writePolarParameters(bodyId, r);
    return status;
  }
}

int promptFillAngle(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  for (;;) {
    const double current = intoTurn(r.fillAngle) < 1e-12 && r.fillAngle > 0 ? kTwoPi : intoTurn(r.fillAngle);
    wchar_t prompt[256];
    const bool clockwiseUp = hxedGetVarI(L"ANGDIR", 0) == 1;
    if (clockwiseUp)
      formatInto(prompt, 256, ResText(529642, L"\nSpecify the angle to fill (+=cw, -=ccw) or [EXpression] <%s>: ").load(),
                 angleText(current).c_str());
    else
      formatInto(prompt, 256, ResText(52938, L"\nSpecify the angle to fill (+=ccw, -=cw) or [EXpression] <%s>: ").load(),
                 angleText(current).c_str());
    hxedInitGet(0, ResKeyword(20986, L"Expression _Expression").load());
    double a = r.fillAngle;
    const int status = hxedGetRawAngle(nullptr, prompt, &a);
    if (status != RTNORM) return status;
    bool direction = true;
    if (a < 0) {
      a = -a;
      direction = false;
    }
    if (a < 1e-4) {
      hxutPrintf(L"%s", ResText(52939, L"The parameter cannot be set to 0.  Enter a non-zero number or expression.").load());
      continue;
    }
    const double f = intoTurn(a);
    const int n = r.itemCount;
    if (f < 1e-4) {
      r.fillAngle = kTwoPi;
      r.itemSpacing = kTwoPi / n;
    } else {
      r.fillAngle = f;
      r.itemSpacing = n < 2 ? f : f / (n - 1);
    }
    r.direction = direction;
    writePolarParameters(bodyId, r);
    return status;
  }
}

int promptRotateItems(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
  wchar_t prompt[256];
  formatInto(prompt, 256, ResText(52940, L"\nRotate arrayed items? [Yes/No] <%s>:").load(),
             r.rotateItems ? ResText(20669, L"Yes").load() : ResText(20670, L"No").load());
  wchar_t answer[260] = {0};
  const int status = hxedGetKword(prompt, answer, 260);
  if (status != RTNORM) return status;
  if (sameText(answer, L"Yes")) r.rotateItems = true;
  else if (sameText(answer, L"No")) r.rotateItems = false;
  writePolarParameters(bodyId, r);
  return status;
}

OdDbObjectId CHxNewArrayCmd::createPolar(OdDbObjectId& arrayId, const OdDbObjectIdArray& sources) {
  arrayType = 2;
  hxutPrintf(ResText(52953, L"\nType = %s  Associative = %s").load(), ResText(52911, L"Polar").load(),
             associative ? ResText(20669, L"Yes").load() : ResText(20670, L"No").load());
  arrayId = OdDbObjectId();
  bool baseGiven = false, axisGiven = false;
  OdGePoint3d base, baseUcs, axisStart, centre;
  OdGeVector3d axis;
  for (;;) {
    hxedInitGet(1, ResKeyword(20984, L"Base Axis _Base Axis").load());
    ads_point p;
    // clang-format off
    const int status = hxedGetPoint(nullptr, ResText(52916, L"\nSpecify center point of array or [Base point/Axis of rotation]: ").load(), p);
    // clang-format on
    if (status == RTCAN) return arrayId;
    if (status == RTNORM) {
      const OdGePoint3d picked(p[0], p[1], p[2]);
      if (baseGiven && picked.isEqualTo(baseUcs)) {
        hxutPrintf(L"%s", ResText(529640, L"\nCenter point and base point cannot be coincident.").load());
        continue;
      }
      centre = convert(picked, true);
      break;
    }
    if (status != RTKWORD) continue;
    wchar_t keyword[260] = {0};
    hxedGetInput(keyword, 260);
    if (sameText(keyword, L"Base")) {
      const int b = promptBasePoint(base, !baseGiven, false);
      if (b == RTCAN) return arrayId;
      if (b == RTNORM) {
        baseGiven = true;
        baseUcs = convert(base, false);
      }
    } else if (sameText(keyword, L"Axis")) {
      ads_point a1, a2;
      int s1;
      for (;;) {
        hxedInitGet(1, nullptr);
        s1 = hxedGetPoint(nullptr, ResText(52917, L"\nSpecify first point on axis of rotation:").load(), a1);
        if (s1 != RTNORM) break;
        if (baseGiven && OdGePoint3d(a1[0], a1[1], a1[2]).isEqualTo(baseUcs)) {
          hxutPrintf(L"%s", ResText(52962, L"\nInvalid point. A base point cannot pass through the rotation axis.").load());
          continue;
        }
        break;
      }
      if (s1 == RTCAN) return arrayId;
      if (s1 != RTNORM) continue;
      int s2;
      for (;;) {
        hxedInitGet(33, nullptr);
        s2 = hxedGetPoint(a1, ResText(52918, L"\nSpecify second point on axis of rotation:").load(), a2);
        if (s2 != RTNORM) break;
        const OdGePoint3d q1(a1[0], a1[1], a1[2]), q2(a2[0], a2[1], a2[2]);
        if (q1.isEqualTo(q2)) {
          hxutPrintf(L"%s", ResText(52963, L"\nInvalid point. The second point cannot be the same as the first.").load());
          continue;
        }
        if (baseGiven && OdGeLine3d(q1, q2).isOn(baseUcs)) {
          hxutPrintf(L"%s", ResText(52962, L"\nInvalid point. A base point cannot pass through the rotation axis.").load());
          continue;
        }
        break;
      }
      if (s2 == RTCAN) return arrayId;
      if (s2 != RTNORM) continue;
      axisGiven = true;
      axisStart = convert(OdGePoint3d(a1[0], a1[1], a1[2]), true);
      axis = convert(OdGePoint3d(a2[0], a2[1], a2[2]), true) - axisStart;
    }
  }
  OdGeExtents3d extents;
  const int ext = sourceExtents(sources, extents);
  const OdGePoint3d middle =
      ext == RTNORM ? extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2 : OdGePoint3d::kOrigin;
  if (axisGiven && ext == RTNORM) {
    centre = OdGeLine3d(axisStart, axis).closestPointTo(middle);
  } else {
    OdGePoint3d c = convert(centre, false);
    c.z = convert(middle, false).z;
    centre = convert(c, true);
  }
  if (ext == RTNORM && middle.isEqualTo(centre)) {
    base = extents.minPoint();
    baseGiven = true;
  }
  OdDbAssocArrayPolarParametersPtr params(new OdDbAssocArrayPolarParameters(60.0, 200.0, 200.0, 6, 1, 1, 0.0));
  params->setGeomParam(L"Origin", OdDbVertexRefPtr(new OdDbVertexRef(centre)).get());
  if (axisGiven)
    params->setGeomParam(L"BaseNormal", OdDbVertexRefPtr(new OdDbVertexRef(OdGePoint3d::kOrigin + axis)).get());
  OdDbObjectId bodyId;
  if (OdDbAssocArrayActionBody::createInstance(sources, OdDbVertexRef(), OdDbAssocArrayParametersPtr(params.get()),
                                               arrayId, bodyId) != eOk) {
    arrayId = OdDbObjectId();
    return arrayId;
  }
  if (baseGiven) writeSourceBasePoint(bodyId, base);
  ArrayParameterInfo record;
  for (;;) {
    readPolarParameters(bodyId, record);
    OdGePoint3d current = record.basePoint;
    // clang-format off
    hxedInitGet(2056, ResKeyword(20983, L"ASsociative Base Items Angle Fill ROWs Levels ROTate eXit clicK UPdate _ASsociative Base Items Angle Fill ROWs Levels ROTate eXit clicK UPdate").load());
    ads_point picked;
    const int status = hxedGetPoint(nullptr, ResText(52919, L"\nSelect grip to edit array or [ASsociative/Base point/Items/Angle between/Fill angle/ROWs/Levels/ROTate items/eXit]<eXit>: ").load(), picked);
    // clang-format on
    if (status == RTNORM) continue;  // grips come with the grip manager
    if (status != RTKWORD) break;
    wchar_t keyword[260] = {0};
    hxedGetInput(keyword, 260);
    if (sameText(keyword, L"ASsociative")) {
      promptAssociative();
    } else if (sameText(keyword, L"Base")) {
      if (promptBasePoint(current, !baseGiven, true) == RTNORM) {
        writeSourceBasePoint(bodyId, current);
        baseGiven = true;
      }
    } else if (sameText(keyword, L"Items")) {
      promptPolarItems(bodyId, record);
    } else if (sameText(keyword, L"Angle")) {
      promptAngleBetween(bodyId, record);
    } else if (sameText(keyword, L"Fill")) {
      promptFillAngle(bodyId, record);
    } else if (sameText(keyword, L"ROWs")) {
      promptCountAndSpacing(bodyId, record, 1);
    } else if (sameText(keyword, L"Levels")) {
      promptCountAndSpacing(bodyId, record, 2);
    } else if (sameText(keyword, L"ROTate")) {
      promptRotateItems(bodyId, record);
    } else if (sameText(keyword, L"eXit")) {
      break;
    } else if (sameText(keyword, L"UPdate")) {
      writePolarParameters(bodyId, record);
    }
  }
  return arrayId;
}
