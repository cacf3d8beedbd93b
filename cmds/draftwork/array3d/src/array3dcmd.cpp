#include "array3dcmd.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

#include "ArrayBuilder.h"
#include "CommandTable.h"
#include "DbDatabase.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "RxCommand.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHx3DArrayCmd, L"3DARRAYCMD")

namespace {

const double kPi = 3.141592653589793;

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// A message whose %d fields take 64-bit numbers: each "%d" of the text is
// printed as a 64-bit field.
void printCounts(const wchar_t* text, long long a, long long b) {
  std::wstring f(text);
  for (size_t at = f.find(L"%d"); at != std::wstring::npos; at = f.find(L"%d", at + 4)) f.replace(at, 2, L"%lld");
  hxutPrintf(f.c_str(), a, b);
}

// A count with Enter as 1; anything else but a number ends the input.
int askCount(int id, const wchar_t* text, OdInt32& value) {
  hxedInitGet(6, nullptr);
  int v = 1;
  int r = hxedGetInt(ResText(id, text).load(), &v);
  if (r == RTNONE) v = 1;
  else if (r != RTNORM) return r;
  value = v;
  return RTNORM;
}

int askSpacing(int id, const wchar_t* text, double& value) {
  hxedInitGet(3, nullptr);
  return hxedGetDist(nullptr, ResText(id, text).load(), &value);
}

}  // namespace

uint64_t array3dTotal(uint64_t selected, uint64_t levels, uint64_t rows, uint64_t columns) {
  const uint64_t kMax = UINT64_MAX;
  uint64_t total = selected;
  for (uint64_t f : {levels, rows, columns}) {
    if (f != 0 && total > kMax / f) return kMax;
    total *= f;
  }
  return total;
}

double array3dItemAngle(double fillAngle, OdInt32 items) {
  const double q = fillAngle / 360.0;
  const OdInt32 steps = std::fabs(q - std::trunc(q)) < 1e-7 ? items : items - 1;
  return steps > 0 ? fillAngle / steps : 0.0;
}

bool array3dMaxArray(uint64_t& limit, int& status) {
  wchar_t text[256] = {0};
  status = hxedGetEnv(L"MaxArray", text, 256);
  if (status != RTNORM) return false;
  status = RTERROR;
  const wchar_t* p = text;
  while (*p == L' ') ++p;
  if (*p < L'0' || *p > L'9') return false;
  errno = 0;
  wchar_t* end = nullptr;
  const unsigned long long v = std::wcstoull(p, &end, 10);
  if (errno == ERANGE || v == 0 || v > 0xFFFFFFFFull) return false;
  while (end && *end == L' ') ++end;
  if (end && *end) return false;
  limit = v;
  status = RTNORM;
  return true;
}

int CHx3DArrayCmd::execute() {
  if (lmutads::isCalledLispOrArx()) return RTNORM;
  short cvport = 1;
  if (getSysVarShort(L"CVPORT", cvport) != RTNORM) cvport = 1;
  OdDbDatabase* db = currentDatabase();
  if (cvport == 1 && db && !db->getTILEMODE()) {
    hxutPrintf(L"%s", ResText(22981, L"\n *** 该命令不允许在图纸空间内使用 ***\n").load());
    return RTNORM;
  }
  int r = selectObjects();
  if (r != RTNORM) return r;
  hxedInitGet(0, ResKeyword(30054, L"Rectangular Polar Circular _Rectangular Polar Circular").load());
  wchar_t word[256] = {0};
  r = hxedGetKword(ResText(22980, L"\n输入阵列类型 [矩形(R)/环形(P)] <矩形>: ").load(), word, 256);
  bool rectangular = true;
  if (r == RTNONE || (r == RTNORM && wcscmp(word, L"Rectangular") == 0)) {
    rectangular = true;
  } else if (r == RTNORM && (wcscmp(word, L"Polar") == 0 || wcscmp(word, L"Circular") == 0)) {
    rectangular = false;
  } else {
    return r == RTNORM ? RTERROR : r;
  }
  if (rectangular) {
    r = rectangularInput();
    return r == RTNORM ? rectangularBuild() : r;
  }
  r = polarInput();
  return r == RTNORM ? polarBuild() : r;
}

