#include "linecmd.h"

#include <cfloat>
#include <cmath>
#include <cwchar>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbLine.h"
#include "DbObject.h"
#include "DbRay.h"
#include "DbXline.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "OpenLine.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "speciallinejig.h"

DW_DEFINE_COMMAND_ENTRY(LineCmd, L"LINECMD")

namespace {

// Texts whose two uses carry two defaults are loaded through these named
// ids: they stay out of the gathered resource library, so that each use
// keeps its own text.
const int kLengthPromptId = 25825;
const int kAnglePromptAfterLineId = 52109;
const int kAngleAfterReferenceId = 52108;
const int kRectangleWidthId = 203622;

const double kPi = 3.141592653589793;
// Reference lines shorter than this give no direction.
const double kMinReferenceLength = 0.001;

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGeVector3d ucsToWcs(const OdGeVector3d& v) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  hxdbUcs2Wcs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

// A keyword read back with hxedGetInput, compared without regard to case.
bool isWord(const wchar_t* text, const wchar_t* word) { return OdString(text).iCompare(word) == 0; }

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The kind of a snapped object for the tangent construction, or -1 when
// the snap is dropped (a tangent to a straight object, other entities).
int snappedKind(const OdDbEntity* entity, bool tangent) {
  if (!entity) return HxSpecialLineJig::kNoKind;
  if (entity->isKindOf(OdDbArc::desc())) return HxSpecialLineJig::kArc;
  if (entity->isKindOf(OdDbCircle::desc())) return HxSpecialLineJig::kCircle;
  if (tangent) return HxSpecialLineJig::kNoKind;
  if (entity->isKindOf(OdDbLine::desc())) return HxSpecialLineJig::kLine;
  if (entity->isKindOf(OdDbXline::desc())) return HxSpecialLineJig::kXline;
  if (entity->isKindOf(OdDbRay::desc())) return HxSpecialLineJig::kRay;
  return HxSpecialLineJig::kNoKind;
}

// The host status a drag result stands for, as the last input's status.
int dragInputStatus(int drag) {
  if (drag == HxEdJig::kNormal) return RTNORM;
  if (drag == HxEdJig::kCancel) return RTCAN;
  if (drag == HxEdJig::kNull) return RTNONE;
  if (drag > 0) return RTKWORD;
  return RTERROR;
}

// Start and end of a line picked as a reference, WCS; false when the
// selection does not hold a line that opens.
bool referenceLine(const ads_name set, OdGePoint3d& start, OdGePoint3d& end) {
  ads_name entity;
  if (hxedSSName(set, 0, entity) != RTNORM) return false;
  OdDbObjectId id;
  if (oddbGetObjectId(id, entity) != eOk) return false;
  OdSmartPtr<OdDbLine> line;
  if (openLine(line, id, 0) != 0) return false;
  start = line->startPoint();
  end = line->endPoint();
  return true;
}

// One reference line chosen by a single pick (only lines are offered);
// RTCAN when the user cancelled, RTNORM with its ends in WCS.
int selectReferenceLine(OdGePoint3d& start, OdGePoint3d& end, bool inUcs) {
  ResText prompt(52112, L"\nSelect a line object:");
  const wchar_t* prompts[2] = {prompt.load(), prompt.text()};
  for (;;) {
    resbuf* filter = odutBuildList(RTDXF0, L"LINE", 0);
    ads_name set = {0, 0};
    int r = hxedSSGet(L":$:S", prompts, nullptr, filter, set);
    odutRelRb(filter);
    if (r == RTCAN) return RTCAN;
    if (r != RTNORM) {
      hxedSSFree(set);
      continue;
    }
    bool ok = referenceLine(set, start, end);
    if (ok && inUcs) {
      start = wcsToUcs(start);
      end = wcsToUcs(end);
    }
    if (!ok || start.distanceTo(end) < kMinReferenceLength) {
      hxutPrintf(L"%s", ResText(521121, L"\nReference line object is invalid").load());
      hxedSSFree(set);
      continue;
    }
    hxedSSFree(set);
    return RTNORM;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// One run of the prompt sequence: the state of the run and one function per
// step. Each step says how the run goes on.

namespace {

enum class Next { kPass, kFinish, kReturn };

class LineInput {
 public:
  LineInput(LineCmd& cmd, bool rectangleMode) : m_cmd(cmd), m_rect(rectangleMode) {
    m_prompts[0] = m_firstPrompt.load();
    m_prompts[1] = rectangleMode ? m_rectNextPrompt.load() : m_nextPrompt.load();
    m_prompts[2] = m_closePrompt.load();
    m_keywords[0] = L"";
    m_keywords[1] = rectangleMode ? m_rectKeywords.load() : m_nextKeywords.load();
    m_keywords[2] = m_closeKeywords.load();
  }

  int run();

 private:
  OdGePoint3dArray& points() { return m_cmd.points(); }
  Next firstPointResult(int status, const OdGePoint3d& point, bool resumed);
  Next construction(const OdGePoint3d& pickWcs, bool resumed);
  Next pointResult(int status, const ads_point point, int count);
  Next continuation(bool fromPointPrompt);
  void dropLast();
  Next undo();
  Next angle(int count);
  Next length(int count);
  Next close();
  int finish();
  Next afterLengthDrag(bool cancelled) { return cancelled || m_rect ? Next::kFinish : Next::kPass; }
  void addLine(const OdGePoint3d& start, const OdGePoint3d& end) {
    OdDbObjectId id = m_cmd.createLine(start, end);
    if (!id.isNull()) m_created.append(id);
  }

  LineCmd& m_cmd;
  bool m_rect;
  ResText m_firstPrompt{25820, L"\nSpecify first point: "};
  ResText m_nextPrompt{52110, L"\nSpecify next point or [Angle/Length/Undo]: "};
  ResText m_rectNextPrompt{203623, L"\next point or [angle(A)]: "};
  ResText m_closePrompt{52111, L"\nSpecify next point or [Angle/Length/Closed/Undo]: "};
  ResKeyword m_nextKeywords{25103, L"Angle Length Undo _Angle Length Undo"};
  ResKeyword m_rectKeywords{25105, L"Angle _Angle"};
  ResKeyword m_closeKeywords{25104, L"Angle Length Close Undo _Angle Length Close Undo"};
  const wchar_t* m_prompts[3];
  const wchar_t* m_keywords[3];

  OdDbObjectIdArray m_created;
  OdSmartPtr<OdDbEntity> m_snapped;  // the copy a tangent or perpendicular snap gave
  int m_snapMode = 0;
  OdDbObjectId m_snappedId;
  bool m_resume = false;
  OdGePoint3d m_resumePoint;
  bool m_construction = false;
  int m_status = RTNORM;  // of the last input
  int m_result = RTNORM;  // for Next::kReturn
};

int LineInput::run() {
  for (;;) {
    const int count = int(points().size());
    const int index = count == 0 ? 0 : count <= 2 ? 1 : 2;
    ads_point base = {0, 0, 0};
    if (count >= 1) {
      hxedInitGet(0, m_keywords[index]);
      OdGePoint3d b = wcsToUcs(points().last());
      base[0] = b.x;
      base[1] = b.y;
      base[2] = b.z;
      OdGePoint3d last;
      if (getSysVarPoint3d(L"LASTPOINT", last) == RTNORM && !last.isEqualTo(b)) setSysVarPoint3d(L"LASTPOINT", b);
    } else {
      hxedInitGet(512, nullptr);
    }
    Next next;
    if (m_resume) {
      m_resume = false;
      next = firstPointResult(RTNORM, m_resumePoint, true);
    } else if (count == 0) {
      m_snapped.release();
      ads_point p = {0, 0, 0};
      m_snapMode = 0;
      int status = hxedGetPointEx(1, nullptr, m_prompts[0], p, &m_snapMode, &m_snappedId, &m_snapped);
      next = firstPointResult(status, OdGePoint3d(p[0], p[1], p[2]), false);
    } else {
      ads_point p = {0, 0, 0};
      int status = hxedGetPoint(base, m_prompts[index], p);
      next = pointResult(status, p, count);
    }
    if (next == Next::kFinish) return finish();
    if (next == Next::kReturn) return m_result;
  }
}

Next LineInput::firstPointResult(int status, const OdGePoint3d& point, bool resumed) {
  m_status = status;
  if (status == RTCAN) return Next::kFinish;
  if (status == RTNORM) {
    // A resume point is in WCS already.
    OdGePoint3d wcs = resumed ? point : ucsToWcs(point);
    if (m_snapMode != HxSpecialLineJig::kSnapTangent && m_snapMode != HxSpecialLineJig::kSnapPerpendicular) {
      points().append(wcs);
      return Next::kPass;
    }
    return construction(wcs, resumed);
  }
  if (status == RTNONE) return continuation(false);
  // Any other answer: the point is asked for once more, plainly.
  ads_point p = {0, 0, 0};
  int again = hxedGetPoint(nullptr, m_firstPrompt.text(), p);
  return pointResult(again, p, int(points().size()));
}

// The first segment tangent or perpendicular to the snapped object.
Next LineInput::construction(const OdGePoint3d& pickWcs, bool resumed) {
  const bool tangent = m_snapMode == HxSpecialLineJig::kSnapTangent;
  const int kind = snappedKind(m_snapped.get(), tangent);
  if (kind == HxSpecialLineJig::kNoKind) return Next::kPass;  // the first prompt again
  hxutPrintf(L"%s", m_prompts[1]);
  m_construction = false;
  HxSpecialLineJig jig(pickWcs, m_snapped.get());
  jig.m_mode = tangent ? HxSpecialLineJig::kTangent : HxSpecialLineJig::kPerpendicular;
  jig.m_kind = kind;
  if (const OdDbArc* arc = OdDbArc::cast(m_snapped.get()).get()) {
    jig.m_centre = arc->center();
    jig.m_radius = arc->radius();
  } else if (const OdDbCircle* circle = OdDbCircle::cast(m_snapped.get()).get()) {
    jig.m_centre = circle->center();
    jig.m_radius = circle->radius();
  }
  jig.setKeywordList(ResKeyword(25042, L"Undo _Undo").load());
  const int result = jig.run();
  m_status = dragInputStatus(result);
  if (result == 0) {
    m_resumePoint = jig.m_startPoint;
    // After an Undo back into the construction the point left from the
    // first try stands where the new start goes: the chain starts anew.
    if (resumed && points().size() == 1) points().removeLast();
    points().append(jig.m_startPoint);
    points().append(jig.m_endPoint);
    if (m_rect) return Next::kFinish;
    const int n = int(points().size());
    addLine(points()[n - 2], points()[n - 1]);
    m_construction = true;
    return Next::kPass;
  }
  if (result == 1) {
    wchar_t text[133] = {0};
    hxedGetInput(text);
    if (isWord(text, L"Undo")) dropLast();
    m_resume = false;
    return Next::kPass;
  }
  if (result == HxEdJig::kCancel || result == HxEdJig::kNull) return Next::kFinish;
  return Next::kPass;
}

Next LineInput::pointResult(int status, const ads_point point, int count) {
  m_status = status;
  switch (status) {
    case RTCAN: return Next::kFinish;
    case RTNORM: {
      points().append(ucsToWcs(OdGePoint3d(point[0], point[1], point[2])));
      const int n = int(points().size());
      if (n >= 2) {
        if (m_rect) return Next::kFinish;
        addLine(points()[n - 2], points()[n - 1]);
      }
      return Next::kPass;
    }
    case RTNONE: return count >= 1 ? Next::kFinish : continuation(true);
    case RTKWORD: {
      wchar_t text[133] = {0};
      hxedGetInput(text);
      if (isWord(text, L"Undo")) return undo();
      if (isWord(text, L"Angle")) return angle(count);
      if (isWord(text, L"Length")) return length(count);
      return close();
    }
    default: return Next::kFinish;
  }
}

// Enter at the first point: on from the end of the last line or arc.
Next LineInput::continuation(bool fromPointPrompt) {
  OdGePoint3d point;
  OdGeVector3d direction;
  bool isArc = false;
  if (edGetLastEntityPoint(point, direction, isArc) != RTNORM) {
    hxutPrintf(L"%s", ResText(25824, L"\nNo line or arc to continue.").load());
    hxedTerminalLsp(0);
    return Next::kPass;
  }
  points().append(point);
  if (!isArc) return Next::kPass;
  // From an arc the line goes on along the arc's end direction; only its
  // length is asked.
  const int last = int(points().size()) - 1;
  direction.normalize();
  if (fromPointPrompt) {
    return afterLengthDrag(m_cmd.dragLengthWcs(points(), last, m_created, direction));
  }
  HxLineJig jig(point, direction);
  if (m_rect)
    jig.setDispPrompt(L"%s", ResText(kRectangleWidthId, L"rectang width").load());
  else
    jig.setDispPrompt(L"%s", ResText(kLengthPromptId, L"Length of line: ").load());
  jig.setSpecialCursorType(HxEdJig::kRubberBand);
  const int result = jig.drag();
  m_status = dragInputStatus(result);
  if (result == HxEdJig::kNormal) {
    points().append(jig.endPoint());
    if (m_rect) return Next::kFinish;
    const int n = int(points().size());
    addLine(points()[n - 2], points()[n - 1]);
    return Next::kPass;
  }
  return result == HxEdJig::kCancel ? Next::kFinish : Next::kPass;
}

// Takes back the last line and its end point.
void LineInput::dropLast() {
  if (!m_created.isEmpty()) {
    const OdDbObjectId id = m_created.last();
    OdDbObjectPtr object;
    if (id.isValid() && oddbOpenObject(object, id, OdDb::kForWrite) == eOk) {
      object->erase(true);
      object.release();
    }
    m_created.removeLast();
  }
  if (!points().isEmpty()) points().removeLast();
  if (points().isEmpty()) hxedPrompt(ResText(25823, L"\nAll segments already undone.").load());
}

Next LineInput::undo() {
  dropLast();
  // Back to the first segment of a tangent construction: the construction
  // starts again from where it started, without a prompt.
  if (m_construction && points().size() == 1) m_resume = true;
  hxedTerminalLsp(0);
  return Next::kPass;
}

Next LineInput::angle(int count) {
  const OdGePoint3d last = wcsToUcs(points().last());
  ads_point base = {last.x, last.y, last.z};
  OdGeVector3d direction(1, 0, 0);
  const OdGeVector3d axis(0, 0, 1);
  ResText prompt;
  if (m_created.isEmpty()) {
    hxedInitGet(0, ResKeyword(25107, L"Reference _Reference").load());
    prompt = ResText(52107, L"Specify angle [Reference] <0>：");
  } else {
    hxedInitGet(0, ResKeyword(25106, L"Reference Previous Included_Reference Previous Included").load());
    prompt = ResText(kAnglePromptAfterLineId, L"\nSpecify angle [Reference/reference to Previous/Included angle] <0>:");
  }
  double value = 0;
  int status = hxedGetAngle(base, prompt.load(), &value);
  m_status = status;
  if (status == RTNORM) {
    double angbase = 0;
    lmutads::getVar(L"ANGBASE", angbase);
    direction.rotateBy(angbase + value, axis);
  } else if (status == RTKWORD) {
    wchar_t text[133] = {0};
    hxedGetInput(text);
    if (isWord(text, L"Reference")) {
      for (;;) {
        OdGePoint3d s, e;
        if (selectReferenceLine(s, e, true) == RTCAN) {
          m_status = RTCAN;
          return Next::kPass;
        }
        direction = e - s;
        status = hxedGetAngle(base, ResText(kAngleAfterReferenceId, L"\nSpecify an angle: ").load(), &value);
        m_status = status;
        if (status == RTNORM) {
          direction.rotateBy(value, axis);
          const bool cancelled = m_cmd.dragLength(points(), count - 1, m_created, direction);
          if (!cancelled && m_rect) {
            m_result = RTNORM;
            return Next::kReturn;
          }
          return Next::kPass;
        }
        if (status == RTNONE) {
          m_cmd.dragLength(points(), count - 1, m_created, direction);
          return Next::kPass;
        }
        if (status == RTCAN) {
          m_result = RTCAN;
          return Next::kReturn;
        }
      }
    }
    const bool included = isWord(text, L"Included");
    if (!included && !isWord(text, L"Previous")) return Next::kPass;
    OdSmartPtr<OdDbLine> line;
    if (m_created.isEmpty() || openLine(line, m_created.last(), 0) != 0) return Next::kFinish;
    const OdGePoint3d s = wcsToUcs(line->startPoint()), e = wcsToUcs(line->endPoint());
    line.release();
    if (s.distanceTo(e) < kMinReferenceLength) {
      hxutPrintf(L"%s", ResText(521121, L"\nReference line object is invalid").load());
      return Next::kPass;
    }
    direction = e - s;
    status = hxedGetAngle(base, ResText(kAngleAfterReferenceId, L"\nSpecify an angle:").load(), &value);
    m_status = status;
    if (status == RTNORM)
      direction.rotateBy(included ? kPi - value : value, axis);
    else if (status == RTCAN)
      return Next::kFinish;
    else if (status != RTNONE)
      return Next::kPass;
  } else if (status != RTNONE) {
    return Next::kFinish;
  }
  return afterLengthDrag(m_cmd.dragLength(points(), count - 1, m_created, direction));
}

Next LineInput::length(int count) {
  const OdGePoint3d last = wcsToUcs(points().last());
  ads_point base = {last.x, last.y, last.z};
  hxedInitGet(RSG_NONULL | RSG_NOZERO, nullptr);
  double value = 0;
  int status = hxedGetDist(base, ResText(52105, L"\nSpecify length: ").load(), &value);
  m_status = status;
  if (status == RTCAN) return Next::kFinish;
  if (status != RTNORM) return Next::kPass;
  return m_cmd.dragAngle(points(), count - 1, m_created, value) ? Next::kFinish : Next::kPass;
}

Next LineInput::close() {
  addLine(points().last(), points().first());
  return Next::kFinish;
}

// The end of the run: the last line's end and direction are kept for the
// next drawing command.
int LineInput::finish() {
  m_snapped.release();
  if (m_created.isEmpty()) return m_status;
  OdSmartPtr<OdDbLine> line;
  if (openLine(line, m_created.last(), 0) != 0) return m_status;
  const OdGePoint3d start = line->startPoint(), end = line->endPoint();
  line.release();
  return edSetLastEntityPoint(end, (end - start).normalize(), false, true);
}

}  // namespace

// ---------------------------------------------------------------------------

LineCmd::LineCmd() = default;
LineCmd::~LineCmd() = default;

int LineCmd::execute() { return inputLines(false); }

int LineCmd::inputLines(bool rectangleMode) {
  m_rectangleMode = rectangleMode;
  LineInput input(*this, rectangleMode);
  return input.run();
}

OdDbObjectId LineCmd::createLine(const OdGePoint3d& start, const OdGePoint3d& end) {
  OdDbDatabase* db = currentDatabase();
  const double thickness = db ? db->thickness() : 0.0;
  OdGeVector3d normal;
  ucsNormalVector(normal);
  OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
  line->setStartPoint(start);
  line->setEndPoint(end);
  line->setNormal(normal);
  line->setThickness(thickness);
  if (start.distanceTo(end) < 1e-6) {
    const OdGePoint3d u = wcsToUcs(start);
    const OdString x = formatReal(u.x, DBL_MAX), y = formatReal(u.y, DBL_MAX), z = formatReal(u.z, DBL_MAX);
    hxedPromptF(ResText(25819, L"已在 (%s, %s, %s) 创建零长度直线").load(), x.c_str(), y.c_str(), z.c_str());
  }
  OdSmartPtr<OdDbEntity> entity = line;
  line.release();
  return appendToCurrentSpace(entity, db, true);
}

void LineCmd::appendDragged(const OdGePoint3d& end, OdGePoint3dArray& points, OdDbObjectIdArray& created) {
  points.append(end);
  if (m_rectangleMode) return;
  const int n = int(points.size());
  created.append(createLine(points[n - 2], points[n - 1]));
}

bool LineCmd::dragLength(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created,
                         const OdGeVector3d& direction) {
  OdGeVector3d wcs = ucsToWcs(direction);
  return dragLengthWcs(points, lastIndex, created, wcs.normalize());
}

bool LineCmd::dragLengthWcs(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created,
                            const OdGeVector3d& direction) {
  if (lastIndex < 0 || lastIndex >= int(points.size())) return false;
  HxLineJig jig(points[lastIndex], direction);
  if (m_rectangleMode)
    jig.setDispPrompt(L"%s", ResText(kRectangleWidthId, L"rectang width：").load());
  else
    jig.setDispPrompt(L"%s", ResText(kLengthPromptId, L"直线长度：").load());
  jig.setSpecialCursorType(HxEdJig::kRubberBand);
  const int result = jig.drag();
  if (result == HxEdJig::kCancel) return true;
  if (result == HxEdJig::kNormal) appendDragged(jig.endPoint(), points, created);
  return false;
}

namespace {

// The second drag of the Length option, once a reference direction is
// known: the typed angle counts from it.
bool dragFromReference(HxLinelengthJig& jig, const OdGeVector3d& reference, bool included, bool& accepted) {
  jig.setKeywordText(nullptr);
  jig.setDispPrompt(L"%s", ResText(52106, L"\nSpecify angle: ").load());
  jig.setReference(reference, included);
  accepted = jig.drag() == HxEdJig::kNormal;
  return !accepted;
}

}  // namespace

bool LineCmd::dragAngle(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created, double length) {
  if (lastIndex < 0 || lastIndex >= int(points.size())) return false;
  HxLinelengthJig jig(points[lastIndex], length);
  if (created.isEmpty()) {
    jig.setKeywordText(ResKeyword(25107, L"Reference _Reference").load());
    jig.setDispPrompt(L"%s", ResText(52107, L"Specify angle [Reference] <0>：").load());
  } else {
    jig.setKeywordText(ResKeyword(25108, L"Reference Previous Included_Reference Previous Included").load());
    jig.setDispPrompt(L"%s", ResText(kAnglePromptAfterLineId,
                                     L"\nSpecify angle [Reference/reference to Previous/Included angle] <0>: ")
                                 .load());
  }
  jig.setSpecialCursorType(HxEdJig::kRubberBand);
  const int result = jig.drag();
  bool accepted = false, end = false;
  switch (result) {
    case HxEdJig::kNormal:
      appendDragged(jig.endPoint(), points, created);
      return false;
    case HxEdJig::kKW1: {
      OdGePoint3d s, e;
      if (selectReferenceLine(s, e, false) == RTCAN) return false;
      end = dragFromReference(jig, e - s, false, accepted);
      break;
    }
    case HxEdJig::kKW2:
    case HxEdJig::kKW3: {
      OdSmartPtr<OdDbLine> line;
      if (created.isEmpty() || openLine(line, created.last(), 0) != 0) return true;
      const OdGeVector3d reference = line->endPoint() - line->startPoint();
      line.release();
      if (reference.length() < kMinReferenceLength) {
        hxutPrintf(L"%s", ResText(521121, L"\nReference line object is invalid").load());
        return false;
      }
      end = dragFromReference(jig, reference, result == HxEdJig::kKW3, accepted);
      break;
    }
    case HxEdJig::kCancel: return true;
    default: return false;
  }
  if (accepted) appendDragged(jig.endPoint(), points, created);
  return end;
}
