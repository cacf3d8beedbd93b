#include "align3dcmd.h"

#include <cwchar>

#include "CommandTable.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "GeVector3d.h"
#include "OdError.h"
#include "PakEntity.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "hxdbObjectQueries.h"
#include "hxdbUcs.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHx3DAlignCmd, L"3DALIGNCMD")

namespace {

const double kTiny = 1e-10;

void ucsAxes(OdGeVector3d& x, OdGeVector3d& y, OdGeVector3d& z) {
  OdGeMatrix3d ucs;
  hxedGetCurrentUCS(ucs);
  OdGePoint3d origin;
  ucs.getCoordSystem(origin, x, y, z);
}

OdGePoint3d toWcs(const ads_point p) {
  double w[3] = {p[0], p[1], p[2]};
  hxdbUcs2Wcs(w, w, false);
  return OdGePoint3d(w[0], w[1], w[2]);
}

void toUcs(const OdGePoint3d& p, ads_point out) {
  double w[3] = {p.x, p.y, p.z};
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
  hxdbWcs2Ucs(w, out, false);
}

OdGeVector3d unit(OdGeVector3d v) {
  if (!v.isZeroLength()) v.normalize();
  return v;
}

}  // namespace

bool align3dFrame(const OdGePoint3dArray& p, OdGeMatrix3d& frame) {
  if (p.isEmpty()) return false;
  OdGeVector3d xu, yu, zu;
  ucsAxes(xu, yu, zu);
  OdGeVector3d x = xu, y = yu, z = zu;
  if (p.size() == 2) {
    x = unit(p[1] - p[0]);
    if (x.isParallelTo(zu)) {
      z = -1.0 * x.perpVector();
      y = z.crossProduct(x);
    } else {
      y = unit(zu.crossProduct(x));
      z = x.crossProduct(y);
    }
  } else if (p.size() >= 3) {
    x = unit(p[1] - p[0]);
    OdGeVector3d w = unit(p[2] - p[0]);
    z = x.crossProduct(w);
    y = z.crossProduct(x);
  }
  frame.setCoordSystem(p[0], unit(x), unit(y), unit(z));
  return true;
}

bool align3dPreviewFrame(const OdGePoint3dArray& t, const OdGePoint3d& c, OdGeMatrix3d& frame) {
  OdGeVector3d xu, yu, zu;
  ucsAxes(xu, yu, zu);
  if (t.isEmpty()) {
    frame.setCoordSystem(c, xu, yu, zu);
    return true;
  }
  if (t.size() == 1) {
    OdGeVector3d d = c - t[0];
    if (d.length() < kTiny) return false;
    OdGeVector3d x = unit(d), y, z;
    OdGeVector3d n = zu;
    if (n.isParallelTo(x)) {
      z = unit(x.perpVector());
      y = z.crossProduct(x);
    } else if (n.isPerpendicularTo(x)) {
      z = n;
      y = n.crossProduct(x);
    } else {
      y = unit(x.perpVector());
      z = x.crossProduct(y);
    }
    frame.setCoordSystem(t[0], x, unit(y), unit(z));
    return true;
  }
  OdGeVector3d x = t[1] - t[0];
  OdGeVector3d w = c - t[0];
  if (w.length() < kTiny) return false;
  OdGeVector3d z = x.crossProduct(w);
  OdGeVector3d y = z.crossProduct(x);
  if (y.length() < kTiny) return false;
  frame.setCoordSystem(t[0], unit(x), unit(y), unit(z));
  return true;
}

// ---------------------------------------------------------------------------

void g3dalignJig::setup(OdDbEntity* preview, const OdGeMatrix3d& sourceFrame, const OdGePoint3d& basePoint) {
  m_preview = preview;
  m_sourceFrame = sourceFrame;
  m_base = basePoint;
  m_current = basePoint;
  m_prompts[0] = ResText(21048, L"\n 指定目标平面和方向 ...\n指定第一个目标点: ").load();
  m_prompts[1] = ResText(21049, L"\n指定第二个目标点或 [退出(X)] <X>: ").load();
  m_prompts[2] = ResText(21050, L"\n指定第三个目标点或 [退出(X)] <X>: ").load();
}

HxEdJig::DragStatus g3dalignJig::sampler() {
  setKeywordList(m_keywords.GetString());
  setUserInputControls(m_targets.isEmpty() ? 0x1082 : 0x82);
  OdGePoint3d p;
  DragStatus s = acquirePoint(p, m_base);
  if (s == kNormal) {
    const bool same = p.distanceTo(m_base) <= kTiny || p.distanceTo(m_current) <= kTiny;
    m_current = p;
    return same ? kNoChange : kNormal;
  }
  if (s == kNull || (s >= kKW1 && s <= kKW4)) return kNull;
  return s;
}

