#include "aligncmd.h"

#include "AtlStr.h"
#include "CommandTable.h"
#include "GeVector3d.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHxAlignCmd, L"ALIGNCMD")

namespace {

enum Text {
  kFirstSource, kFirstDest, kSecondSource, kSecondDest, kThirdSource, kThirdDest, kScaleQuestion, kInvalid,
  kSource12Same, kDest12Same, kSource23Same, kSource13Same, kSourcesCollinear, kDest23Same, kDest13Same,
  kDestsCollinear, kInvalidKeyword, kTextCount
};

// The prompts and messages, loaded once.
const CString* texts() {
  static const CString s_texts[kTextCount] = {
      ResText(23802, L"\n指定第一个源点: ").load(),
      ResText(23803, L"\n指定第一个目标点: ").load(),
      ResText(23804, L"\n指定第二个源点: ").load(),
      ResText(23805, L"\n指定第二个目标点: ").load(),
      ResText(23806, L"\n指定第三个源点或 <继续>: ").load(),
      ResText(23807, L"\n指定第三个目标点: ").load(),
      ResText(23808, L"\n是否基于对齐点缩放对象？[是(Y)/否(N)] <否>: ").load(),
      ResText(23809, L"\n无效输入。").load(),
      ResText(23810, L"\n第一个源点和第二个源点重合。").load(),
      ResText(23811, L"\n第一个目标点和第二个目标点重合。").load(),
      ResText(23812, L"\n第二个源点和第三个源点重合。").load(),
      ResText(23813, L"\n第一个源点和第三个源点重合。").load(),
      ResText(23814, L"\n三个源点共线。").load(),
      ResText(23815, L"\n第二个目标点和第三个目标点重合。").load(),
      ResText(23816, L"\n第一个目标点和第三个目标点重合。").load(),
      ResText(23817, L"\n三个目标点共线。").load(),
      ResText(23818, L"\n无效的选项关键字。").load(),
  };
  return s_texts;
}

void say(Text t) { hxutPrintf(L"%s", texts()[t].GetString()); }

OdGePoint3d toWcs(const OdGePoint3d& p) {
  double w[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(w, w, false);
  return OdGePoint3d(w[0], w[1], w[2]);
}

void asAds(const OdGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

OdGeVector3d ucsNormal() {
  OdGeVector3d n;
  ucsNormalVector(n);
  return n;
}

const double kPi = 3.141592653589793;

// The turn that brings s2 (already translated) onto the line d1 to d2.
OdGeMatrix3d turnStep(const OdGePoint3d& s2, const OdGePoint3d& d1, const OdGePoint3d& d2) {
  OdGeVector3d u = s2 - d1, w = d2 - d1;
  double angle = 0.0;
  OdGeVector3d axis;
  if (u.isParallelTo(w)) {
    angle = u.dotProduct(w) >= 0 ? 0.0 : kPi;
    axis = ucsNormal();
  } else {
    angle = u.angleTo(w);
    axis = u.crossProduct(w);
  }
  OdGeMatrix3d m;
  if (!axis.isZeroLength()) m.setToRotation(angle, axis, d1);
  return m;
}

}  // namespace

OdGeMatrix3d alignOnePair(const OdGePoint3d& s1, const OdGePoint3d& d1) {
  OdGeMatrix3d m;
  m.setToTranslation(d1 - s1);
  return m;
}

OdGeMatrix3d alignTwoPairs(const OdGePoint3d& s1, const OdGePoint3d& d1, const OdGePoint3d& s2,
                           const OdGePoint3d& d2, bool scale) {
  OdGeMatrix3d move = alignOnePair(s1, d1);
  const OdGePoint3d moved = move * s2;
  OdGeMatrix3d all = turnStep(moved, d1, d2) * move;
  const double from = moved.distanceTo(d1);
  if (scale && from > 0) {
    OdGeMatrix3d s;
    s.setToScaling(d2.distanceTo(d1) / from, d1);
    all = s * all;
  }
  return all;
}

OdGeMatrix3d alignThreePairs(const OdGePoint3d& s1, const OdGePoint3d& d1, const OdGePoint3d& s2,
                             const OdGePoint3d& d2, const OdGePoint3d& s3, const OdGePoint3d& d3) {
  OdGeMatrix3d all = alignTwoPairs(s1, d1, s2, d2, false);
  const OdGePoint3d t = all * s3;
  const OdGeVector3d a = d2 - d1;
  auto foot = [&](const OdGePoint3d& x) { return d1 + a * ((x - d1).dotProduct(a) / a.dotProduct(a)); };
  const double angle = (t - foot(t)).angleTo(d3 - foot(d3), a);
  OdGeMatrix3d turn;
  turn.setToRotation(angle, a, d2);
  return turn * all;
}

int CHxAlignCmd::execute() {
  addPointMonitor();
  m_selection.setFilterLockedLayer(true);
  m_selection.setRejectNonCurrentSpace(true);
  m_selection.setRejectPaperSpaceViewport(true);
  if (m_selection.impliedSelect() != RxSelectSet::kSelSetNormal) {
    m_selection.setFilterLockedLayer(true);
    if (m_selection.userSelect() != RxSelectSet::kSelSetNormal) return RTCAN;
  }
  return pairs();
}

int CHxAlignCmd::pairs() {
  ads_point p = {0, 0, 0}, base = {0, 0, 0};
  // The first pair: anything but a point asks again.
  for (;;) {
    hxedInitGet(129, nullptr);
    int r = hxedGetPoint(nullptr, texts()[kFirstSource].GetString(), p);
    if (r == RTCAN) return RTCAN;
    if (r == RTNORM) break;
    say(kInvalid);
  }
  m_source1.set(p[0], p[1], p[2]);
  asAds(m_source1, base);
  for (;;) {
    hxedInitGet(129, nullptr);
    int r = hxedGetPoint(base, texts()[kFirstDest].GetString(), p);
    if (r == RTCAN) return RTCAN;
    if (r == RTNORM) break;
    say(kInvalid);
  }
  m_dest1.set(p[0], p[1], p[2]);
  ads_point a, b;
  asAds(m_source1, a);
  asAds(m_dest1, b);
  hxedGrDraw(a, b, -1, 0);
  bool secondDrawn = false;
  int result = RTNORM;
  auto finish = [&](int status) {
    // Drawn again, the vectors go away; then the screen is refreshed.
    if (secondDrawn) {
      ads_point c, d;
      asAds(m_source2, c);
      asAds(m_dest2, d);
      hxedGrDraw(c, d, -1, 0);
    }
    hxedGrDraw(a, b, -1, 0);
    hxedRedraw(nullptr, 1);
    return status;
  };

  for (;;) {
    hxedInitGet(128, nullptr);
    int r = hxedGetPoint(nullptr, texts()[kSecondSource].GetString(), p);
    if (r == RTNONE) return finish(alignOne());
    if (r == RTKWORD) {
      say(kInvalid);
      continue;
    }
    if (r != RTNORM) return finish(r);
    OdGePoint3d q(p[0], p[1], p[2]);
    if (q.isEqualTo(m_source1)) {
      say(kSource12Same);
      continue;
    }
    m_source2 = q;
    break;
  }
  asAds(m_source2, base);
  for (;;) {
    hxedInitGet(129, nullptr);
    int r = hxedGetPoint(base, texts()[kSecondDest].GetString(), p);
    if (r == RTNONE || r == RTKWORD) {
      say(kInvalid);
      continue;
    }
    if (r != RTNORM) return finish(r);
    OdGePoint3d q(p[0], p[1], p[2]);
    if (q.isEqualTo(m_dest1)) {
      say(kDest12Same);
      continue;
    }
    m_dest2 = q;
    break;
  }
  {
    ads_point c, d;
    asAds(m_source2, c);
    asAds(m_dest2, d);
    hxedGrDraw(c, d, -1, 0);
    secondDrawn = true;
  }
  for (;;) {
    hxedInitGet(128, nullptr);
    int r = hxedGetPoint(nullptr, texts()[kThirdSource].GetString(), p);
    if (r == RTNONE) return finish(alignTwo());
    if (r == RTKWORD) {
      say(kInvalid);
      continue;
    }
    if (r != RTNORM) return finish(r);
    OdGePoint3d t(p[0], p[1], p[2]);
    if ((m_source2 - t).isParallelTo(m_source1 - t)) {
      say(kSourcesCollinear);
      continue;
    }
    if (t.isEqualTo(m_source1)) {
      say(kSource13Same);
      continue;
    }
    if (t.isEqualTo(m_source2)) {
      say(kSource23Same);
      continue;
    }
    m_source3 = t;
    break;
  }
  asAds(m_source3, base);
  for (;;) {
    hxedInitGet(129, nullptr);
    int r = hxedGetPoint(base, texts()[kThirdDest].GetString(), p);
    if (r == RTNONE || r == RTKWORD) {
      say(kInvalid);
      continue;
    }
    if (r != RTNORM) return finish(r);
    OdGePoint3d t(p[0], p[1], p[2]);
    if ((m_dest2 - t).isParallelTo(m_dest1 - t)) {
      say(kDestsCollinear);
      continue;
    }
    if (t.isEqualTo(m_dest1)) {
      say(kDest13Same);
      continue;
    }
    if (t.isEqualTo(m_dest2)) {
      say(kDest23Same);
      continue;
    }
    m_dest3 = t;
    break;
  }
  result = alignThree();
  return finish(result);
}

int CHxAlignCmd::alignOne() {
  m_selection.transformBy(alignOnePair(toWcs(m_source1), toWcs(m_dest1)), false);
  return RTNORM;
}

int CHxAlignCmd::alignTwo() {
  int answer = getYesNoKeyword(texts()[kScaleQuestion], false);
  if (answer < 0) return RTCAN;
  m_selection.transformBy(
      alignTwoPairs(toWcs(m_source1), toWcs(m_dest1), toWcs(m_source2), toWcs(m_dest2), answer == 0), false);
  return RTNORM;
}

int CHxAlignCmd::alignThree() {
  m_selection.transformBy(alignThreePairs(toWcs(m_source1), toWcs(m_dest1), toWcs(m_source2), toWcs(m_dest2),
                                          toWcs(m_source3), toWcs(m_dest3)),
                          false);
  return RTNORM;
}
