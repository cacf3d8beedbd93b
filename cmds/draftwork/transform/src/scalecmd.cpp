#include "scalecmd.h"

#include <cmath>
#include <string>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbViewport.h"
#include "HxGlobalVarManager.h"
#include "ModuleRegistry.h"
#include "PakEntity.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "lmutadsView.h"
#include "transformpattern.h"

DW_DEFINE_COMMAND_ENTRY(CHxScaleCmd, L"SCALECMD")

namespace {

const double kDefaultLimit = 10000000000.0;
const double kTinyDistance = 1e-10;
const double kDistanceStep = 1e-5;

double remembered(const wchar_t* key) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instancePtr();
  double value = 1.0;
  if (!gv || gv->get(CString(key), value) != 0) return 1.0;
  return value;
}

void remember(const wchar_t* key, double value) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instance();
  if (!gv) return;
  gv->reg(HxGlobalVarManager::kModeDoc, CString(key));
  gv->set(CString(key), value);
}

OdGePoint3d toDisplay(const OdGePoint3d& p) {
  resbuf from{}, to{};
  from.restype = RTSHORT;
  from.resval.rint = 0;
  to.restype = RTSHORT;
  to.resval.rint = 2;
  ads_point in = {p.x, p.y, p.z}, out = {p.x, p.y, p.z};
  hxedTrans(in, &from, &to, 0, out);
  return OdGePoint3d(out[0], out[1], out[2]);
}

PakEntity* buildScalePreview(const RxSelectSet& selection) {
  ads_name name = {0, 0};
  selection.asAdsName(name);
  PakEntityPtr preview = PakEntityPtr(new PakEntity(name, 1));
  if (preview->numPreviews() == 0) return nullptr;
  return preview.detach();
}

}  // namespace

double scaleLastFactor() { return remembered(L"LAST_FACTOR"); }
double scaleLastReferenceLength() { return remembered(L"LAST_REFLEN"); }
double scaleLastNewLength() { return remembered(L"LAST_NEWLEN"); }
void setScaleLastFactor(double value) { remember(L"LAST_FACTOR", value); }
void setScaleLastReferenceLength(double value) { remember(L"LAST_REFLEN", value); }
void setScaleLastNewLength(double value) { remember(L"LAST_NEWLEN", value); }

HxEdJig::DragStatus CHxScaleJig::dragEntity(PakEntity* preview, const OdGePoint3d& base, bool referenceMode,
                                            double referenceLength) {
  if (!preview || (referenceMode && !(referenceLength > 0.0))) return kCancel;
  m_preview = preview;
  m_base = base;
  m_referenceMode = referenceMode;
  m_referenceLength = referenceLength;
  m_first = true;
  m_changed = false;
  return drag();
}

HxEdJig::DragStatus CHxScaleJig::sampler() {
  applyOptions();
  double d = 0.0;
  DragStatus s = acquireDist(d, m_base);
  if (s != kNormal) return s;
  m_factor = m_referenceMode ? d / m_referenceLength : d;
  if (m_first) {
    m_first = false;
    m_lastDistance = d;
    if (d < kTinyDistance) return kNormal;
    m_matrix = OdGeMatrix3d::scaling(m_factor, m_base);
    m_changed = true;
    return kNormal;
  }
  if (std::fabs(d - m_lastDistance) < kDistanceStep) return kNoChange;
  m_lastDistance = d;
  m_matrix = OdGeMatrix3d::scaling(d < kTinyDistance ? 1.0 : m_factor, m_base);
  m_changed = true;
  return kNormal;
}

bool CHxScaleJig::update() {
  if (!m_changed || !m_preview) return false;
  m_preview->rebuildClones();
  m_preview->transformBy(m_matrix);
  m_matrix = OdGeMatrix3d::kIdentity;
  m_changed = false;
  return true;
}

OdDbEntity* CHxScaleJig::entity() const { return m_preview; }

