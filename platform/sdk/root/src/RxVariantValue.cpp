#include "RxVariantValue.h"

#include "RxDispatchImpl.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdRxVariantValue, OdRxObject, RXIMPL_CONSTR(OdRxVariantValue))
ODRX_NO_CONS_DEFINE_MEMBERS(OdRxPropDesc, OdRxObject)

OdSmartPtr<OdRxVariantValue> OdRxVariantValue::make(const OdVariant& v) {
  OdSmartPtr<OdRxVariantValue> p = OdRxObjectImpl<OdRxVariantValue>::createObject();
  p->m_value = v;
  return p;
}

const OdVariant& OdRxVariantValue::of(const OdRxObject* pObj) {
  // Carried values are recognised by their type even when the class system
  // was set up again after the value was made.
  const OdRxVariantValue* v = dynamic_cast<const OdRxVariantValue*>(pObj);
  if (!v) throw OdError_NotThatKindOfClass();
  return v->m_value;
}
