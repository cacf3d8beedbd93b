// HATCHSETORIGIN and HATCHGENERATEBOUNDARY: the pattern origin of selected
// hatches moved to a picked point, and new boundary objects drawn around
// selected hatches.
#include <cwchar>

#include "CommandTable.h"
#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "EdVarHelpers.h"
#include "BHatchCmd.h"
#include "HatchEditCmd.h"
#include "HatchLoopBuilder.h"
#include "ResText.h"
#include "RxCommand.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

namespace {

// The selection steps the hatch editing commands share: 5100 with the set,
// RTCAN (or RTERROR) otherwise.
int selectHatchSet(const wchar_t* mode, ads_name set) {
  short pickfirst = 1;
  lmutads::getVar(L"PICKFIRST", pickfirst, true);
  if (pickfirst == 0) hxedSSSetFirst(nullptr, nullptr);
  resbuf* filter = odutBuildList(RTDXF0, L"HATCH", 0);
  if (hxedInitGet(0, nullptr) != RTNORM) {
    odutRelRb(filter);
    return RTCAN;
  }
  ResText prompt(21644, L"\n选择图案填充对象: ");
  const wchar_t* prompts[2] = {prompt.load(), nullptr};
  prompts[1] = prompts[0];
  int r = hxedSSGet(mode, prompts, nullptr, filter, set);
  odutRelRb(filter);
  if (r == RTNONE || r == RTCAN) return RTCAN;
  if (r == RTERROR) {
    short err = 0;
    edGetVarShort(L"ERRNO", err);
    return err == 52 ? RTCAN : RTERROR;
  }
  return r;
}

OdDbObjectId idOf(const ads_name set, OdInt32 i) {
  ads_name e;
  OdDbObjectId id;
  if (hxedSSName(set, i, e) == RTNORM) oddbGetObjectId(id, e);
  return id;
}

}  // namespace

class CHxHatchSetOrigincmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxHatchSetOrigincmd)
 public:
  const wchar_t* idString() const override { return L"HATCHSETORIGINCMD"; }
  int execute() override {
    if (selectHatches() != RTNORM) return RTCAN;
    applyOrigin();
    return RTNORM;
  }

  int selectHatches() {
    ads_name set = {0, 0};
    int r = selectHatchSet(L":$", set);
    if (r != RTNORM) return r;
    OdInt32 n = 0;
    hxedSSLength(set, &n);
    int locked = 0;
    for (OdInt32 i = 0; i < n; ++i) {
      OdDbObjectId id = idOf(set, i);
      if (id.isNull() || !id.isValid()) continue;
      OdDbObjectPtr o = id.openObject();
      if (o.isNull()) continue;
      if (lmutads::isObjLocked(o.get(), 1)) ++locked;
      else m_hatchIds.append(id);
    }
    hxedSSFree(set);
    if (locked > 0) {
      hxutPrintf(ResText(51170, L"\n%d 个在锁定的图层上。").load(), locked);
      return RTNONE;
    }
    return m_hatchIds.isEmpty() ? RTNONE : RTNORM;
  }

  void applyOrigin() {
    hxedInitGet(0, nullptr);
    ads_point p = {0, 0, 0};
    if (hxedGetPoint(nullptr, ResText(49034, L"\n选择新的图案填充原点: ").load(), p) != RTNORM) return;
    // The picked point is converted as a point: the UCS origin counts.
    double w[3];
    hxdbUcs2Wcs(p, w, false);
    OdGePoint2d origin(w[0], w[1]);
    OdGePoint2d stored(w[0], w[1]);
    lmutads::setVar(L"HPORIGIN", stored, true);
    edSetVarShort(L"HPORIGINMODE", 0);
    short retain = 0, order = 0;
    lmutads::getVar(L"HPBOUNDRETAIN", retain, true);
    lmutads::getVar(L"HPDRAWORDER", order, true);
    for (const OdDbObjectId& id : m_hatchIds) {
      OdDbHatchPtr hatch = OdDbHatch::cast(id.openObject(OdDb::kForWrite));
      if (hatch.isNull()) break;
      HatchCreateOptions o;
      o.hatch = hatch.get();
      o.retainMode = retain;
      o.associative = hatch->associative();
      o.originMode = 0;
      o.origin = &origin;
      o.drawOrder = order;
      OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(hatch->queryX(OdDbAnnotativeObjectPE::desc()));
      if (!pe.isNull()) o.annotative = pe->annotative(hatch.get());
      CHxHatchLoopBuilder builder(false);
      bool rebuilt = builder.createHatch(o);
      if (!rebuilt) {
        // Nothing was rebuilt (its loops did not change) and the attempt
        // was rolled back: the hatch, opened again, takes the origin.
        hatch.release();
        hatch = OdDbHatch::cast(id.openObject(OdDb::kForWrite));
        if (hatch.isNull()) break;
        hatch->setOriginPoint(origin);
      }
      hatch->evaluateHatch(false);
    }
  }

 private:
  OdDbObjectIdArray m_hatchIds;
};

class CHxHatchGenerateBoundarycmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxHatchGenerateBoundarycmd)
 public:
  const wchar_t* idString() const override { return L"HATCHGENERATEBOUNDARYCMD"; }
  int execute() override {
    ads_name set = {0, 0};
    int r = selectHatchSet(L":$", set);
    if (r != RTNORM) return r;
    OdInt32 n = 0;
    hxedSSLength(set, &n);
    OdDbObjectIdArray hatchIds;
    for (OdInt32 i = 0; i < n; ++i) hatchIds.append(idOf(set, i));
    hxedSSFree(set);
    ads_name created = {0, 0};
    int result = RTNORM;
    for (const OdDbObjectId& id : hatchIds) {
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
      if (o.isNull()) o = id.openObject(OdDb::kForRead);
      if (o.isNull()) {
        result = RTERROR;
        break;
      }
      OdDbHatch* hatch = OdDbHatch::cast(o).get();
      if (!hatch) continue;
      CHxHatchLoopBuilder builder(false);
      OdDbObjectIdArray made;
      builder.createBoundaryFromHatch(&hatch, made, false, true);
      for (const OdDbObjectId& m : made) {
        ads_name e;
        if (oddbGetAdsName(e, m) != eOk) continue;
        if (created[0] == 0 && created[1] == 0) hxedSSAdd(e, nullptr, created);
        else hxedSSAdd(e, created, created);
      }
    }
    if (created[0] || created[1]) {
      hxedSSSetFirst(created, created);
      hxedSSFree(created);
    }
    return result;
  }
};

DW_DEFINE_COMMAND_ENTRY(CHxHatchSetOrigincmd, L"HATCHSETORIGINCMD")
DW_DEFINE_COMMAND_ENTRY(CHxHatchGenerateBoundarycmd, L"HATCHGENERATEBOUNDARYCMD")

// HATCH, BHATCH and HATCHEDIT open their dialogs in a host with dialogs;
// from a script or a program without a dialog request, and in this host,
// which has no hatch dialog yet, they run their command-line forms.
class CHxHatchCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxHatchCmd)
 public:
  const wchar_t* idString() const override { return L"HATCHCMD"; }
  int execute() override {
    hxedInitDialog(0);
    CHxSubHatchCmd sub;
    return sub.execute();
  }
};

class CHxBBHatchCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxBBHatchCmd)
 public:
  const wchar_t* idString() const override { return L"BHATCHCMD"; }
  int execute() override {
    hxedInitDialog(0);
    CHxBHatchCmd sub;
    return sub.execute();
  }
};

class CHxHatchEditCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxHatchEditCmd)
 public:
  const wchar_t* idString() const override { return L"HATCHEDITCMD"; }
  int execute() override {
    hxedInitDialog(0);
    CHxSubHatchEditcmd sub;
    return sub.execute();
  }
};

DW_DEFINE_COMMAND_ENTRY(CHxHatchCmd, L"HATCHCMD")
DW_DEFINE_COMMAND_ENTRY(CHxBBHatchCmd, L"BHATCHCMD")
DW_DEFINE_COMMAND_ENTRY(CHxHatchEditCmd, L"HATCHEDITCMD")
