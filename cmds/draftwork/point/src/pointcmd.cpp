#include "pointcmd.h"

#include <cwchar>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPoint.h"
#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(PointCmd, L"POINTCMD")

int formatRealBuf128(double value, int unit, int precision, wchar_t* buffer) {
  return hxdbRToS(value, unit, precision, buffer, 128);
}

int PointCmd::execute() {
  short pdmode = 0;
  double pdsize = 0.0;
  edGetVarShort(L"PDMODE", pdmode);
  edGetVarReal(L"PDSIZE", pdsize);
  wchar_t size[128] = {0};
  short dimzin = 0;
  bool haveDimzin = edGetVarShort(L"DIMZIN", dimzin) == RTNORM;
  edSetVarShort(L"DIMZIN", 0);
  formatRealBuf128(pdsize, -1, -1, size);
  if (haveDimzin) edSetVarShort(L"DIMZIN", dimzin);
  hxedPromptF(ResText(22309, L"\n当前点模式:  PDMODE=%d  PDSIZE=%s").load(), int(pdmode), size);

  bool multiple = false;
  ResKeyword keywords(30075, L"Multiple _Multiple");
  keywords.load();
  ResText singlePrompt(2230901, L"\n指定点 [多个(M)]：");
  singlePrompt.load();
  ResText multiplePrompt(22308, L"\n指定点：");
  multiplePrompt.load();
  for (;;) {
    if (multiple)
      hxedInitGet(512, nullptr);
    else
      hxedInitGet(513, keywords.text());
    ads_point p = {0, 0, 0};
    int r = hxedGetPoint(nullptr, multiple ? multiplePrompt.text() : singlePrompt.text(), p);
    if (r == RTNORM) {
      PointCmd one(OdGePoint3d(p[0], p[1], p[2]));
      one.createPoint();
      if (!multiple) return RTNORM;
      continue;
    }
    if (r == RTKWORD) {
      wchar_t word[128] = {0};
      hxedGetInput(word, 128);
      if (wcscasecmp(word, L"Multiple") == 0) multiple = true;
      continue;
    }
    return r;
  }
}

OdDbObjectId PointCmd::createPoint() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (!db) return OdDbObjectId();
  const double thickness = db->getTHICKNESS();
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  if (!normal.isZeroLength()) normal.normalize();
  double at[3] = {m_position.x, m_position.y, m_position.z};
  hxdbUcs2Wcs(at, at, false);
  OdDbObjectId spaceId = db->currentSpaceId();
  if (!spaceId.isValid()) return OdDbObjectId();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.openObject(OdDb::kForWrite).get());
  if (space.isNull()) return OdDbObjectId();
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition(OdGePoint3d(at[0], at[1], at[2]));
  point->setNormal(normal);
  point->setThickness(thickness);
  // The rotation of the point's display: the UCS X axis seen in the
  // point's own coordinate system.
  OdGeVector3d x = ucsXDir();
  double xv[3] = {x.x, x.y, x.z}, n[3] = {normal.x, normal.y, normal.z};
  hxdbWcs2Ecs(xv, xv, n, true);
  point->setEcsRotation(OdGeVector3d(xv[0], xv[1], xv[2]).angleTo(OdGeVector3d::kXAxis, OdGeVector3d::kZAxis));
  return space->appendOdDbEntity(point);
}
