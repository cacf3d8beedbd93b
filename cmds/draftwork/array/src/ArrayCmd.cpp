#include "ArrayCmd.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <map>

#include "CommandTable.h"
#include "DbAssocArrayActionBody.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbGroup.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "HxGlobalVarManager.h"
#include "HxUiTaskDialog.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

DW_DEFINE_COMMAND_ENTRY(CHxArrayRectCmd, L"ARRAYRECTCMD")

namespace {

// Formats with the texts' conventions (%s takes a wide text).
void formatInto(wchar_t* out, size_t size, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  OdString text;
  text.formatV(format, args);
  va_end(args);
  std::wcsncpy(out, text.c_str(), size - 1);
  out[size - 1] = 0;
}

bool sameText(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

// When no "MaxArray" is set the host's own limit holds.
const unsigned long kDefaultMaxArray = 100000;

}  // namespace

// ---------------------------------------------------------------------------
// Limits, sources, groups

bool checkArrayLimit(OdInt32 rows, OdInt32 items, OdInt32 levels, bool silent) {
  if (rows <= 0 || items <= 0 || levels <= 0) return false;
  unsigned long limit = kDefaultMaxArray;
  wchar_t text[501] = {0};
  if (hxedGetEnv(L"MaxArray", text, 501) == RTNORM && text[0]) {
    wchar_t* end = nullptr;
    errno = 0;
    const unsigned long v = std::wcstoul(text, &end, 10);
    // A value that is no number, overflows or is 0 keeps the host's own.
    if (errno == 0 && end != text && v > 0) limit = v;
  }
  // Computed in 64 bits: the product of three counts does not wrap.
  const unsigned long long size = static_cast<unsigned long long>(rows) * static_cast<unsigned long long>(items) *
                                  static_cast<unsigned long long>(levels);
  if (size <= limit) return true;
  if (!silent) {
    wchar_t instruction[256], content[512];
    formatInto(instruction, 256, ResText(52959, L"The array cannot exceed %d objects").load(), int(limit));
    // clang-format off
    formatInto(content, 512, ResText(52960, L"The array attempted to creat over %d objects.Use the MaxArray environment variable to set the maximum number of objects that can be created during the Array command.").load(), int(limit));
    // clang-format on
    CHxUiTaskDialog dialog(content, instruction, ResText(52961, L"Array Object Limit").load());
    dialog.SetCommonButtons(1);
    dialog.SetOptions(8);
    dialog.DoModal(nullptr);
  }
  return false;
}

bool deleteArraySources(const OdDbObjectIdArray& sources) {
  short delobj = 0;
  if (lmutads::getVar(L"DELOBJ", delobj) != RTNORM || delobj == 0) return false;
  bool erase = delobj > 0;
  if (delobj < 0) {
    bool remembered = true;
    HxGlobalVarManager* vars = HxGlobalVarManager::instance();
    short value = 1;
    if (vars && vars->get(CString(L"g_DeleteObj_ARRAYCMD"), value) == 0) remembered = value != 0;
    wchar_t prompt[512];
    formatInto(prompt, 512, ResText(20913, L"\n删除定义对象？[是(Y)/否(N)] <%s>: ").load(),
             remembered ? ResText(20914, L"是").load() : ResText(20915, L"否").load());
    hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
    wchar_t answer[260] = {0};
    const int status = hxedGetKword(prompt, answer, 260);
    if (status == RTNONE) {
      erase = remembered;
    } else if (status == RTNORM) {
      erase = sameText(answer, L"Yes");
      if (vars) {
        vars->reg(1, CString(L"g_DeleteObj_ARRAYCMD"));
        vars->set(CString(L"g_DeleteObj_ARRAYCMD"), short(erase ? 1 : 0));
      }
    } else {
      // Cancelled or failed: the sources stay.
      erase = false;
    }
  }
  if (!erase) return false;
  for (const OdDbObjectId& id : sources) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull()) o->erase(true);
  }
  return true;
}

