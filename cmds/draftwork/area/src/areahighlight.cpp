#include "areahighlight.h"

#include <cstdlib>
#include <cwchar>

#include "CmColor.h"
#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbRegion.h"
#include "EdVarHelpers.h"
#include "ResText.h"
#include "hxdbEntity.h"
#include "hxed.h"
#include "hxedEdit.h"

namespace {

const wchar_t* const kHatchVars[7] = {L"HPANG", L"HPASSOC", L"HPDOUBLE", L"HPDRAWORDER", L"HPGAPTOL", L"HPNAME", L"HPSCALE"};

void setLike(const wchar_t* name, const resbuf& saved, double real, int integer, const wchar_t* text) {
  resbuf rb{};
  rb.restype = saved.restype;
  rb.rbnext = nullptr;
  switch (saved.restype) {
    case RTREAL: rb.resval.rreal = real; break;
    case RTSHORT: rb.resval.rint = short(integer); break;
    case RTLONG: rb.resval.rlong = integer; break;
    case RTSTR: rb.resval.rstring = const_cast<wchar_t*>(text); break;
    default: return;
  }
  hxedSetVar(name, &rb);
}

bool sameName(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

}  // namespace

HatchVarSaver::~HatchVarSaver() {
  for (resbuf& rb : m_values)
    if (rb.restype == RTSTR && rb.resval.rstring) {
      std::free(rb.resval.rstring);
      rb.resval.rstring = nullptr;
    }
}

void HatchVarSaver::saveAndSet() {
  for (int i = 0; i < 7; ++i) {
    m_values[i] = resbuf{};
    m_values[i].rbnext = nullptr;
    if (hxedGetVar(kHatchVars[i], &m_values[i]) != RTNORM) m_values[i].restype = RTNONE;
  }
  m_saved = true;
  setLike(L"HPANG", m_values[0], 0.0, 0, nullptr);
  setLike(L"HPASSOC", m_values[1], 1.0, 1, nullptr);
  setLike(L"HPDOUBLE", m_values[2], 0.0, 0, nullptr);
  setLike(L"HPDRAWORDER", m_values[3], 1.0, 1, nullptr);
  setLike(L"HPGAPTOL", m_values[4], 0.0, 0, nullptr);
  setLike(L"HPNAME", m_values[5], 0.0, 0, L"SOLID");
}

void HatchVarSaver::restore() {
  if (!m_saved) return;
  for (int i = 0; i < 7; ++i) {
    if (m_values[i].restype == RTNONE) continue;
    hxedSetVar(kHatchVars[i], &m_values[i]);
    if (m_values[i].restype == RTSTR && m_values[i].resval.rstring) {
      std::free(m_values[i].resval.rstring);
      m_values[i].resval.rstring = nullptr;
    }
  }
  m_saved = false;
}

void CmdEchoSaver::saveAndClear() {
  m_saved = edGetVarShort(L"CMDECHO", m_cmdEcho) == RTNORM;
  edSetVarShort(L"CMDECHO", 0);
}

void CmdEchoSaver::restore() {
  if (m_saved) edSetVarShort(L"CMDECHO", m_cmdEcho);
}

void shiftHighlightColor(int mode, int& red, int& green, int& blue) {
  if (mode == 1) {
    red = red < 60 ? 0 : red - 60;
    green = green + 60 > 255 ? 255 : green + 60;
    blue = blue < 60 ? 0 : blue - 60;
  } else {
    red = red + 100 > 255 ? 255 : red + 100;
    green = green < 100 ? 0 : green - 100;
    blue = blue < 100 ? 0 : blue - 100;
  }
}

void takeHighlightColor(const OdDbObjectId& boundaryId, OdCmColor& color, OdDbObjectIdArray& temporaryIds) {
  for (unsigned i = 0; i < temporaryIds.size(); ++i) {
    OdDbHatchPtr hatch = OdDbHatch::cast(temporaryIds[i].openObject(OdDb::kForRead).get());
    if (hatch.isNull()) continue;
    bool found = false;
    for (int loop = 0; loop < hatch->numLoops() && !found; ++loop)
      found = hatch->getAssocObjIdsAt(loop).contains(boundaryId);
    if (!found) continue;
    color = hatch->color();
    hatch->upgradeOpen();
    hatch->erase();
    temporaryIds.removeAt(i);
    return;
  }
  HxEdCurrentColors colors;
  if (hxedGetCurrentColors(&colors) != RTNORM) return;
  OdDbDatabase* db = oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
  const unsigned long c = db && db->getTILEMODE() ? colors.modelBackground : colors.layoutBackground;
  color.setRGB(OdUInt8(c & 0xFF), OdUInt8((c >> 8) & 0xFF), OdUInt8((c >> 16) & 0xFF));
}

void addAreaHighlight(const OdDbObjectId& id, int mode, OdDbObjectIdArray& temporaryIds) {
  OdDbEntityPtr entity = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
  if (entity.isNull()) return;
  // HPTRANSPARENCY as text, in the form it is written back in.
  OdString transparency;
  bool haveTransparency = false;
  {
    resbuf rb{};
    rb.rbnext = nullptr;
    if (hxedGetVar(L"HPTRANSPARENCY", &rb) == RTNORM && rb.restype == RTSTR && rb.resval.rstring) {
      const OdString text(rb.resval.rstring);
      std::free(rb.resval.rstring);
      if (text == ResText(43125, L"使用当前项").load()) transparency = L".";
      else if (text.iCompare(L"ByLayer") == 0 || text.iCompare(L"ByBlock") == 0) transparency = text;
      else transparency.format(L"%d", int(std::wcstol(text.c_str(), nullptr, 10)));
      haveTransparency = true;
    }
  }
  HatchVarSaver hatchVars;
  CmdEchoSaver cmdEcho;
  bool ranHatch = false;
  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(entity->ownerId().openObject(OdDb::kForWrite).get());
  if (!owner.isNull()) {
    OdCmColor color;
    takeHighlightColor(id, color, temporaryIds);
    int red = color.red(), green = color.green(), blue = color.blue();
    shiftHighlightColor(mode, red, green, blue);
    color.setRGB(OdUInt8(red), OdUInt8(green), OdUInt8(blue));

    const OdDbCurve* curve = OdDbCurve::cast(entity).get();
    if (curve || entity->isKindOf(OdDbRegion::desc())) {
      ads_name closing = {0, 0};
      bool haveClosing = false;
      if (curve && !curve->isClosed()) {
        OdGePoint3d start, end;
        curve->getStartPoint(start);
        curve->getEndPoint(end);
        OdDbLinePtr line = OdDbLine::createObject();
        line->setPropertiesFrom(curve);
        line->setStartPoint(start);
        line->setEndPoint(end);
        line->setColor(color);
        const OdDbObjectId lineId = owner->appendOdDbEntity(line);
        if (!lineId.isNull()) {
          temporaryIds.append(lineId);
          haveClosing = oddbGetAdsName(closing, lineId) == eOk;
        }
      }
      ads_name before = {0, 0}, self = {0, 0};
      hxdbEntLast(before);
      oddbGetAdsName(self, id);
      cmdEcho.saveAndClear();
      hatchVars.saveAndSet();
      ranHatch = true;
      owner = nullptr;
      entity = nullptr;
      // Without the hatch command in this session nothing is filled, as
      // when the run makes no hatch.
      if (hxedCmdLookup(L"-BHATCH") && isBuiltCommand(L"-BHATCHCMD")) {
        if (haveClosing)
          hxedCommand(RTSTR, L"-BHATCH", RTSTR, L"T", RTSHORT, 50, RTSTR, L"S", RTENAME, self, RTENAME, closing, RTSTR,
                      L"", RTSTR, L"", 0);
        else
          hxedCommand(RTSTR, L"-BHATCH", RTSTR, L"T", RTSHORT, 50, RTSTR, L"S", RTENAME, self, RTSTR, L"", RTSTR, L"",
                      0);
      }
      ads_name after = {0, 0};
      if (hxdbEntLast(after) == RTNORM && !sameName(before, after)) {
        hxedRedraw(after, 4);
        OdDbObjectId hatchId;
        if (oddbGetObjectId(hatchId, after) == eOk) {
          OdDbEntityPtr fill = OdDbEntity::cast(hatchId.openObject(OdDb::kForWrite).get());
          if (!fill.isNull()) {
            temporaryIds.append(hatchId);
            fill->setColor(color);
          }
        }
      }
    } else {
      // Hatches, solids and the like: a coloured copy over the object.
      OdDbEntityPtr copy = OdDbEntity::cast(entity->clone().get());
      if (!copy.isNull()) {
        copy->setColor(color);
        const OdDbObjectId copyId = owner->appendOdDbEntity(copy);
        if (!copyId.isNull()) {
          temporaryIds.append(copyId);
          ads_name n = {0, 0};
          if (oddbGetAdsName(n, copyId) == eOk) hxedRedraw(n, 4);
        }
      }
      ads_name self = {0, 0};
      if (oddbGetAdsName(self, id) == eOk) hxedRedraw(self, 4);
    }
  }
  if (ranHatch) {
    hatchVars.restore();
    cmdEcho.restore();
  }
  if (haveTransparency) {
    resbuf rb{};
    rb.restype = RTSTR;
    rb.rbnext = nullptr;
    rb.resval.rstring = const_cast<wchar_t*>(transparency.c_str());
    hxedSetVar(L"HPTRANSPARENCY", &rb);
  }
}
