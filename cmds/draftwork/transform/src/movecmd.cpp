#include "movecmd.h"

#include <string>

#include "CommandTable.h"
#include "DbArcAlignedText.h"
#include "RxClass.h"
#include "GeMatrix3d.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "hxed.h"
#include "transformpattern.h"
#include "xformjig.h"

DW_DEFINE_COMMAND_ENTRY(CHxMoveCmd, L"MOVECMD")

namespace {

// A default component above this magnitude is shown in scientific units.
const double kMoveDefaultLimit = 1000000.0;

}  // namespace

sMoveData& currentMoveData() { return TransformDocData<sMoveData>::current(); }

OdGeVector3d lastMoveDisplacement() {
  const sMoveData& d = currentMoveData();
  return OdGeVector3d(d.x, d.y, d.z);
}

void storeMoveDisplacement(const OdGeVector3d& displacement) {
  sMoveData& d = currentMoveData();
  d.x = displacement.x;
  d.y = displacement.y;
  d.z = displacement.z;
}

int CHxMoveCmd::execute() {
  RxSelectSet selection;
  TransformSelectOptions options;
  options.subentity = true;
  applyTransformSelectOptions(selection, options);
  if (selection.userSelect(nullptr) != RxSelectSet::kSelSetNormal) return RTCAN;

  SelectionHighlight highlight(selection, m_highlight);
  OdGePoint3d base;
  int r = askBasePoint(8, ResKeyword(30032, L"Displacement _Displacement").load(),
                       ResText(25817, L"\n指定基点或 [位移(D)] <位移>:  ").load(), base);
  if (r == RTNORM) {
    moveFromBasePoint(selection, base);
    return RTNORM;
  }
  if (r == RTNONE || r == RTKWORD) {
    moveByDisplacement(selection);
    return RTNORM;
  }
  return r;
}

void CHxMoveCmd::moveFromBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint) {
  OdGeVector3d displacement;
  bool have = false;
  {
    TransformDrag<CHxMoveJig> drag(selection, 0);
    if (!drag.ready()) return;
    CHxMoveJig& jig = drag.jig(int(m_inputControls));
    jig.setDispPrompt(L"%s", ResText(25815, L"指定第二个点或 <使用第一个点作为位移>: ").load());
    int status = jig.dragEntity(drag.preview(), basePoint);
    if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
      displacement = jig.lastPoint() - basePoint;
      have = true;
    } else if (status == HxEdJig::kNull) {
      displacement = basePointAsDisplacement(basePoint);
      have = true;
    }
  }
  if (!have) return;
  moveSelection(selection, displacement);
  storeMoveDisplacement(displacement);
}

void CHxMoveCmd::moveByDisplacement(RxSelectSet& selection) {
  const OdGeVector3d remembered = lastMoveDisplacement();
  const OdGeVector3d shown = wcsToUcsVector(remembered);
  OdString x = formatReal(shown.x, kMoveDefaultLimit);
  OdString y = formatReal(shown.y, kMoveDefaultLimit);
  OdString z = formatReal(shown.z, kMoveDefaultLimit);
  ResText format(25816, L"\n指定位移 <%s, %s, %s>:  ");
  format.load();
  // The filled prompt is held in 512 characters.
  std::wstring prompt = odFormatWide(format.text(), x.c_str(), y.c_str(), z.c_str()).substr(0, 511);

  OdGeVector3d displacement;
  bool have = false;
  {
    TransformDrag<CHxMoveJig> drag(selection, 0);
    if (!drag.ready()) return;
    CHxMoveJig& jig = drag.jig(int(m_inputControls));
    jig.setDispPrompt(L"%s", prompt.c_str());
    const OdGePoint3d origin = ucsOriginInWcs();
    int status = jig.dragEntity(drag.preview(), origin);
    if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
      displacement = jig.lastPoint() - origin;
      storeMoveDisplacement(displacement);
      have = true;
    } else if (status == HxEdJig::kNull) {
      displacement = remembered;
      have = true;
    }
  }
  if (have) moveSelection(selection, displacement);
}

void moveSelection(RxSelectSet& selection, const OdGeVector3d& displacement) {
  OdDbObjectIdArray ids;
  selection.asIdArray(ids);
  selection.transformBy(OdGeMatrix3d::translation(displacement), false);
  for (const OdDbObjectId& id : ids) {
    OdRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(OdDbArcAlignedText::desc())) continue;
    OdDbObjectPtr obj;
    if (id.openObject(obj, OdDb::kForWrite) != eOk) continue;
    OdDbArcAlignedTextPtr text = OdDbArcAlignedText::cast(obj.get());
    if (!text.isNull() && !ids.contains(text->arcId())) text->setArcId(OdDbObjectId());
    obj->close();
  }
}

// The remembered displacements live from the module's start-up to its
// unload.
namespace {
void createMoveData() { TransformDocData<sMoveData>::create(); }
void destroyMoveData() { TransformDocData<sMoveData>::destroy(); }
}  // namespace
DW_ON_START(kStartDocumentData, createMoveData)
DW_ON_UNLOAD(kUnloadDocumentData, destroyMoveData)
