#include "hxedHatch.h"

#include "CmColor.h"
#include "HxAdApplication.h"
#include "hxed.h"

void ADCHatchGetRegistryHPFileName(OdString& name) {
  wchar_t value[512];
  if (hxedGetEnv(L"PatternFile", value, 512) == RTNORM && value[0]) {
    name = value;
  } else {
    name = hxedGetVarI(L"MEASUREMENT", 0) == 1 ? L"hxadiso.pat" : L"hxad.pat";
  }
  if (HxAdApplication* app = hxedHostApplication()) {
    OdString own = app->productSubstitute(L"FILE", name);
    if (!own.isEmpty()) name = own;
  }
}

int hxedPostRegen(int, const OdDbObjectIdArray&) { return hxedPostRegen(); }

bool hxedManuallyInput() {
  int active = hxedGetVarI(L"CMDACTIVE", 0);
  return (active & (0x04 | 0x20)) == 0;
}

bool hxedIsDragContinue() { return false; }

unsigned long hxedGetRGB(int colorIndex) {
  if (colorIndex <= 0 || colorIndex >= 256) return 0;
  OdUInt32 rgb = OdCmEntityColor::lookUpRGB(OdUInt8(colorIndex));
  return rgb & 0xFFFFFF;
}
