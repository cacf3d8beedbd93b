#include "basecmd.h"

#include <cmath>

#include "CommandTable.h"
#include "EdVarHelpers.h"
#include "ResText.h"
#include "hxdbUnits.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHxBaseCmd, L"BASECMD")

OdString formatBaseCoordinate(double value) {
  short lunits = 2;
  if (edGetVarShort(L"LUNITS", lunits) != RTNORM) lunits = 2;
  int unit = -1;
  if ((lunits >= 2 && lunits <= 4 && value >= 1e11) || (lunits == 5 && value >= 1.2e11)) unit = 1;
  short dimzin = 0;
  const bool haveDimzin = edGetVarShort(L"DIMZIN", dimzin) == RTNORM;
  edSetVarShort(L"DIMZIN", 1);
  wchar_t text[256] = {0};
  hxdbRToS(value, unit, -1, text, 256);
  if (haveDimzin) edSetVarShort(L"DIMZIN", dimzin);
  return OdString(text);
}

int CHxBaseCmd::execute() {
  OdGePoint3d base;
  const int r = getSysVarPoint3d(L"INSBASE", base);
  if (r != RTNORM) return r;
  OdString prompt = ResText(22319, L"输入基点 <").load();
  prompt += formatBaseCoordinate(base.x);
  prompt += L",";
  prompt += formatBaseCoordinate(base.y);
  prompt += L",";
  prompt += formatBaseCoordinate(base.z);
  prompt += L">: ";
  hxedInitGet(0, nullptr);
  ads_point p = {0, 0, 0};
  const int status = hxedGetPoint(nullptr, prompt.c_str(), p);
  if (status == RTNORM) {
    if (std::fabs(p[2]) >= 1e-6) hxedPrompt(ResText(22320, L"注意: 插入基点的 Z 坐标不为零。").load());
    setSysVarPoint3d(L"INSBASE", OdGePoint3d(p[0], p[1], p[2]));
  }
  return status;
}
