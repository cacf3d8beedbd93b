#include "HxadEntityListPE.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbFcf.h"
#include "DbHatch.h"
#include "DbLayout.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbProxy.h"
#include "DbRasterImage.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "DbXline.h"
#include "GeVector3d.h"
#include "RxClass.h"
#include "Win32Module.h"
#include "hxdbStatus.h"
#include "hxdbUcs.h"
#include "hxdbEntity.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxui.h"
#include "resbuf.h"

namespace {

// hxadres, loaded as the library is mapped; the defaults stand in when it
// is missing.
void* g_resources = LoadLibraryW(L"hxadres.dll");

bool printed(int status) { return status == RTNORM; }

bool within(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// One row of the type table: the first row a class is or derives from wins.
struct NameRow {
  OdRxClass* (*cls)();
  int id;
};

template <class C>
OdRxClass* classOf() {
  return C::desc();
}

const NameRow kNames[] = {
    {&classOf<OdDb2dPolyline>, 58001},        {&classOf<OdDb3dPolyline>, 58001},
    {&classOf<OdDb3dSolid>, 58002},           {&classOf<OdDbArc>, 58004},
    {&classOf<OdDbAttributeDefinition>, 58005}, {&classOf<OdDbAttribute>, 58051},
    {&classOf<OdDbBody>, 58006},              {&classOf<OdDbCircle>, 58007},
    {&classOf<OdDbDimension>, 58009},         {&classOf<OdDbEllipse>, 58011},
    {&classOf<OdDbFace>, 58013},              {&classOf<OdDbHatch>, 58014},
    {&classOf<OdDbBlockReference>, 58015},    {&classOf<OdDbLeader>, 58016},
    {&classOf<OdDbLine>, 58018},              {&classOf<OdDbMInsertBlock>, 58015},
    {&classOf<OdDbMline>, 58022},             {&classOf<OdDbMText>, 58024},
    {&classOf<OdDbPoint>, 58028},             {&classOf<OdDbPolyFaceMesh>, 58001},
    {&classOf<OdDbPolygonMesh>, 58001},       {&classOf<OdDbPolyline>, 58031},
    {&classOf<OdDbProxyEntity>, 58032},       {&classOf<OdDbRasterImage>, 58033},
    {&classOf<OdDbRay>, 58034},               {&classOf<OdDbRegion>, 58035},
    {&classOf<OdDbSolid>, 58040},             {&classOf<OdDbSpline>, 58041},
    {&classOf<OdDbText>, 58045},              {&classOf<OdDbFcf>, 58046},
    {&classOf<OdDbTrace>, 58047},             {&classOf<OdDbViewport>, 58048},
    {&classOf<OdDbVertex>, 58052},            {&classOf<OdDbXline>, 58050},
};

bool printLabelled(const wchar_t* label, const wchar_t* text) {
  return printed(hxutPrintf(L"%26s %s\n", label ? label : L"", text ? text : L""));
}

// The colour as LIST shows it: "index(name)" up to index 7, the name alone
// above (ByLayer, other indices, true colours).
OdString colorText(const OdCmColor& c) {
  const int index = c.colorIndex();
  if (c.isByColor() || index > 7) return c.colorNameForDisplay();
  wchar_t text[64];
  std::swprintf(text, 64, L"%d(%ls)", index, c.colorNameForDisplay().c_str());
  return OdString(text);
}

OdString transparencyText(const OdCmTransparency& t) {
  if (t.isByBlock()) return OdString(L"ByBlock");
  const int alpha = t.isByAlpha() ? t.alpha() : 255;
  const unsigned scaled = unsigned(int(alpha / 255.0 * 100 + 0.5)) & 0xFF;
  wchar_t text[16];
  std::swprintf(text, 16, L"%d", 100 - int(scaled));
  return OdString(text);
}

// The value of the first item with the code in the entity's DXF list.
bool dxfShort(const OdDbEntity* entity, int code, int& value) {
  ads_name name = {0, 0};
  if (oddbGetAdsName(name, entity->objectId()) != eOk) return false;
  resbuf* list = hxdbEntGet(name);
  bool found = false;
  for (resbuf* r = list; r; r = r->rbnext) {
    if (r->restype != code) continue;
    value = r->resval.rint;
    found = true;
    break;
  }
  if (list) odutRelRb(list);
  return found;
}

// The header lines from the layer on; spaceOwner decides model or paper.
bool listProperties(const OdDbEntity* e, const OdDbObject* spaceOwner, bool shadowLine) {
  if (!listLine(ListText(58080, L"Layer:"), e->layer().c_str())) return false;
  OdDbDatabase* working = hxdbWorkingDatabase();
  const OdDbObjectId block = spaceOwner ? spaceOwner->ownerId() : OdDbObjectId();
  const bool model = working && block == working->getModelSpaceId();
  if (!listLine(ListText(58081, L"Current space:"),
                model ? ListText(58082, L"Model").text() : ListText(58083, L"Paper").text()))
    return false;
  if (!model) {
    OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(block.openObject().get());
    if (!owner.isNull() && owner->isLayout()) {
      OdDbLayoutPtr layout = OdDbLayout::cast(owner->getLayoutId().openObject().get());
      if (!layout.isNull() && !listLine(ListText(58084, L"Layout Name:"), layout->getLayoutName().c_str()))
        return false;
    }
  }
  if (!within(e->linetypeScale(), 1.0, 1e-10) &&
      !listReal(ListText(58085, L"Linetype scaling ="), -1, e->linetypeScale()))
    return false;
  const OdDbObjectId byLayerLinetype = working ? working->getLinetypeByLayerId() : OdDbObjectId();
  // An entity without a linetype record of its own draws ByLayer.
  const bool linetypeByLayer = e->linetypeId().isNull() || e->linetypeId() == byLayerLinetype;
  if (!e->color().isByLayer() || !linetypeByLayer) {
    if (!listLine(ListText(58086, L"Color:"), colorText(e->color()).c_str())) return false;
    if (!listLine(ListText(58087, L"Linetype:"), e->linetype().c_str())) return false;
  }
  if (int(e->lineWeight()) != -1 &&
      !listLine(ListText(58088, L"Line weight:"),
                hxuiGetLintWeightName(hxuiGetLWeightUnits() == 0, int(e->lineWeight())).c_str()))
    return false;
  if (!e->transparency().isByLayer() &&
      !listLine(ListText(58089, L"Transparency:"), transparencyText(e->transparency()).c_str()))
    return false;
  const OdString plotStyle = e->plotStyleName();
  if (!plotStyle.isEmpty() && plotStyle.iCompare(L"BYLAYER") != 0 && plotStyle.iCompare(L"BYCOLOR") != 0 &&
      !listLine(ListText(58090, L"PlotStyleName:"), plotStyle.c_str()))
    return false;
  const OdString material = e->material();
  if (!material.isEmpty() && material.iCompare(L"BYLAYER") != 0 &&
      !listLine(ListText(58091, L"Material:"), material.c_str()))
    return false;
  double thickness = 0.0;
  if (entityThickness(e, thickness) && std::fabs(thickness) > 1e-10 &&
      !listReal(ListText(58092, L"Thickness:"), -1, thickness))
    return false;
  if (shadowLine) {
    int shadow = 0;
    if (dxfShort(e, 284, shadow)) {
      const wchar_t* word = nullptr;
      ListText casts(58102, L"Casts shadows"), receives(58103, L"Receives shadows"), ignores(58104, L"Ignores shadows");
      if (shadow == 1) word = casts;
      if (shadow == 2) word = receives;
      if (shadow == 3) word = ignores;
      if (word && !listLine(ListText(58101, L"Shadow display:"), word)) return false;
    }
  }
  return listLine(ListText(58093, L"Handle:"), e->getDbHandle().ascii().c_str());
}

}  // namespace

ListText::ListText(int id, const wchar_t* defaultText) {
  wchar_t chars[1000];
  const int n = g_resources ? LoadStringW(static_cast<HINSTANCE>(g_resources), UINT(id), chars, 1000) : 0;
  if (n > 0) {
    chars[n < 1000 ? n : 999] = 0;
    m_text = chars;
  } else {
    m_text = defaultText ? defaultText : L"";
  }
}

// ---- printers

bool listLine(const wchar_t* label, const wchar_t* text) { return printLabelled(label, text); }

bool listInt(const wchar_t* label, int value) {
  return printed(hxutPrintf(L"%26s %d\n", label ? label : L"", value));
}

bool listReal(const wchar_t* label, int unitMode, double value) {
  return printLabelled(label, formatListReal(unitMode, value).c_str());
}

bool listPoint(const wchar_t* label, const OdGePoint3d& point) {
  return printLabelled(label, formatListPoint(point).c_str());
}

bool listUcsPoint(const wchar_t* label, OdGePoint3d& point) {
  ads_point in = {point.x, point.y, point.z}, out = {0, 0, 0};
  resbuf from{}, to{};
  from.restype = RTSHORT;
  from.resval.rint = 0;
  to.restype = RTSHORT;
  to.resval.rint = 1;
  if (hxedTrans(in, &from, &to, 0, out) == RTNORM) point.set(out[0], out[1], out[2]);
  return listPoint(label, point);
}

bool listAngle(const wchar_t* label, double radians) {
  wchar_t text[32] = {0};
  if (hxdbAngToS(radians, -1, -1, text, 32) != RTNORM) std::swprintf(text, 32, L"%8f", radians);
  return printLabelled(label, text);
}

bool listYesNo(const wchar_t* label, bool flag) {
  return printLabelled(label, flag ? ListText(58094, L"Yes").text() : ListText(58095, L"No").text());
}

bool listOnOff(const wchar_t* label, bool flag) {
  return printLabelled(label, flag ? ListText(58096, L"On").text() : ListText(58097, L"Off").text());
}

bool listArea(const wchar_t* label, double area) {
  resbuf rb{};
  int lunits = 2;
  if (hxedGetVar(L"LUNITS", &rb) == RTNORM && rb.restype == RTSHORT) lunits = rb.resval.rint;
  if (lunits != 3 && lunits != 4) return listReal(label, -1, area);
  const OdString inches = formatListReal(2, area), feet = formatListReal(2, area / 144.0);
  return printed(hxutPrintf(L"%26s %s %s (%s %s)\n", label ? label : L"", inches.c_str(),
                            ListText(58105, L"Square in.").text(), feet.c_str(), ListText(58106, L"Square ft.").text()));
}

bool listViewportClipOwner(const OdDbEntity* entity) {
  OdDbDatabase* db = entity ? entity->database() : nullptr;
  if (!db) return false;
  OdDbLayoutPtr layout = db->currentLayoutId().safeOpenObject();
  for (const OdDbObjectId& id : layout->getViewportArray()) {
    OdDbViewportPtr vp = id.safeOpenObject();
    if (!vp->isNonRectClipOn() || vp->nonRectClipEntityId() != entity->objectId()) continue;
    OdString line = odFormatWide(ListText(58100, L"Clipping entity for viewport with handle = %s ").text(),
                                 vp->getDbHandle().ascii().c_str());
    if (listLine(L"", line.c_str())) return true;
  }
  return false;
}

bool listEntityHeader(const OdDbEntity* entity, const OdDbObject* owner) {
  if (!entity) return false;
  OdString dashes;
  for (int i = 0; i < 80; ++i) dashes += L'-';
  hxutPrintf(L"%s\n", dashes.c_str());
  if (!printed(hxutPrintf(L"%26s %s\n", L"      ", entityDisplayName(entity->isA()).c_str()))) return false;
  return listProperties(entity, owner ? owner : entity, false);
}

// ---- helpers

OdString formatListReal(int unitMode, double value) {
  wchar_t text[64] = {0};
  if (hxdbRToS2(value, unitMode, -1, text, 0, 0) != RTNORM) std::swprintf(text, 64, L"%8f", value);
  if (std::wcslen(text) > 16 && hxdbRToS2(value, 1, -1, text, 0, 0) != RTNORM)
    std::swprintf(text, 64, L"%8f", value);
  return OdString(text);
}

OdString formatListPoint(const OdGePoint3d& p) {
  return odFormatWide(L"X=%s  Y=%s  Z=%s", formatListReal(-1, p.x).c_str(), formatListReal(-1, p.y).c_str(),
                      formatListReal(-1, p.z).c_str());
}

OdString entityDisplayName(const OdRxClass* cls) {
  if (!cls) return OdString();
  for (const NameRow& row : kNames) {
    OdRxClass* rowClass = row.cls();
    if (rowClass && cls->isDerivedFrom(rowClass)) return OdString(ListText(row.id, cls->dxfName().c_str()).text());
  }
  return cls->dxfName();
}

bool entityThickness(const OdDbEntity* e, double& thickness) {
  if (!e) return false;
  const OdRxClass* c = e->isA();
  if (c == OdDbLine::desc()) return thickness = static_cast<const OdDbLine*>(e)->thickness(), true;
  if (c == OdDbArc::desc()) return thickness = static_cast<const OdDbArc*>(e)->thickness(), true;
  if (c == OdDbCircle::desc()) return thickness = static_cast<const OdDbCircle*>(e)->thickness(), true;
  if (c == OdDb2dPolyline::desc()) return thickness = static_cast<const OdDb2dPolyline*>(e)->thickness(), true;
  if (c == OdDbPolyline::desc()) return thickness = static_cast<const OdDbPolyline*>(e)->thickness(), true;
  if (c == OdDbPoint::desc()) return thickness = static_cast<const OdDbPoint*>(e)->thickness(), true;
  if (c == OdDbText::desc()) return thickness = static_cast<const OdDbText*>(e)->thickness(), true;
  if (c == OdDbSolid::desc() || c == OdDbTrace::desc())
    return thickness = static_cast<const OdDbSolid*>(e)->thickness(), true;
  return false;
}

OdGeVector3d listUcsDirection(const OdGeVector3d& v) {
  double in[3] = {v.x, v.y, v.z}, out[3] = {v.x, v.y, v.z};
  hxdbWcs2Ucs(in, out, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

OdGeVector3d listUcsNormal() { return ucsXDir().crossProduct(ucsYDir()); }

// ---- the extension

void HxadEntityListPE::list(const OdDbEntity* entity) const {
  if (!entity) return;
  OdString dashes;
  for (int i = 0; i < 80; ++i) dashes += L'-';
  hxutPrintf(L"%s\n", dashes.c_str());  // never stops the listing
  if (!printed(hxutPrintf(L"%26s %s\n", L"      ", entityDisplayName(entity->isA()).c_str()))) return;
  if (!listProperties(entity, entity, true)) return;
  listDetails(entity);
}

void HxadEntityListPE::listDetails(const OdDbEntity*) const {}

bool HxadEntityListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  return OdDbEntityPE::getAtt(e, code, point);
}
bool HxadEntityListPE::getAtt(const OdDbEntity* e, int code, OdString& text) const {
  return OdDbEntityPE::getAtt(e, code, text);
}
bool HxadEntityListPE::getAtt(const OdDbEntity* e, int code, int& value) const {
  return OdDbEntityPE::getAtt(e, code, value);
}
bool HxadEntityListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return OdDbEntityPE::getAtt(e, code, value);
}

bool HxadEntityListPE::elevationZero(const OdDbEntity* e, int code, double& value) const {
  if (code == 38) {
    value = 0.0;
    return true;
  }
  return OdDbEntityPE::getAtt(e, code, value);
}
