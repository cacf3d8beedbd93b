#include "tolerancecmd.h"

#include <cmath>

#include "AnnoScaleComn.h"
#include "CommandTable.h"
#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbFcf.h"
#include "DbLayerTableRecord.h"
#include "DimStyleApply.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "tolerancedlg.h"

DW_DEFINE_COMMAND_ENTRY(ToleranceCmd, L"TOLERANCECMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The factor of the current annotation scale; 1 when the drawing has none
// or its factor is zero (never divided by).
double currentAnnotationScale(OdDbDatabase* db) {
  if (!db) return 1.0;
  OdDbAnnotationScale* s = getAnnotataiveScale(db, db->getCANNOSCALEName().c_str());
  if (!s) return 1.0;
  double factor = 1.0;
  if (s->getScale(factor) != eOk || !(std::fabs(factor) > 1e-12)) factor = 1.0;
  s->release();
  return factor;
}

}  // namespace

CToleranceJig::~CToleranceJig() { m_frame = nullptr; }

OdDbEntity* CToleranceJig::entity() const { return m_frame; }

HxEdJig::DragStatus CToleranceJig::sampler() {
  setSpecialCursorType(0);
  setUserInputControls(130);
  OdGePoint3d point;
  DragStatus status = acquirePoint(point);
  if (m_frame) m_frame->setLocation(point);
  if (status != kNormal) return status;
  if (point.isEqualTo(m_accepted, OdGeContext::gTol)) return kNoChange;
  m_accepted = point;
  m_sampled = point;
  return kNormal;
}

int ToleranceCmd::execute() {
  CToleranceDlg dialog(nullptr, 0, static_cast<HINSTANCE>(loadDraftworkRes()));
  dialog.DoModal();
  CString text = dialog.text();
  if (text.IsEmpty()) return 0;
  OdDbFcfPtr frame = OdDbFcf::createObject();
  frame->setDatabaseDefaults();
  applyDimStyleToFcf(frame.get());
  frame->setText(OdString(text.GetString()));
  OdGeVector3d normal;
  ucsNormalVector(normal);
  frame->setOrientation(normal, ucsXDir());
  CToleranceJig jig(frame.get());
  jig.setDispPrompt(L"%s", ResText(22803, L"输入公差位置: ").load());
  const int status = jig.drag();
  OdDbDatabase* db = currentDatabase();
  OdDbLayerTableRecordPtr layer;
  if (db) layer = OdDbLayerTableRecord::cast(db->clayer().openObject(OdDb::kForWrite).get());
  if (status != HxEdJig::kNormal || layer.isNull()) return 0;
  const bool locked = layer->isLocked();
  if (locked) layer->setIsLocked(false);
  OdDbObjectPtr style = frame->dimensionStyle().openObject(OdDb::kForRead);
  OdDbAnnotativeObjectPEPtr stylePe =
      style.isNull() ? OdDbAnnotativeObjectPEPtr()
                     : OdDbAnnotativeObjectPE::cast(style->queryX(OdDbAnnotativeObjectPE::desc()));
  OdDbAnnotativeObjectPEPtr framePe = OdDbAnnotativeObjectPE::cast(frame->queryX(OdDbAnnotativeObjectPE::desc()));
  if (!stylePe.isNull() && stylePe->annotative(style.get()) && !framePe.isNull()) {
    if (!db->getCANNOSCALEName().isEmpty()) frame->setDimscale(1.0 / currentAnnotationScale(db));
    framePe->setAnnotative(frame.get(), true);
  }
  style.release();
  jig.append(db, true);
  layer->setIsLocked(locked);
  return 0;
}