bool copyGroupsToArrayItems(OdDbDatabase* db, const OdDbObjectIdArray& sources, const OdDbObjectIdArray& exploded) {
  const unsigned n = sources.size(), m = exploded.size();
  if (n < 2 || m < n || !lmutads::existGroups(db)) return false;
  std::map<OdDbObjectId, OdArray<unsigned>> positions;
  for (unsigned i = 0; i < n; ++i) {
    OdDbObjectIdArray groups;
    lmutads::getEntityGroup(sources[i], groups, db, false);
    for (const OdDbObjectId& g : groups) positions[g].append(i);
  }
  for (auto& p : positions) {
    OdDbGroupPtr group = OdDbGroup::cast(p.first.openObject());
    if (group.isNull() || group->numEntities() != p.second.size()) p.second.clear();
  }
  const unsigned items = m / n;
  int counter = 0;
  for (unsigned c = 0; c < items; ++c)
    for (const auto& p : positions) {
      if (p.second.isEmpty()) continue;
      OdDbObjectIdArray ids;
      for (unsigned pos : p.second) ids.append(exploded[c * n + pos]);
      wchar_t name[260] = {0};
      if (lmutads::getNextAnonymousGroupName(L"*A", name, counter, db) == RTNORM)
        lmutads::createGroups(name, ids, db);
    }
  return !positions.empty();
}

void filterViewportClipSources(OdDbObjectIdArray&) {
  // Viewports with a clip boundary of their own are not in this drawing
  // model: nothing to take out.
}

// ---------------------------------------------------------------------------
// Reading and writing the array

int commitArrayChange(OdDbAssocArrayActionBody* body) {
  OdDbDatabase* db = body->database();
  OdDbAssocActionPtr action = OdDbAssocAction::cast(body->ownerId().openObject(OdDb::kForWrite));
  if (action.isNull()) return RTERROR;
  action->setStatus(kChangedDirectlyAssocStatus, true, false);
  action.release();
  if (db) OdDbAssocManager::evaluateTopLevelNetwork(db, nullptr, 0);
  return RTNORM;
}

int readRectangularParameters(const OdDbObjectId& bodyId, ArrayParameterInfo& r) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject());
  if (body.isNull()) return RTERROR;
  OdDbVertexRef base;
  body->getSourceBasePoint(base);
  r.basePoint = base.point();
  OdDbAssocArrayRectangularParametersPtr p = OdDbAssocArrayRectangularParameters::cast(body->parameters());
  if (p.isNull()) return RTERROR;
  r.itemCount = p->columnCount();
  r.itemSpacing = p->columnSpacing();
  r.rowCount = p->rowCount();
  r.rowSpacing = p->rowSpacing();
  r.levelCount = p->levelCount();
  r.levelSpacing = p->levelSpacing();
  r.rowElevation = p->rowElevation();
  return RTNORM;
}

int writeRectangularParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& r) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject(OdDb::kForWrite));
  if (body.isNull()) return RTERROR;
  OdDbAssocArrayRectangularParametersPtr p = OdDbAssocArrayRectangularParameters::cast(body->parameters());
  if (p.isNull()) return RTERROR;
  p->setColumnCount(r.itemCount);
  p->setColumnSpacing(r.itemSpacing);
  p->setRowCount(r.rowCount);
  p->setRowSpacing(r.rowSpacing);
  p->setLevelCount(r.levelCount);
  p->setLevelSpacing(r.levelSpacing);
  p->setRowElevation(r.rowElevation);
  return commitArrayChange(body.get());
}

int writeCommonParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& r) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject());
  if (body.isNull()) return RTERROR;
  const OdDbAssocArrayParametersPtr p = body->parameters();
  body.release();
  if (OdDbAssocArrayPolarParameters::cast(p).get()) return writePolarParameters(bodyId, r);
  if (OdDbAssocArrayRectangularParameters::cast(p).get()) return writeRectangularParameters(bodyId, r);
  return RTERROR;
}

int writeSourceBasePoint(const OdDbObjectId& bodyId, const OdGePoint3d& point) {
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject(OdDb::kForWrite));
  if (body.isNull()) return RTERROR;
  body->setSourceBasePoint(OdDbVertexRef(point));
  return commitArrayChange(body.get());
}
