#include "rotatecmd.h"

#include <cmath>
#include <string>

#include "CommandTable.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbIdMapping.h"
#include "DbLayout.h"
#include "DbRegion.h"
#include "ModuleRegistry.h"
#include "PakEntity.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"
#include "transformpattern.h"

DW_DEFINE_COMMAND_ENTRY(CHxRotateCmd, L"ROTATECMD")

namespace {

const double kTwoPi = 2.0 * M_PI;
const double kAngleStepTol = 1e-10;
const double kFullTurnTol = 1e-8;
const int kRotateInputControls = 194;
const int kMaxItems = 32767;

// The working angles of the run.
double g_rotation = 0.0;
double g_reference = 0.0;
double g_newAngle = 0.0;

double angbase() {
  double a = 0.0;
  getSysVarReal(L"ANGBASE", a);
  return a;
}

OdString currentLayoutName() {
  CString name;
  if (lmutads::getVar(L"CTAB", name) != RTNORM) return OdString();
  return OdString(static_cast<const wchar_t*>(name));
}

sRotateLayoutAngles* currentEntry() {
  int i = findLayoutRotateData();
  return i < 0 ? nullptr : &currentRotateData().entries[size_t(i)];
}

OdGeVector3d ucsZ() { return ucsToWcsVector(OdGeVector3d::kZAxis).normal(); }

OdDbDatabase* currentDatabase() { return lmutads::curDocDatabase(); }

// The preview of the selection, mode 1 (each update starts from the
// sources); null when none can be built.
PakEntity* buildRotatePreview(const RxSelectSet& selection) {
  ads_name name = {0, 0};
  selection.asAdsName(name);
  PakEntityPtr preview = PakEntityPtr(new PakEntity(name, 1));
  if (preview->numPreviews() == 0) return nullptr;
  return preview.detach();
}

void dropPreview(PakEntity*& preview) {
  if (preview) preview->release();
  preview = nullptr;
}

void unhighlightSolids(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids) {
    OdRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(OdDb3dSolid::desc())) continue;
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForWrite) != eOk) continue;
    OdDbEntity::cast(o.get())->unhighlight();
    o->close();
  }
}

// The integer prompt of Between and Fill: a count from 1 to 32767, asked
// again after a wrong answer; 0 when the prompt ended otherwise.
int askItemCount(const wchar_t* wrongMessage) {
  for (;;) {
    hxedInitGet(136, nullptr);
    int count = 0;
    int r = hxedGetInt(L"\n指定项目总数: ", &count);
    if (r == RTNORM && count >= 1 && count <= kMaxItems) return count;
    if (r == RTNORM || r == RTKWORD) {
      hxutPrintf(L"%s", wrongMessage);
      hxedTerminalLsp(0);
      continue;
    }
    return 0;
  }
}

double normaliseTurn(double b) {
  while (b - kTwoPi > kFullTurnTol) b -= kTwoPi;
  while (b + kTwoPi < -kFullTurnTol) b += kTwoPi;
  return b;
}

void rotateBetweenItems(RxSelectSet& selection, const OdGePoint3d& base, std::set<OdDbObjectId>* temporary) {
  OdGePoint3d ucsBase = wcsToUcsPoint(base);
  ads_point b = {ucsBase.x, ucsBase.y, ucsBase.z};
  hxedInitGet(0, nullptr);
  double between = 0.0;
  if (hxedGetRawAngle(b, L"\n指定相邻旋转角度: ", &between) != RTNORM) return;
  int count = askItemCount(L"\n需要 1 和 32767 之间的整数. ");
  if (count == 0) return;
  std::vector<double> angles = rotateBetweenAngles(between, count);
  if (sRotateLayoutAngles* e = currentEntry()) e->rotation = std::fabs(angles.empty() ? 0.0 : angles[0]);
  for (double a : angles) rotateSelection(selection, true, base, a, temporary);
}