int CHx3DArrayCmd::selectObjects() {
  for (;;) {
    RxSelectSet picked;
    RxSelectSet::SelSetStatus s = picked.userSelect();
    if (s == RxSelectSet::kSelSetCancel) return RTCAN;
    if (s != RxSelectSet::kSelSetNormal) return RTERROR;
    OdDbObjectIdArray ids;
    picked.asIdArray(ids);
    picked.clear();
    OdDbObjectIdArray kept;
    int dropped = 0;
    for (const OdDbObjectId& id : ids) {
      if (lmutads::isObjLocked(id, 0)) {
        ++dropped;
        continue;
      }
      if (lmutads::isRefEditting() && lmutads::isObjInWorkset(id, 0) != 1) {
        hxutPrintf(L"%s", ResText(254661, L"\n此对象不在工作集中。").load());
        return RTERROR;
      }
      kept.append(id);
    }
    if (dropped) hxutPrintf(ResText(22990, L"\n%d 个对象位于锁定图层。").load(), dropped);
    if (kept.isEmpty()) continue;
    m_selection.createEmptySet();
    for (OdDbObjectId& id : kept) m_selection.add(id);
    return RTNORM;
  }
}

int CHx3DArrayCmd::rectangularInput() {
  for (;;) {
    int r = askCount(22982, L"\n输入行数 (---) <1>: ", m_rows);
    if (r != RTNORM) return r;
    r = askCount(22983, L"\n输入列数 (|||) <1>: ", m_columns);
    if (r != RTNORM) return r;
    r = askCount(22984, L"\n输入层数 (...) <1>: ", m_levels);
    if (r != RTNORM) return r;
    if (m_levels == 1 && m_columns == 1 && m_rows == 1) {
      hxutPrintf(L"%s", ResText(22989, L"\n不能处理单元素阵列。\n请重试。\n").load());
      continue;
    }
    break;
  }
  uint64_t limit = 0;
  int status = RTNORM;
  if (!array3dMaxArray(limit, status)) return status;
  // Counted in 64 bits: a product of large counts never wraps to a small
  // number that passes the limit.
  const uint64_t total = array3dTotal(uint64_t(m_selection.length()), uint64_t(m_levels), uint64_t(m_rows),
                                      uint64_t(m_columns));
  if (total > limit) {
    printCounts(ResText(22988, L"\n将创建 %d 个对象，超过 MaxArray 环境设定值设定的%d 个对象。\n").load(),
                (long long)(total - 1), (long long)limit);
    return RTCAN;
  }
  short ortho = 0;
  const bool haveOrtho = getSysVarShort(L"ORTHOMODE", ortho) == RTNORM;
  setSysVarShort(L"ORTHOMODE", 1);
  int r = RTNORM;
  if (m_rows > 1) r = askSpacing(22985, L"\n指定行间距 (---): ", m_rowSpacing);
  if (r == RTNORM && m_columns > 1) r = askSpacing(22986, L"\n指定列间距 (|||): ", m_columnSpacing);
  if (r == RTNORM && m_levels > 1) r = askSpacing(22987, L"\n指定层间距 (...): ", m_levelSpacing);
  if (haveOrtho) setSysVarShort(L"ORTHOMODE", ortho);
  return r;
}

int CHx3DArrayCmd::rectangularBuild() {
  OdGeVector3d normal;
  ucsNormalVector(normal);
  ClassicArrayEngine engine;
  int result = RTNORM;
  for (OdInt32 level = 0; level < m_levels; ++level) {
    if (level > 0) {
      OdDbDatabase* db = currentDatabase();
      if (!db) return RTERROR;
      OdDbObjectId space = db->currentSpaceId();
      OdGeMatrix3d up;
      up.setToTranslation(normal * m_levelSpacing);
      OdDbObjectIdArray clones;
      if (!m_selection.deepClone(space, clones, up)) return RTERROR;
      m_selection.createEmptySet();
      for (OdDbObjectId& id : clones) m_selection.add(id);
    }
    sRectArrayParam rect{m_rows, m_columns, m_rowSpacing, m_columnSpacing, 0.0, false};
    ads_name name = {0, 0};
    m_selection.detach(name);
    result = engine.run(1, &rect, name);
    ads_name back = {0, 0};
    engine.selection().detach(back);
    m_selection.attach(back);
    if (result != RTNORM) return result;
  }
  return result;
}

