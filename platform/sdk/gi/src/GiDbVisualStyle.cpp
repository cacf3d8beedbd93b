// The variant forms of the visual style's trait access: built here, where
// the variant lives (this library stands above the drawing database).
#include "DbVisualStyle.h"
#include "GiVariant.h"

OdGiVariantPtr OdDbVisualStyle::trait(Property property, Operation* op) const {
  if (op) *op = traitOperation(property);
  if (!isValidProperty(property)) return OdGiVariant::create();
  switch (traitKind(property)) {
    case kTraitDouble: return OdGiVariant::create(traitDouble(property));
    case kTraitBool: return OdGiVariant::create(traitBool(property));
    case kTraitColor: return OdGiVariant::create(traitColor(property));
    case kTraitString: return OdGiVariant::create(traitString(property));
    default: return OdGiVariant::create(traitInt(property));
  }
}

bool OdDbVisualStyle::setTrait(Property property, const OdGiVariant* value, Operation op) {
  if (!value || !isValidProperty(property)) return false;
  switch (value->type()) {
    case OdGiVariant::kBoolean: return setTrait(property, value->asBoolean(), op);
    case OdGiVariant::kInt: return setTrait(property, value->asLong(), op);
    case OdGiVariant::kDouble: return setTrait(property, value->asDouble(), op);
    case OdGiVariant::kColor: return setTrait(property, value->asColor(), op);
    case OdGiVariant::kString: return setTrait(property, value->asString(), op);
    default: return false;
  }
}