void rotateFillAngle(RxSelectSet& selection, const OdGePoint3d& base, std::set<OdDbObjectId>* temporary) {
  OdGePoint3d ucsBase = wcsToUcsPoint(base);
  ads_point b = {ucsBase.x, ucsBase.y, ucsBase.z};
  double fill = 0.0;
  for (;;) {
    hxedInitGet(0, nullptr);
    int r = hxedGetRawAngle(b, L"\n指定填充角度<360>: ", &fill);
    if (r == RTNONE) {
      fill = kTwoPi;
      break;
    }
    if (r != RTNORM) return;
    if (fill != 0.0) break;
    hxutPrintf(L"%s", L"\n填充角度不能为0。 ");
    hxedTerminalLsp(0);
  }
  int count = askItemCount(L"\n需要 1 和 32767 之间的整数。");
  if (count == 0) return;
  std::vector<double> angles = rotateFillAngles(fill, count);
  if (angles.empty()) return;
  if (sRotateLayoutAngles* e = currentEntry()) e->rotation = std::fabs(angles[0]);
  for (double a : angles) rotateSelection(selection, true, base, a, temporary);
}

// The new-angle prompt of Reference: 0 with g_newAngle set, -4 otherwise.
int inputNewAngle(RxCommand& cmd, RxSelectSet& selection, const OdGePoint3d& base) {
  PakEntity* preview = buildRotatePreview(selection);
  if (!preview) return -4;
  sRotateLayoutAngles* entry = currentEntry();
  const double stored = entry ? entry->newAngle : 0.0;
  const OdString shown = cmd.formatAngleText(stored);
  ResText format(25812, L"\n指定新角度或 [点(P)] <%s>: ");
  format.load();
  std::wstring prompt = odFormatWide(format.text(), shown.c_str());
  rotateJig jig;
  jig.setUserInputControls(kRotateInputControls);
  jig.setSpecialCursor(2);
  jig.setOptionText(ResKeyword(30097, L"Points _Points").load());
  jig.setDispPrompt(L"%s", prompt.c_str());
  int status = jig.start(preview, base, 0.0, g_reference, ucsZ());
  int result = 0;
  if (status == HxEdJig::kKW1) {
    hxedInitGet(9, nullptr);
    double value = 0.0;
    int r = hxedGetOrient(nullptr, ResText(25810, L"\n指定第一点: ").load(), &value);
    if (r == RTNORM) {
      if (entry) entry->newAngle = value;
      g_newAngle = rotateRelativeAngle(value, angbase());
    } else if (r == RTNONE) {
      g_newAngle = rotateRelativeAngle(stored, angbase());
    } else {
      result = -4;
    }
  } else if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
    g_newAngle = jig.currentAngle();
    if (entry) entry->newAngle = rotateAbsoluteAngle(g_newAngle, angbase());
  } else if (status == HxEdJig::kNull) {
    g_newAngle = rotateRelativeAngle(stored, angbase());
  } else {
    result = -4;
  }
  dropPreview(preview);
  return result;
}

}  // namespace

sRotateDataEx& currentRotateData() { return TransformDocData<sRotateDataEx>::current(); }

int findLayoutRotateData() {
  const OdString name = currentLayoutName();
  const std::vector<sRotateLayoutAngles>& entries = currentRotateData().entries;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].layout.iCompare(name) == 0) return int(i);
  return -1;
}