int CHx3DArrayCmd::polarInput() {
  for (;;) {
    hxedInitGet(7, nullptr);
    int items = 0;
    int r = hxedGetInt(ResText(22991, L"\n输入阵列中的项目数目: ").load(), &items);
    if (r != RTNORM) return r;
    if (items == 1) {
      hxutPrintf(L"%s", ResText(22997, L"\n项数必须大于 1").load());
      continue;
    }
    m_items = items;
    break;
  }
  hxedInitGet(2, nullptr);
  double fill = 360.0;
  int r = hxedGetReal(ResText(22992, L"\n指定要填充的角度 (+=逆时针, -=顺时针) <360>:").load(), &fill);
  if (r == RTNONE) fill = 360.0;
  else if (r != RTNORM) return r;
  const bool negative = fill < 0;
  // The magnitude is read as an angle in the drawing's angular units.
  wchar_t text[64] = {0};
  std::swprintf(text, 64, L"%f", std::fabs(fill));
  double radians = 0.0;
  double degrees = 360.0;
  if (hxdbAngToF(text, -1, &radians) == RTNORM && radians >= 1e-10) degrees = radians * 180.0 / kPi;
  m_fillAngle = negative ? -degrees : degrees;

  hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
  wchar_t word[256] = {0};
  r = hxedGetKword(ResText(22993, L"\n旋转阵列对象？ [是(Y)/否(N)] <Y>: ").load(), word, 256);
  if (r == RTNONE) m_rotate = true;
  else if (r == RTNORM) m_rotate = wcscmp(word, L"Yes") == 0;
  else return r;

  ads_point c = {0, 0, 0};
  hxedInitGet(1, nullptr);
  r = hxedGetPoint(nullptr, ResText(22994, L"\n指定阵列的中心点: ").load(), c);
  if (r != RTNORM) return r;
  m_centre.set(c[0], c[1], c[2]);
  for (bool first = true;; first = false) {
    ads_point a = {0, 0, 0};
    hxedInitGet(1, nullptr);
    r = hxedGetPoint(c, first ? ResText(22995, L"\n指定旋转轴上的第二点: ").load() : ResText(22996, L"\n请重试: ").load(), a);
    if (r != RTNORM) return r;
    OdGePoint3d p(a[0], a[1], a[2]);
    if (p.isEqualTo(m_centre)) {
      hxutPrintf(L"%s", ResText(22998, L"\n无效点。第二点不可以和中心点相同。").load());
      continue;
    }
    m_axisPoint = p;
    return RTNORM;
  }
}

int CHx3DArrayCmd::polarBuild() {
  double c[3] = {m_centre.x, m_centre.y, m_centre.z}, a[3] = {m_axisPoint.x, m_axisPoint.y, m_axisPoint.z};
  hxdbUcs2Wcs(c, c, false);
  hxdbUcs2Wcs(a, a, false);
  const OdGePoint3d centre(c[0], c[1], c[2]), axisPoint(a[0], a[1], a[2]);
  OdGeVector3d z = (axisPoint - centre).normalize();
  OdGeVector3d x = z.perpVector().normalize();
  OdGeVector3d y = z.crossProduct(x).normalize();
  OdGeMatrix3d axisFrame;
  axisFrame.setCoordSystem(centre, x, y, z);
  OdGeMatrix3d saved;
  hxedGetCurrentUCS(saved);
  if (!hxedSetCurrentUCS(axisFrame)) return RTERROR;
  const double itemAngle = array3dItemAngle(m_fillAngle, m_items);
  double inUcs[3] = {centre.x, centre.y, centre.z};
  hxdbWcs2Ucs(inUcs, inUcs, false);
  m_centre.set(inUcs[0], inUcs[1], inUcs[2]);
  ClassicArrayEngine engine;
  sPolarArrayParam polar{m_centre, OdGePoint3d::kOrigin, m_fillAngle, itemAngle, m_rotate, true, m_items};
  ads_name name = {0, 0};
  m_selection.detach(name);
  const int result = engine.run(0, &polar, name);
  hxedSetCurrentUCS(saved);
  return result;
}
