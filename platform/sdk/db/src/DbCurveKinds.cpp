// Classes that commands test objects against: lights, arc length
// dimensions and jogged radius dimensions. They carry the data the commands
// read; none has a DXF name of its own, so the reader keeps such objects of
// a file as read (proxies) and writes them back unchanged.
#include "DbArcDimension.h"
#include "DbClassMacros.h"
#include "DbFiler.h"
#include "DbLight.h"
#include "DbRadialDimensionLarge.h"
#include "GeExtents3d.h"
#include "RxDictionary.h"

ODDB_CONS_DEFINE(OdDbLight, OdDbEntity, L"")
ODDB_CONS_DEFINE(OdDbArcDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDbRadialDimensionLarge, OdDbDimension, L"")

OdDbLight::OdDbLight() = default;

void OdDbLight::setPosition(const OdGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
}

void OdDbLight::setOn(bool on) {
  assertWriteEnabled();
  m_on = on;
}

OdResult OdDbLight::getGeomExtents(OdGeExtents3d& extents) const {
  extents.set(m_position, m_position);
  return eOk;
}

OdDbArcDimension::OdDbArcDimension() { m_has[3] = m_has[4] = m_has[5] = m_has[6] = true; }

void OdDbArcDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbArcDimension"));
  for (int c : {13, 14, 15, 16}) f->wrPoint3d(c, pt(c));
}

OdDbRadialDimensionLarge::OdDbRadialDimensionLarge() { m_has[3] = m_has[4] = m_has[5] = true; }

void OdDbRadialDimensionLarge::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbRadialDimensionLarge"));
  for (int c : {13, 14, 15}) f->wrPoint3d(c, pt(c));
}

void oddbInitClasses();

namespace {
// Registered when the library loads, after the classes they derive from.
struct Registrar {
  Registrar() {
    oddbInitClasses();
    if (!odrxClassDictionary()->has(OdString(L"OdDbLight"))) OdDbLight::rxInit();
    if (!odrxClassDictionary()->has(OdString(L"OdDbArcDimension"))) OdDbArcDimension::rxInit();
    if (!odrxClassDictionary()->has(OdString(L"OdDbRadialDimensionLarge"))) OdDbRadialDimensionLarge::rxInit();
  }
} s_registrar;
}  // namespace