double rotateReduceAngle(double a) {
  if (a < -kTwoPi || a > kTwoPi) a = std::fmod(a, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  return a;
}

double rotateRelativeAngle(double a, double base) { return rotateReduceAngle(rotateReduceAngle(a) - base); }
double rotateAbsoluteAngle(double a, double base) { return rotateReduceAngle(rotateReduceAngle(a) + base); }

std::vector<double> rotateBetweenAngles(double between, int count) {
  double b = normaliseTurn(between);
  if (std::fabs(kTwoPi - std::fabs(b)) < kFullTurnTol) b = 0.0;
  std::vector<double> out;
  for (int k = 1; k < count; ++k) out.push_back(b * double(k));
  return out;
}

std::vector<double> rotateFillAngles(double fill, int count) {
  std::vector<double> out;
  const double f = normaliseTurn(fill);
  if (count < 2 || f == 0.0) return out;
  const bool fullCircle = std::fabs(kTwoPi - std::fabs(f)) < kFullTurnTol;
  const double step = (fullCircle ? std::fabs(f) / count : std::fabs(f) / (count - 1)) * (f < 0 ? -1.0 : 1.0);
  for (int k = 1; k < count; ++k) out.push_back(step * double(k));
  return out;
}

HxEdJig::DragStatus rotateJig::start(PakEntity* preview, const OdGePoint3d& base, double current, double reference,
                                     const OdGeVector3d& axis) {
  m_preview = preview;
  m_base = base;
  m_current = current;
  m_reference = reference;
  m_axis = axis;
  m_first = true;
  m_changed = false;
  return drag();
}

HxEdJig::DragStatus rotateJig::sampler() {
  applyOptions();
  double a = 0.0;
  DragStatus s = acquireAngle(a, m_base);
  if (s != kNormal) return s;
  if (!m_first && std::fabs(a - m_current) < kAngleStepTol) return kNoChange;
  m_first = false;
  m_current = a;
  m_matrix = OdGeMatrix3d::rotation(a - m_reference, m_axis, m_base);
  m_changed = true;
  return kNormal;
}

bool rotateJig::update() {
  if (!m_changed || !m_preview) return false;
  m_preview->rebuildClones();
  m_preview->transformBy(m_matrix);
  m_matrix = OdGeMatrix3d::kIdentity;
  m_changed = false;
  return true;
}

OdDbEntity* rotateJig::entity() const { return m_preview; }

CHxRotateCmd::CHxRotateCmd() {
  OdDbDatabase* db = currentDatabase();
  if (!db) return;
  std::vector<sRotateLayoutAngles>& entries = currentRotateData().entries;
  OdDbObjectPtr tableObj;
  if (db->getBlockTableId().openObject(tableObj, OdDb::kForRead) != eOk) return;
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(tableObj.get());
  if (table.isNull()) return;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbObjectPtr recObj;
    if (it->getRecordId().openObject(recObj, OdDb::kForRead) != eOk) continue;
    const OdDbBlockTableRecord* rec = OdDbBlockTableRecord::cast(recObj.get()).get();
    if (!rec || !rec->isLayout()) continue;
    OdDbObjectPtr layoutObj;
    if (rec->getLayoutId().openObject(layoutObj, OdDb::kForRead) != eOk) continue;
    const OdDbLayout* layout = OdDbLayout::cast(layoutObj.get()).get();
    if (!layout) continue;
    // A layout already listed keeps its entry (the first of a name is the
    // one read).
    bool listed = false;
    for (const sRotateLayoutAngles& e : entries) listed = listed || e.layout.iCompare(layout->getLayoutName()) == 0;
    if (listed) continue;
    sRotateLayoutAngles e;
    e.layout = layout->getLayoutName();
    entries.push_back(e);
  }
}