int CHxScaleCmd::execute() {
  RxSelectSet selection;
  TransformSelectOptions options;
  options.rejectNonCurrentSpace = false;
  options.rejectPaperSpaceViewport = false;
  applyTransformSelectOptions(selection, options);
  if (selection.impliedSelect(nullptr) == RxSelectSet::kSelSetNormal) {
    hxedSSSetFirst(nullptr, nullptr);
    hxedPromptF(ResText(25802, L"\n找到 %d 个").load(), int(selection.length()));
  } else {
    options.subentity = true;
    applyTransformSelectOptions(selection, options);
    if (selection.userSelect(nullptr) != RxSelectSet::kSelSetNormal) return RTCAN;
  }
  selection.addAssocViewportToSSget();
  SelectionHighlight highlight(selection);

  hxedInitGet(9, nullptr);
  ads_point p = {0.0, 0.0, 0.0};
  int r = hxedGetPoint(nullptr, ResText(25796, L"\n选择基点: ").load(), p);
  if (r != RTNORM) return r;
  const OdGePoint3d base = ucsToWcsPoint(OdGePoint3d(p[0], p[1], p[2]));

  PakEntity* preview = buildScalePreview(selection);
  if (!preview) return RTCAN;
  bool copy = false;
  bool cancelled = false;
  {
    CHxScaleJig jig;
    for (;;) {
      ResText format(25797, L"\n指定比例因子或 [复制(C)/参照(R)] <%s>:  ");
      format.load();
      std::wstring prompt = odFormatWide(format.text(), formatReal(scaleLastFactor(), kDefaultLimit).c_str());
      jig.setDispPrompt(L"%s", prompt.c_str());
      jig.setOptionText(ResKeyword(35002, L"Copy Reference _Copy Reference").load());
      jig.setSpecialCursor(2);
      jig.setUserInputControls(98);
      int status = jig.dragEntity(preview, base, false, 0.0);
      if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
        if (jig.factor() < kScaleMinFactor) {
          hxutPrintf(L"%s", ResText(25795, L"\n忽略极小的比例因子。").load());
          cancelled = true;
        } else {
          setScaleLastFactor(jig.factor());
        }
        break;
      }
      if (status == HxEdJig::kKW1) {
        copy = true;
        hxedPromptF(L"%s", ResText(25798, L"缩放一组选定对象。").load());
        continue;
      }
      if (status == HxEdJig::kKW2) {
        // The reference length.
        ResText refFormat(25799, L"\n指定参照长度 <%s>: ");
        refFormat.load();
        std::wstring refPrompt =
            odFormatWide(refFormat.text(), formatReal(scaleLastReferenceLength(), kDefaultLimit).c_str());
        hxedInitGet(6, nullptr);
        double length = 0.0;
        int rr = hxedGetDist(nullptr, refPrompt.c_str(), &length);
        if (rr == RTNORM)
          setScaleLastReferenceLength(length);
        else if (rr != RTNONE) {
          cancelled = true;
          break;
        }
        // The new length.
        ResText newFormat(25800, L"\n指定新的长度或 [点(P)] <%s>: ");
        newFormat.load();
        std::wstring newPrompt = odFormatWide(newFormat.text(), formatReal(scaleLastNewLength(), kDefaultLimit).c_str());
        jig.setDispPrompt(L"%s", newPrompt.c_str());
        jig.setOptionText(ResKeyword(35003, L"Points _Points").load());
        int ns = jig.dragEntity(preview, base, true, scaleLastReferenceLength());
        if (ns == HxEdJig::kNormal || ns == HxEdJig::kOther) {
          setScaleLastNewLength(jig.lastDistance());
        } else if (ns == HxEdJig::kKW1) {
          hxedInitGet(6, nullptr);
          double d = 0.0;
          if (hxedGetDist(nullptr, ResText(25801, L"\n指定第一点: ").load(), &d) != RTNORM) {
            cancelled = true;
            break;
          }
          setScaleLastNewLength(d);
        } else if (ns != HxEdJig::kNull) {
          cancelled = true;
          break;
        }
        const double factor = scaleLastNewLength() / scaleLastReferenceLength();
        // The small-factor check holds for the Reference path as well.
        if (!(factor >= kScaleMinFactor)) {
          hxutPrintf(L"%s", ResText(25795, L"\n忽略极小的比例因子。").load());
          cancelled = true;
          break;
        }
        setScaleLastFactor(factor);
        break;
      }
      if (status == HxEdJig::kNull) break;
      cancelled = true;
      break;
    }
  }
  preview->release();
  if (cancelled) return RTCAN;

  const double factor = scaleLastFactor();
  const OdGeMatrix3d m = OdGeMatrix3d::scaling(factor, base);
  OdArray<sViewportScaleData> viewports;
  if (copy) {
    OdDbDatabase* db = lmutads::curDocDatabase();
    if (!db) return RTCAN;
    OdDbObjectIdArray clones;
    OdDbObjectId owner = db->currentSpaceId();
    selection.deepClone(owner, clones, OdGeMatrix3d::kIdentity);
    collectViewportScaleData(clones, viewports);
    transformClones(clones, m);
  } else {
    OdDbObjectIdArray ids;
    selection.asIdArray(ids);
    collectViewportScaleData(ids, viewports);
    selection.transformBy(m, false);
  }
  keepViewportContent(factor, viewports);
  return RTNORM;
}

void collectViewportScaleData(const OdDbObjectIdArray& ids, OdArray<sViewportScaleData>& data) {
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForRead) != eOk) continue;
    const OdDbViewport* vp = OdDbViewport::cast(o.get()).get();
    if (vp && vp->nonRectClipEntityId().isNull()) {
      sViewportScaleData d;
      d.id = id;
      d.center = vp->centerPoint();
      d.viewCenter = vp->viewCenter();
      d.width = vp->width();
      d.height = vp->height();
      d.viewHeight = vp->viewHeight();
      d.customScale = vp->customScale();
      data.append(d);
    }
    o->close();
  }
}

void keepViewportContent(double f, const OdArray<sViewportScaleData>& data) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db || data.isEmpty()) return;
  db->startTransaction();
  const double e = 0.5 - 0.5 * f;
  for (const sViewportScaleData& d : data) {
    OdGePoint3d p = toDisplay(d.center);
    p.x -= d.width * e;
    p.y -= d.height * e;
    OdGePoint2d v = d.viewCenter;
    if (d.height != 0.0) v.x -= d.viewHeight * (d.width / d.height) * e;
    v.y -= d.viewHeight * e;
    OdDbObjectPtr o;
    if (d.id.openObject(o, OdDb::kForWrite) != eOk) continue;
    if (OdDbViewport* vp = OdDbViewport::cast(o.get()).get()) {
      vp->setCustomScale(d.customScale);
      const OdGePoint3d c2 = toDisplay(vp->centerPoint());
      if (d.customScale != 0.0)
        vp->setViewCenter(OdGePoint2d(v.x + (c2.x - p.x) / d.customScale, v.y + (c2.y - p.y) / d.customScale));
    }
    o->close();
  }
  db->endTransaction();
}

void transformClones(const OdDbObjectIdArray& ids, const OdGeMatrix3d& m) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (db) db->startTransaction();
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForWrite) != eOk) continue;
    if (OdDbEntity* e = OdDbEntity::cast(o.get()).get()) e->transformBy(m);
    o->close();
  }
  if (db) db->endTransaction();
}
