#include "GiContextForDbDatabase.h"

#include "DbDatabase.h"
#include "RxObjectImpl.h"

void odgiInitialize();

ODRX_CONS_DEFINE_MEMBERS(OdGiContextForDbDatabase, OdGiContext, RXIMPL_CONSTR(OdGiContextForDbDatabase))

OdGiContextForDbDatabase::OdGiContextForDbDatabase() { odgiInitialize(); }
OdGiContextForDbDatabase::~OdGiContextForDbDatabase() = default;

void OdGiContextForDbDatabase::setDatabase(OdDbDatabase* pDb, bool useGsModel) {
  m_pDb = pDb;
  m_useGsModel = useGsModel;
}

OdGiDrawablePtr OdGiContextForDbDatabase::openDrawable(const OdDbObjectId& drawableId) {
  if (drawableId.isNull() || (m_pDb && drawableId.database() != m_pDb)) return OdGiDrawablePtr();
  return OdGiDrawable::cast(drawableId.openObject().get());
}

bool OdGiContextForDbDatabase::fillMode() const { return !m_pDb || m_pDb->getFILLMODE() != 0; }
bool OdGiContextForDbDatabase::quickTextMode() const { return m_pDb && m_pDb->getQTEXTMODE() != 0; }
bool OdGiContextForDbDatabase::isLineWeightDisplayOn() const { return m_pDb && m_pDb->getLWDISPLAY(); }
double OdGiContextForDbDatabase::commonLinetypeScale() const {
  double s = m_pDb ? m_pDb->getLTSCALE() : 1.0;
  return s > 0 ? s : 1.0;
}