int CHxRotateCmd::execute() {
  beginUndoBlock(L"ROTATE");
  {
    short angdir = 0;
    double base = 0.0;
    getSysVarShort(L"ANGDIR", angdir);
    getSysVarReal(L"ANGBASE", base);
    setSysVarShort(L"ANGDIR", 0);
    setSysVarReal(L"ANGBASE", 0.0);
    OdString baseText = formatAngleText(base);
    ResText direction = angdir == 0 ? ResText(25803, L"逆时针") : ResText(25804, L"顺时针");
    direction.load();
    ResText format(25805, L"\nUCS 当前的正角方向:  ANGDIR=%s  ANGBASE=%s\n");
    format.load();
    hxedPrompt(odFormatWide(format.text(), direction.text(), baseText.c_str()).c_str());
    setSysVarShort(L"ANGDIR", angdir);
    setSysVarReal(L"ANGBASE", base);
  }
  RxSelectSet selection;
  TransformSelectOptions options;
  options.subentity = true;
  applyTransformSelectOptions(selection, options);
  if (selection.userSelect(nullptr) != RxSelectSet::kSelSetNormal) {
    endUndoBlock();
    return RTCAN;
  }
  selection.addAssocViewportToSSget();
  if (m_highlight) selection.hilight(true);

  hxedInitGet(9, nullptr);
  ads_point p = {0.0, 0.0, 0.0};
  int r = hxedGetPoint(nullptr, ResText(25806, L"\n指定基点: ").load(), p);
  if (r != RTNORM) {
    if (m_highlight) selection.hilight(false);
    endUndoBlock();
    return r;
  }
  const OdGePoint3d base = ucsToWcsPoint(OdGePoint3d(p[0], p[1], p[2]));
  ViewportClipMap clips;
  clipRectViewports(selection, clips);
  for (const auto& c : clips) m_temporaryBoundaries.insert(c.second);

  bool copy = false;
  const int input = inputRotation(selection, base, copy);
  if (input == 0)
    rotateSelection(selection, copy, base, g_rotation, &m_temporaryBoundaries);
  else
    removeViewportClips(clips);
  if (m_highlight) selection.hilight(false);
  endUndoBlock();
  return input == 0 ? RTNORM : RTCAN;
}

int CHxRotateCmd::inputRotation(RxSelectSet& selection, const OdGePoint3d& base, bool& copy) {
  PakEntity* preview = buildRotatePreview(selection);
  if (!preview) {
    if (m_highlight) selection.hilight(false);
    return -4;
  }
  sRotateLayoutAngles* entry = currentEntry();
  g_rotation = entry ? entry->rotation : 0.0;
  ResText format(25807, L"\n指定旋转角度, 或 [复制(C)/多重复制(M)/参照(R)] <%s>:  ");
  format.load();
  std::wstring prompt = odFormatWide(format.text(), formatAngleText(g_rotation).c_str());
  rotateJig jig;
  jig.setUserInputControls(kRotateInputControls);
  jig.setSpecialCursor(2);
  jig.setOptionText(ResKeyword(30096, L"Copy Reference Multiple _Copy Reference Multiple").load());
  jig.setDispPrompt(L"%s", prompt.c_str());
  OdDbObjectIdArray ids;
  selection.asIdArray(ids);
  int status = jig.start(preview, base, 0.0, 0.0, ucsZ());
  int result = -4;
  for (;;) {
    if (status == HxEdJig::kOther) status = HxEdJig::kNormal;
    if (status == HxEdJig::kKW1) {
      copy = true;
      hxedPromptF(L"%s", ResText(25808, L"\n旋转一组选定对象。").load());
      unhighlightSolids(ids);
      status = jig.drag();
      continue;
    }
    if (status == HxEdJig::kKW3) {
      dropPreview(preview);
      rotateMultiple(selection, base);
      return 3;
    }
    if (status == HxEdJig::kKW2) {
      unhighlightSolids(ids);
      const double storedReference = entry ? entry->reference : 0.0;
      ResText refFormat(25809, L"\n指定参照角 <%s>: ");
      refFormat.load();
      std::wstring refPrompt = odFormatWide(refFormat.text(), formatAngleText(storedReference).c_str());
      double value = 0.0;
      int r = hxedGetOrient(nullptr, refPrompt.c_str(), &value);
      if (r == RTNORM) {
        if (entry) entry->reference = value;
        g_reference = rotateRelativeAngle(value, angbase());
      } else if (r == RTNONE) {
        g_reference = rotateRelativeAngle(storedReference, angbase());
      } else {
        break;
      }
      if (inputNewAngle(*this, selection, base) != 0) break;
      g_rotation = g_newAngle - g_reference;
      if (entry) entry->rotation = g_rotation;
      result = 0;
      break;
    }
    if (status == HxEdJig::kNormal) {
      g_rotation = jig.currentAngle();
      if (entry) entry->rotation = g_rotation;
      result = 0;
    } else if (status == HxEdJig::kNull) {
      g_rotation = entry ? entry->rotation : 0.0;
      result = 0;
    }
    break;
  }
  dropPreview(preview);
  return result;
}