bool g3dalignJig::update() {
  OdGeMatrix3d f;
  if (!align3dPreviewFrame(m_targets, m_current, f)) return true;
  OdGeMatrix3d m = f * m_sourceFrame.inverse();
  if (m_preview) m_preview->transformBy(m * m_applied.inverse());
  m_applied = m;
  return true;
}

bool g3dalignJig::pick() {
  for (int step = 0; step < 3;) {
    setDispPrompt(L"%s", m_prompts[step].GetString());
    DragStatus s = drag();
    if (s == kNormal) {
      if (!m_targets.isEmpty()) {
        if (m_targets.size() == 1 && m_current.isEqualTo(m_targets[0])) {
          hxutPrintf(L"%s", ResText(21051, L"\n第一个目标点和第二个目标点重合。\n").load());
          continue;
        }
        if (m_targets.size() == 2) {
          if (m_current.isEqualTo(m_targets[0])) {
            hxutPrintf(L"%s", ResText(21053, L"\n第一个目标点和第三个目标点重合。\n").load());
            continue;
          }
          if (m_current.isEqualTo(m_targets[1])) {
            hxutPrintf(L"%s", ResText(21052, L"\n第二个目标点和第三个目标点重合。\n").load());
            continue;
          }
          if ((m_current - m_targets[0]).isParallelTo(m_targets[1] - m_current)) {
            hxutPrintf(L"%s", ResText(21054, L"\n三个目标点共线。\n").load());
            continue;
          }
        }
      }
      m_targets.append(m_current);
      m_base = m_targets[0];
      m_keywords = ResKeyword(30053, L"eXit X _eXit X").load();
      ++step;
      continue;
    }
    if (s == kNull) {
      if (!m_targets.isEmpty()) return true;
      hxutPrintf(L"%s", ResText(21047, L"\n点无效。\n").load());
      hxedTerminalLsp(0);
      continue;
    }
    if (s == kCancel) {
      m_targets.clear();
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------

int CHx3DAlignCmd::selectObjects() {
  RxSelectSet ss;
  ss.setFilterLockedLayer(true);
  if (ss.impliedSelect() != RxSelectSet::kSelSetNormal) {
    ss.setRejectPaperSpaceViewport(true);
    ss.setRejectNonCurrentSpace(true);
    if (ss.userSelect() != RxSelectSet::kSelSetNormal) return RTCAN;
  }
  ss.asIdArray(m_selection);
  return m_selection.isEmpty() ? RTCAN : RTNORM;
}

int CHx3DAlignCmd::askSourcePoints() {
  ResText invalid(21055, L"\n无效输入。\n");
  invalid.load();
  ads_point p = {0, 0, 0};
  // The base point, or Copy first.
  bool copyOffered = true;
  for (;;) {
    if (copyOffered) {
      hxedInitGet(129, L"Copy _Copy");
    } else {
      hxedInitGet(129, nullptr);
    }
    int r = hxedGetPoint(nullptr,
                         copyOffered ? ResText(21043, L"\n 指定源平面和方向 ...\n指定基点或 [复制(C)]: ").load()
                                     : ResText(21044, L"\n指定基点: ").load(),
                         p);
    if (r == RTNORM) break;
    if (r == RTKWORD) {
      wchar_t word[132] = {0};
      hxedGetInput(word, 132);
      if (copyOffered && wcscasecmp(word, L"Copy") == 0) {
        m_copy = true;
        copyOffered = false;
      } else {
        hxutPrintf(L"%s", invalid.text());
      }
      continue;
    }
    if (r == RTCAN || r == RTERROR) return RTCAN;
  }
  m_source.append(toWcs(p));
  ads_point first;
  toUcs(m_source[0], first);
  for (int step = 1; step < 3;) {
    hxedInitGet(128, ResKeyword(30052, L"Continue _Continue").load());
    int r = hxedGetPoint(first,
                         step == 1 ? ResText(21045, L"\n指定第二个点或 [继续(C)] <C>: ").load()
                                   : ResText(21046, L"\n指定第三个点或 [继续(C)] <C>: ").load(),
                         p);
    if (r == RTNONE) return RTNORM;
    if (r == RTKWORD) {
      wchar_t word[132] = {0};
      hxedGetInput(word, 132);
      if (wcscasecmp(word, L"Continue") == 0) return RTNORM;
      hxutPrintf(L"%s", invalid.text());
      continue;
    }
    if (r != RTNORM) return RTCAN;
    OdGePoint3d w = toWcs(p);
    if (step == 1) {
      if (w.isEqualTo(m_source[0])) {
        hxutPrintf(L"%s", ResText(21051, L"\n第一个目标点和第二个目标点重合。\n").load());
        continue;
      }
    } else {
      if (w.isEqualTo(m_source[0])) {
        hxutPrintf(L"%s", ResText(21053, L"\n第一个目标点和第三个目标点重合。\n").load());
        continue;
      }
      if (w.isEqualTo(m_source[1])) {
        hxutPrintf(L"%s", ResText(21052, L"\n第二个目标点和第三个目标点重合。\n").load());
        continue;
      }
      if ((w - m_source[1]).isParallelTo(m_source[0] - w)) {
        hxutPrintf(L"%s", ResText(21054, L"\n三个目标点共线。\n").load());
        continue;
      }
    }
    m_source.append(w);
    ++step;
  }
  return RTNORM;
}

int CHx3DAlignCmd::askTargetPoints() {
  PakEntityPtr preview(new PakEntity);
  preview->loadFromIds(m_selection);
  g3dalignJig jig;
  jig.setup(preview.get(), m_sourceFrame, m_source[0]);
  if (!jig.pick()) return RTCAN;
  m_target = jig.targetPoints();
  return m_target.isEmpty() ? RTCAN : RTNORM;
}

OdSmartPtr<OdDbEntity> CHx3DAlignCmd::copyOf(const OdDbEntity* source) {
  if (!source) return OdSmartPtr<OdDbEntity>();
  try {
    const OdDbEntity* from = source;
    OdDbBlockReferencePtr single;
    if (source->isA()->name().iCompare(L"AcDbMInsertBlock") == 0) {
      const OdDbBlockReference* mi = static_cast<const OdDbBlockReference*>(source);
      single = OdDbBlockReference::createObject();
      single->setPropertiesFrom(mi);
      single->setBlockTableRecord(mi->blockTableRecord());
      single->setNormal(mi->normal());
      single->setPosition(mi->position());
      single->setRotation(mi->rotation());
      single->setScaleFactors(mi->scaleFactors());
      from = single.get();
    }
    OdRxObjectPtr made = from->isA()->create();
    OdSmartPtr<OdDbEntity> copy = OdDbEntity::cast(made.get());
    if (copy.isNull()) return copy;
    copy->copyFrom(from);
    return copy;
  } catch (const OdError&) {
    return OdSmartPtr<OdDbEntity>();
  }
}

int CHx3DAlignCmd::execute() {
  if (!hxdbGetBeditBlockTableRecord().isNull()) {
    hxutPrintf(ResText(210551, L"** 不允许在块编辑器中使用 %s 命令。**\n").load(), L"3DALIGN");
    return RTNORM;
  }
  if (selectObjects() != RTNORM) return RTCAN;
  if (askSourcePoints() != RTNORM) return RTCAN;
  if (!align3dFrame(m_source, m_sourceFrame)) return RTCAN;
  if (askTargetPoints() != RTNORM) return RTCAN;
  if (m_target.size() == 2) {
    OdGeVector3d n;
    ucsNormalVector(n);
    OdGeVector3d d = unit(m_target[1] - m_target[0]);
    if (!d.isPerpendicularTo(n) && !d.isParallelTo(n)) return RTNONE;
  }
  if (!align3dFrame(m_target, m_targetFrame)) return RTCAN;
  const OdGeMatrix3d xform = m_targetFrame * m_sourceFrame.inverse();

  OdArray<OdDbEntityPtr> open;
  for (const OdDbObjectId& id : m_selection) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    if (!e.isNull()) open.append(e);
  }
  OdArray<OdDbEntityPtr> moving = open;
  if (m_copy && !open.isEmpty()) {
    moving.clear();
    OdDbDatabase* db = open[0]->database();
    db->startTransaction();
    OdDbObjectPtr firstOwner = open[0]->ownerId().openObject(OdDb::kForWrite);
    if (firstOwner.isNull()) {
      db->abortTransaction();
    } else {
      firstOwner = nullptr;
      for (const OdDbEntityPtr& e : open) {
        OdSmartPtr<OdDbEntity> copy = copyOf(e.get());
        if (copy.isNull()) continue;
        // Each copy goes where its source lives: paper-space objects stay in
        // their layout.
        OdDbBlockTableRecordPtr owner =
            OdDbBlockTableRecord::cast(e->ownerId().openObject(OdDb::kForWrite).get());
        if (owner.isNull() || owner->appendOdDbEntity(copy).isNull()) continue;
        moving.append(copy);
      }
      db->endTransaction();
    }
    open.clear();
  }
  for (const OdDbEntityPtr& e : moving) e->transformBy(xform);
  return RTNORM;
}
