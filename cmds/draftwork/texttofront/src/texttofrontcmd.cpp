#include "texttofrontcmd.h"

#include <string>

#include "CommandTable.h"
#include "hxedEdit.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "resbuf.h"

DW_DEFINE_COMMAND_ENTRY(CHxTextToFrontCmd, L"TextToFrontCmd")

const wchar_t* textToFrontTypes(const wchar_t* reply) {
  const OdString r(reply ? reply : L"");
  if (r.iCompare(L"Text") == 0) return L"TEXT,MTEXT,ATTDEF";
  if (r.iCompare(L"Dimensions") == 0) return L"DIMENSION,ARC_DIMENSION,LARGE_RADIAL_DIMENSION";
  if (r.iCompare(L"Leaders") == 0) return L"LEADER,MULTILEADER";
  if (r.isEmpty() || r.iCompare(L"All") == 0)
    return L"TEXT,MTEXT,ATTDEF,DIMENSION,LEADER,MULTILEADER,ARC_DIMENSION,LARGE_RADIAL_DIMENSION";
  return nullptr;
}

int CHxTextToFrontCmd::execute() {
  if (hxedInitGet(0, ResKeyword(35048, L"Text Dimensions Leaders All _Text Dimensions Leaders All").load()) != RTNORM)
    return RTERROR;
  wchar_t reply[132] = {0};
  const int r = hxedGetKword(ResText(26697, L"\n前置 [文字(T)/标注(D)/引线(L)/全部(A)] <全部>: ").load(), reply, 132);
  if (r != RTNORM && r != RTNONE) return r;
  const wchar_t* types = textToFrontTypes(r == RTNONE ? L"" : reply);
  if (!types) return r;

  short tilemode = 1;
  getSysVarShort(L"TILEMODE", tilemode);
  resbuf* filter = nullptr;
  if (tilemode != 0) {
    filter = odutBuildList(67, 0, RTDXF0, types, 0);
  } else {
    std::wstring ctab;
    getSysVarWString(L"CTAB", ctab);
    filter = odutBuildList(67, 1, 410, ctab.c_str(), RTDXF0, types, 0);
  }
  if (hxedInitGet(1, nullptr) != RTNORM) {
    odutRelRb(filter);
    return RTERROR;
  }
  ads_name ss = {0, 0};
  const int got = hxedSSGet(L"X", nullptr, nullptr, filter, ss);
  odutRelRb(filter);
  OdInt32 length = 0;
  if (got != RTNORM) {
    hxutPrintf(L"%s", ResText(26698, L"\n未找到对象。").load());
    return RTNORM;
  }
  const int lr = hxedSSLength(ss, &length);
  if (lr != RTNORM) {
    hxedSSFree(ss);
    return lr;
  }
  if (length == 0) {
    hxedSSFree(ss);
    hxutPrintf(L"%s", ResText(26698, L"\n未找到对象。").load());
    return RTNORM;
  }
  short cmdecho = 0;
  getSysVarShort(L"CMDECHO", cmdecho);
  setSysVarShort(L"CMDECHO", 0);
  RxSelectSet selection;
  selection.attach(ss);
  OdDbObjectIdArray ids;
  selection.asIdArray(ids);
  short drawOrderCtl = 3;
  getSysVarShort(L"DRAWORDERCTL", drawOrderCtl);
  if (drawOrderCtl != 3) setSysVarShort(L"DRAWORDERCTL", 3);
  if (hxedDrawOrderInherit(OdDbObjectId(), ids, 2) == eOk)
    hxutPrintf(ResText(26699, L"\n已前置 %d 个对象。").load(), int(length));
  if (drawOrderCtl == 0 || drawOrderCtl == 2) {
    short echo = 0;
    getSysVarShort(L"CMDECHO", echo);
    setSysVarShort(L"CMDECHO", 0);
    hxedPostRegen();
    setSysVarShort(L"CMDECHO", echo);
  }
  if (drawOrderCtl != 3) setSysVarShort(L"DRAWORDERCTL", drawOrderCtl);
  setSysVarShort(L"CMDECHO", cmdecho);
  return RTNORM;
}