int CHxRotateCmd::rotateMultiple(RxSelectSet& selection, const OdGePoint3d& base) {
  PakEntity* preview = buildRotatePreview(selection);
  if (!preview) return -4;
  rotateJig jig;
  int placed = 0;
  bool started = false;
  for (;;) {
    jig.setUserInputControls(kRotateInputControls);
    jig.setSpecialCursor(2);
    if (placed == 0) {
      jig.setDispPrompt(L"%s", L"\n指定旋转角度或[项目间角度(B)/填充角度(F)]: ");
      jig.setOptionText(ResKeyword(30098, L"Between Fill _Between Fill").load());
    } else {
      jig.setDispPrompt(L"%s", L"\n指定旋转角度或[退出(E)/撤销(U)]: ");
      jig.setOptionText(ResKeyword(30048, L"Exit Undo _Exit Undo").load());
    }
    int status = started ? jig.drag() : jig.start(preview, base, 0.0, 0.0, ucsZ());
    started = true;
    if (placed == 0 && status == HxEdJig::kKW1) {
      rotateBetweenItems(selection, base, &m_temporaryBoundaries);
      break;
    }
    if (placed == 0 && status == HxEdJig::kKW2) {
      rotateFillAngle(selection, base, &m_temporaryBoundaries);
      break;
    }
    if (status == HxEdJig::kNormal || status == HxEdJig::kOther) {
      markUndoStep();
      g_rotation = jig.currentAngle();
      rotateSelection(selection, true, base, g_rotation, &m_temporaryBoundaries);
      if (sRotateLayoutAngles* e = currentEntry()) e->rotation = g_rotation;
      ++placed;
      continue;
    }
    if (placed > 0 && status == HxEdJig::kKW2) {
      undoStep();
      if (--placed == 0) hxutPrintf(L"%s", L"\n命令已完全放弃。 ");
      continue;
    }
    break;
  }
  dropPreview(preview);
  return 0;
}

void rotateSelection(RxSelectSet& selection, bool copy, const OdGePoint3d& base, double angle,
                     std::set<OdDbObjectId>* temporaryBoundaries) {
  const OdGeMatrix3d m = OdGeMatrix3d::rotation(angle, ucsZ(), base);
  OdDbObjectIdArray result;
  if (copy) {
    OdDbDatabase* db = currentDatabase();
    if (!db) return;
    OdDbIdMappingPtr idMap = new OdDbIdMapping();
    OdDbObjectId owner = db->currentSpaceId();
    selection.deepClone(owner, result, *idMap, m);
    // Copies of temporary boundaries are temporary too.
    if (temporaryBoundaries)
      for (const OdDbIdPair& pair : idMap->pairs())
        if (pair.isCloned() && temporaryBoundaries->count(pair.key())) temporaryBoundaries->insert(pair.value());
  } else {
    selection.transformBy(m, true);
    selection.asIdArray(result);
  }
  twistRotatedViewports(angle, result);
  static const std::set<OdDbObjectId> kNone;
  releaseSquaredViewportClips(angle, result, temporaryBoundaries ? *temporaryBoundaries : kNone);
}

namespace {
void createRotateData() { TransformDocData<sRotateDataEx>::create(); }
void destroyRotateData() { TransformDocData<sRotateDataEx>::destroy(); }
}  // namespace
DW_ON_START(kStartDocumentData + 2, createRotateData)
DW_ON_UNLOAD(kUnloadDocumentData + 2, destroyRotateData)
