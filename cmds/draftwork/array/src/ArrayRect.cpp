// ARRAYRECT and the rectangular flow with the options it shares with the
// other kinds.
#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "ArrayCmd.h"
#include "DbAssocArrayActionBody.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsFormat.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

namespace {

// Formats with the texts' conventions (%s takes a wide text).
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

OdGePoint3d ucsToWcs(const ads_point p) {
  double in[3] = {p[0], p[1], p[2]}, out[3];
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdString realText(double v) {
  wchar_t buffer[1024] = {0};
  lmutads::FormatReal(v, buffer, 1024);
  return OdString(buffer);
}

OdString realToString(double v) {
  wchar_t buffer[260] = {0};
  hxdbRToS(v, -1, -1, buffer, 260);
  return OdString(buffer);
}

void printTypeLine(const wchar_t* type, bool associative) {
  hxutPrintf(ResText(52953, L"\nType = %s  Associative = %s").load(), type,
             associative ? ResText(20669, L"Yes").load() : ResText(20670, L"No").load());
}

}  // namespace

int CHxNewArrayCmd::execute() {
  // The type choice needs the polar and path flows; until they come, the
  // rectangular flow is reached through ARRAYRECT.
  return RTNORM;
}

int CHxNewArrayCmd::inputIntegerExpression(OdInt32&) { return 0; }

int CHxNewArrayCmd::promptAssociative() {
  hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
  wchar_t prompt[256];
  formatInto(prompt, 256, ResText(52920, L"\nCreate associative array [Yes/No] <%s>:").load(),
           associative ? ResText(20669, L"Yes").load() : ResText(20670, L"No").load());
  wchar_t answer[260] = {0};
  const int status = hxedGetKword(prompt, answer, 260);
  if (status != RTNORM) return status;
  if (sameText(answer, L"Yes")) associative = true;
  else if (sameText(answer, L"No")) associative = false;
  hxedSetVarI(L"ARRAYASSOCIATIVITY", associative ? 1 : 0);
  return RTNORM;
}

int CHxNewArrayCmd::promptBasePoint(OdGePoint3d& point, bool showCentroid, bool rubberBand) {
  // clang-format off
  hxedInitGet(0, ResKeyword(20985, L"Rectangular PAth POlar Associative Key _Rectangular PAth POlar Associative Key").load());
  // clang-format on
  const OdString prompt = showCentroid ? OdString(ResText(52922, L"\nSpecify base point <centroid>:").load())
                                      : OdString(ResText(52921, L"\nSpecify base point:").load());
  ads_point base = {point.x, point.y, point.z}, result;
  if (rubberBand) {
    double in[3] = {point.x, point.y, point.z}, out[3];
    hxdbWcs2Ucs(in, out, false);
    base[0] = out[0], base[1] = out[1], base[2] = out[2];
  }
  const int status = hxedGetPoint(rubberBand ? base : nullptr, prompt.c_str(), result);
  if (status == RTNORM) {
    point = ucsToWcs(result);
  } else if (status == RTKWORD) {
    wchar_t keyword[260] = {0};
    hxedGetInput(keyword, 260);
    if (sameText(keyword, L"Associative")) promptAssociative();
  }
  return status;
}

int CHxNewArrayCmd::promptColumnsAndRows(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  int status;
  for (;;) {
    wchar_t prompt[256];
    formatInto(prompt, 256, ResText(529220, L"\nEnter the number of columns or [Expression] <%d>: ").load(),
             int(r.itemCount));
    hxedInitGet(6, ResKeyword(20986, L"Expression _Expression").load());
    int count = r.itemCount;
    status = hxedGetIntInRange(prompt, 1, 32767, &count);
    if (status == RTNONE) count = r.itemCount;
    if (status == RTNORM || status == RTNONE) {
      if (!checkArrayLimit(r.rowCount, count, r.levelCount, false)) continue;
      r.itemCount = count;
      writeRectangularParameters(bodyId, r);
      status = RTNORM;
      break;
    }
    if (status == RTKWORD) {
      OdInt32 value = r.itemCount;
      const int e = inputIntegerExpression(value);
      if (e != RTNORM) return e;
      if (!checkArrayLimit(r.rowCount, value, r.levelCount, false)) continue;
      r.itemCount = value;
      writeRectangularParameters(bodyId, r);
      status = RTNORM;
      break;
    }
    return status;
  }
  for (;;) {
    wchar_t prompt[256];
    formatInto(prompt, 256, ResText(52924, L"\nEnter the number of rows or [Expression] <%d>: ").load(),
             int(r.rowCount));
    hxedInitGet(6, ResKeyword(20986, L"Expression _Expression").load());
    int count = r.rowCount;
    const int rows = hxedGetInt(prompt, &count);
    if (rows == RTKWORD) {
      OdInt32 value = r.rowCount;
      if (inputIntegerExpression(value) != RTNORM) break;
      count = value;
    } else if (rows != RTNORM) {
      break;
    }
    if (!checkArrayLimit(count, r.itemCount, r.levelCount, false)) continue;
    r.rowCount = count;
    writeRectangularParameters(bodyId, r);
    break;
  }
  return status;
}

int promptRectangularSpacing(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  wchar_t prompt[512];
  formatInto(prompt, 512, ResText(52925, L"\nSpecify the distance between columns or [Unit cell] <%s>: ").load(),
           realText(r.itemSpacing).c_str());
  hxedInitGet(2, ResKeyword(20987, L"Unit _Unit").load());
  double d = r.itemSpacing;
  const int status = hxedGetDist(nullptr, prompt, &d);
  if (status == RTNORM) {
    r.itemSpacing = d;
    writeRectangularParameters(bodyId, r);
  } else if (status == RTKWORD) {
    hxedInitGet(128, nullptr);
    ads_point first, second;
    const int p1 = hxedGetPoint(nullptr, ResText(52927, L"\nSpecify first corner point of unit cell:").load(), first);
    if (p1 == RTNORM) {
      const int p2 = hxedGetCorner(first, ResText(52928, L"\nSpecify opposite corner:").load(), second);
      if (p2 == RTNORM) {
        const double dx = second[0] - first[0], dy = second[1] - first[1];
        if (std::fabs(dx) > 1e-10) r.itemSpacing = dx;
        if (std::fabs(dy) > 1e-10) r.rowSpacing = dy;
        writeRectangularParameters(bodyId, r);
      }
      return p2;
    }
    if (p1 == RTKWORD) {
      wchar_t text[260] = {0};
      hxedGetInput(text, 260);
      double v = 0;
      if (hxdbDisToF(text, -1, &v) == RTNORM && v > 1e-10) {
        r.itemSpacing = r.rowSpacing = v;
        writeRectangularParameters(bodyId, r);
        return RTNORM;
      }
      hxutPrintf(L"%s", ResText(529641, L"\nRequires numeric nonzero value.").load());
      return RTKWORD;
    }
    return p1;
  } else if (status != RTNONE) {
    return status;
  }
  formatInto(prompt, 512, ResText(52926, L"\nSpecify the distance between rows <%s>: ").load(),
           realToString(r.rowSpacing).c_str());
  hxedInitGet(2, nullptr);
  double rows = r.rowSpacing;
  if (hxedGetDist(nullptr, prompt, &rows) == RTNORM) {
    r.rowSpacing = rows;
    writeRectangularParameters(bodyId, r);
  }
  return status;
}

int CHxNewArrayCmd::promptCountAndSpacing(const OdDbObjectId& bodyId, ArrayParameterInfo& r, int which) {
  const OdString labelText = which == 0   ? OdString(ResText(52929, L"columns").load())
                            : which == 1 ? OdString(ResText(52930, L"rows").load())
                                         : OdString(ResText(52931, L"levels").load());
  OdInt32& count = which == 0 ? r.itemCount : which == 1 ? r.rowCount : r.levelCount;
  double& spacing = which == 0 ? r.itemSpacing : which == 1 ? r.rowSpacing : r.levelSpacing;
  for (;;) {
    wchar_t prompt[256];
    formatInto(prompt, 256, ResText(52932, L"\nEnter the number of %s or [Expression] <%d>: ").load(), labelText.c_str(),
             int(count));
    hxedInitGet(6, ResKeyword(20986, L"Expression _Expression").load());
    int value = count;
    const int status = hxedGetIntInRange(prompt, 1, 32767, &value);
    if (status == RTNONE) value = count;
    if (status == RTKWORD) {
      OdInt32 v = count;
      const int e = inputIntegerExpression(v);
      if (e != RTNORM) return e;
      value = v;
    } else if (status != RTNORM && status != RTNONE) {
      return status;
    }
    const OdInt32 rows = which == 1 ? value : r.rowCount, items = which == 0 ? value : r.itemCount,
                  levels = which == 2 ? value : r.levelCount;
    if (!checkArrayLimit(rows, items, levels, false)) continue;
    count = value;
    break;
  }
  writeCommonParameters(bodyId, r);
  wchar_t prompt[512];
  // clang-format off
  formatInto(prompt, 512, ResText(52933, L"\nSpecify the distance between %s or [Total/Expression] <%s>: ").load(), labelText.c_str(), realText(spacing).c_str());
  // clang-format on
  // Rings of a polar array cannot lie on or inside each other.
  const bool polarRows = arrayType == 2 && which == 1;
  hxedInitGet(polarRows ? 6 : 2, ResKeyword(20988, L"Total Expression _Total Expression").load());
  double d = spacing;
  const int status = hxedGetDist(nullptr, prompt, &d);
  if (status == RTCAN) return RTCAN;
  if (status == RTNORM) {
    if (!polarRows || d > 0) spacing = d;
  } else if (status == RTKWORD) {
    wchar_t keyword[260] = {0};
    hxedGetInput(keyword, 260);
    if (!sameText(keyword, L"Total")) return RTNORM;
    const double total = count < 2 ? spacing : (count - 1) * spacing;
    formatInto(prompt, 512, ResText(52934, L"\nEnter total distance between start and end rows <%s>: ").load(),
             realToString(total).c_str());
    hxedInitGet(polarRows ? 6 : 2, nullptr);
    double t = total;
    const int ts = hxedGetDist(nullptr, prompt, &t);
    if (ts == RTCAN) return RTCAN;
    if (ts == RTNORM && polarRows && t <= 0) t = total;
    if (ts == RTNORM) spacing = count == 1 ? t : t / (count - 1);
    else if (ts != RTNONE) return RTNORM;
  } else if (status != RTNONE) {
    return RTNORM;
  }
  if (which == 1) {
    writeCommonParameters(bodyId, r);
    // clang-format off
    formatInto(prompt, 512, ResText(52935, L"\nSpecify the incrementing elevation between %s or [Expresson] <%s>: ").load(), labelText.c_str(), realToString(r.rowElevation).c_str());
    // clang-format on
    hxedInitGet(0, ResKeyword(20986, L"Expression _Expression").load());
    double elevation = r.rowElevation;
    const int es = hxedGetDist(nullptr, prompt, &elevation);
    if (es == RTCAN) return RTCAN;
    if (es == RTNORM) r.rowElevation = elevation;
  }
  writeCommonParameters(bodyId, r);
  return RTNORM;
}

OdDbObjectId CHxNewArrayCmd::createRectangular(OdDbObjectId& arrayId, const OdDbObjectIdArray& sources) {
  arrayType = 0;
  printTypeLine(ResText(52912, L"Rectangular").load(), associative);
  arrayId = OdDbObjectId();
  OdDbAssocArrayParametersPtr params(new OdDbAssocArrayRectangularParameters(200.0, 200.0, 200.0, 4, 3, 1, 0.0, 90.0));
  OdDbObjectId bodyId;
  // Without an array the options have nothing to change.
  if (OdDbAssocArrayActionBody::createInstance(sources, OdDbVertexRef(), params, arrayId, bodyId) != eOk) {
    arrayId = OdDbObjectId();
    return arrayId;
  }
  ArrayParameterInfo record;
  readRectangularParameters(bodyId, record);
  bool baseGiven = false;
  for (;;) {
    // clang-format off
    hxedInitGet(2056, ResKeyword(20981, L"ASsociative Base COUnt Spacing COLumns Rows Levels eXit clicK UPdate _ASsociative Base COUnt Spacing COLumns Rows Levels eXit clicK UPdate").load());
    ads_point picked;
    const int status = hxedGetPoint(nullptr, ResText(52914, L"\nSelect grip to edit array or [ASsociative/Base point/COUnt/Spacing/COLumns/Rows/Levels/eXit]<eXit>: ").load(), picked);
    // clang-format on
    if (status == RTNORM) {
      // Grips of arrays come with the grip manager; a pick edits nothing.
      readRectangularParameters(bodyId, record);
      continue;
    }
    if (status != RTKWORD) break;
    wchar_t keyword[260] = {0};
    hxedGetInput(keyword, 260);
    readRectangularParameters(bodyId, record);
    OdGePoint3d base = record.basePoint;
    if (sameText(keyword, L"ASsociative")) {
      promptAssociative();
    } else if (sameText(keyword, L"Base")) {
      if (promptBasePoint(base, !baseGiven, true) == RTNORM) {
        writeSourceBasePoint(bodyId, base);
        baseGiven = true;
      }
    } else if (sameText(keyword, L"COUnt")) {
      promptColumnsAndRows(bodyId, record);
    } else if (sameText(keyword, L"Spacing")) {
      promptRectangularSpacing(bodyId, record);
    } else if (sameText(keyword, L"COLumns")) {
      promptCountAndSpacing(bodyId, record, 0);
    } else if (sameText(keyword, L"Rows")) {
      promptCountAndSpacing(bodyId, record, 1);
    } else if (sameText(keyword, L"Levels")) {
      promptCountAndSpacing(bodyId, record, 2);
    } else if (sameText(keyword, L"eXit")) {
      break;
    } else if (sameText(keyword, L"UPdate")) {
      writeRectangularParameters(bodyId, record);
    }
  }
  return arrayId;
}

int runArrayEntry(OdDbObjectId (CHxNewArrayCmd::*flow)(OdDbObjectId&, const OdDbObjectIdArray&), int type) {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  OdDbDatabase* db = services ? services->workingDatabase() : nullptr;
  if (db) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(db->clayer().openObject());
    if (!layer.isNull() && layer->isLocked()) {
      hxutPrintf(L"%s", ResText(56231, L"\nARRAY command is not allowed when the current layer is locked.").load());
      return 0;
    }
  }
  resbuf* filter = odutBuildList(-4, L"<NOT", RTDXF0, L"VIEWPORT", -4, L"NOT>", 0);
  OdDbObjectIdArray ids;
  for (;;) {
    RxSelectSet selection;
    selection.setFilterLockedLayer(true, true);
    selection.setRejectNonCurrentSpace(true);
    selection.setRejectPaperSpaceViewport(true);
    if (selection.userSelect(filter) != RxSelectSet::kSelSetNormal) {
      odutRelRb(filter);
      return 0;
    }
    selection.asIdArray(ids);
    selection.clear();
    filterViewportClipSources(ids);
    if (!ids.isEmpty()) break;
  }
  odutRelRb(filter);
  CHxNewArrayCmd command;
  command.associative = hxedGetVarI(L"ARRAYASSOCIATIVITY", 1) != 0;
  command.arrayType = type;
  lmutads::sortAarryByDrawOrder(ids);
  OdDbObjectId arrayId;
  (command.*flow)(arrayId, ids);
  command.associative = hxedGetVarI(L"ARRAYASSOCIATIVITY", 1) != 0;
  if (!arrayId.isNull()) {
    OdDbEntityPtr array = OdDbEntity::cast(arrayId.openObject(OdDb::kForWrite));
    if (!array.isNull()) {
      array->setDatabaseDefaults(array->database());
      if (!command.associative) {
        OdDbObjectIdArray newIds;
        OdDbAssocArrayActionBody::explode(array.get(), newIds);
      }
    }
    array.release();
    deleteArraySources(ids);
  }
  hxedSetVarI(L"ARRAYASSOCIATIVITY", command.associative ? 1 : 0);
  hxedSetVarI(L"ARRAYTYPE", type);
  return RTNORM;
}

int CHxArrayRectCmd::execute() { return runArrayEntry(&CHxNewArrayCmd::createRectangular, 0); }
