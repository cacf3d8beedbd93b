#include "transformexports.h"

#include "DbDatabase.h"
#include "DbIdMapping.h"
#include "GeMatrix3d.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "copycmd.h"
#include "hxed.h"
#include "lmutadsView.h"
#include "movecmd.h"
#include "rotatecmd.h"
#include "transformpattern.h"
#include "xformjig.h"

namespace {

// The caller's set, wrapped for one call and handed back.
class BorrowedSet {
 public:
  explicit BorrowedSet(const OdInt32* set) {
    if (set) m_selection.attach(set);
  }
  ~BorrowedSet() {
    ads_name back = {0, 0};
    m_selection.detach(back);
  }
  RxSelectSet& operator*() { return m_selection; }

 private:
  RxSelectSet m_selection;
};

OdGePoint3d pointOf(const double* p) { return p ? OdGePoint3d(p[0], p[1], p[2]) : OdGePoint3d::kOrigin; }

// The base point converted from the UCS to WCS, written back.
OdGePoint3d baseToWcs(double* p) {
  OdGePoint3d w = ucsToWcsPoint(pointOf(p));
  if (p) {
    p[0] = w.x;
    p[1] = w.y;
    p[2] = w.z;
  }
  return w;
}

}  // namespace

void mocoroMove(const OdInt32* set, const double* from, const double* to) {
  if (!set || !from || !to) return;
  BorrowedSet selection(set);
  CHxMoveCmd cmd;
  moveSelection(*selection, pointOf(to) - pointOf(from));
}

void mocoroCopy(const OdInt32* set, const double* from, const double* to) {
  if (!set || !from || !to) return;
  BorrowedSet selection(set);
  if ((*selection).length() == 0) return;
  CHxCopyCmd cmd;
  OdDbIdMappingPtr idMap = new OdDbIdMapping();
  if (!copySelectionTranslated(*selection, pointOf(to) - pointOf(from), *idMap)) return;
  // Each copy takes its source from its own pair of the mapping, not from
  // the selection's order.
  for (const OdDbIdPair& pair : idMap->pairs())
    if (pair.isCloned() && pair.isOwnerXlated()) restoreCopiedHandles(pair.value(), pair.key());
}

void mocoroRotate(const OdInt32* set, double* base, double angle) {
  if (!set || !base) return;
  BorrowedSet selection(set);
  CHxRotateCmd cmd;
  rotateSelection(*selection, false, baseToWcs(base), angle);
}

void mocoroScale(const OdInt32* set, double* base, double factor) {
  if (!set || !base) return;
  BorrowedSet selection(set);
  const OdGePoint3d w = baseToWcs(base);
  (*selection).transformBy(OdGeMatrix3d::scaling(factor, w), false);
}

void procNCopy(const OdInt32* set) {
  if (!set) return;
  BorrowedSet borrowed(set);
  RxSelectSet& selection = *borrowed;
  CHxCopyCmd cmd;
  SelectionHighlight highlight(selection);
  bool single = true;
  for (;;) {
    ResKeyword keywords = single ? ResKeyword(20425, L"Displacement Multiple _Displacement Multiple")
                                 : ResKeyword(20424, L"Displacement _Displacement");
    // The texts of these ids are COPY's (one text per id in the library).
    ResText prompt = single ? ResText(41314, L"\nSpecify base point or [Displacement/Multiple] <Displacement>: ")
                            : ResText(41284, L"\nSpecify base point or [Displacement] <Displacement>: ");
    keywords.load();
    prompt.load();
    OdGePoint3d basePoint;
    int r = askBasePoint(8, keywords.text(), prompt.text(), basePoint);
    if (r == RTNONE) {
      cmd.copyByDisplacement(selection);
      return;
    }
    if (r == RTNORM) {
      cmd.copyFromBasePoint(selection, basePoint, single);
      return;
    }
    if (r != RTKWORD) return;
    wchar_t word[128] = {0};
    hxedGetInput(word, 128);
    if (OdString(word).iCompare(L"Displacement") == 0) {
      cmd.copyByDisplacement(selection);
      return;
    }
    if (OdString(word).iCompare(L"Multiple") == 0) single = false;
  }
}

int procTCYD(const OdInt32* set) {
  hxedInitGet(8, ResKeyword(30032, L"Displacement _Displacement").load());
  ads_point p = {0.0, 0.0, 0.0};
  int r = hxedGetPoint(nullptr, ResText(23097, L"\n指定基点").load(), p);
  if (r != RTNORM) return r;
  const OdGePoint3d basePoint = ucsToWcsPoint(OdGePoint3d(p[0], p[1], p[2]));
  CHxMoveCmd cmd;
  {
    // The set is taken over from here and freed with the wrapper.
    RxSelectSet selection;
    if (set) selection.attach(set);
    selection.hilight(true);
    OdGeVector3d displacement;
    bool have = false;
    {
      TransformDrag<CHxMoveJig> drag(selection, 0);
      if (drag.ready()) {
        CHxMoveJig& jig = drag.jig(int(cmd.m_inputControls));
        jig.setDispPrompt(L"%s", ResText(25815, L"指定第二个点或 <使用第一个点作为位移>: ").load());
        int status = jig.dragEntity(drag.preview(), basePoint);
        if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
          displacement = jig.lastPoint() - basePoint;
          have = true;
        } else if (status == HxEdJig::kNull) {
          displacement = basePoint.asVector();
          have = true;
        }
      }
    }
    if (have) moveSelection(selection, displacement);
    selection.hilight(false);
  }
  return RTNORM;
}
