// Visual styles of the drawing: named sets of face, edge and display
// settings (traits) that viewports show the drawing with. The drawing
// keeps them in its visual-style dictionary (getVisualStyleDictionaryId);
// viewports refer to one by id.
//
// The traits are numbered by OdGiVisualStyleProperties::Property; each has
// one kind of value (integer, real, colour, boolean or text) and an
// operation. The typed accessors are built here; the forms that take and
// give an OdGiVariant are built in TD_Gi, where the variant lives, so a
// caller of those links TD_Gi.
#pragma once

#include <array>

#include "CmColor.h"
#include "DbObject.h"
#include "GiVisualStyle.h"

class OdGiVariant;
typedef OdSmartPtr<OdGiVariant> OdGiVariantPtr;

class OdDbVisualStyle : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbVisualStyle);
  OdDbVisualStyle();

  typedef OdGiVisualStyleProperties::Property Property;
  typedef OdGiVisualStyleOperations::Operation Operation;
  enum TraitKind { kTraitInt = 0, kTraitDouble = 1, kTraitColor = 2, kTraitBool = 3, kTraitString = 4 };
  // The kind of value a property holds (kTraitInt for an invalid one).
  static TraitKind traitKind(Property property);
  static bool isValidProperty(Property property) {
    return property >= 0 && property < OdGiVisualStyleProperties::kPropertyCount;
  }

  const OdString& description() const { return m_description; }
  void setDescription(const OdString& description);
  OdGiVisualStyle::Type type() const { return m_type; }
  void setType(OdGiVisualStyle::Type type);
  bool isInternalUseOnly() const { return m_internal; }
  void setInternalUseOnly(bool on);
  // Sets the type and every trait to the standard settings of that type
  // (wireframes, hidden, flat and smooth shading with or without edges,
  // realistic, conceptual, shaded ...).
  void configureForType(OdGiVisualStyle::Type type);

  // ---- traits, typed. A value of another number kind is converted
  // (integer, real, boolean); a colour or a text only goes to a property
  // of that kind. False for an invalid property or a value it cannot hold.
  OdInt32 traitInt(Property property) const;
  double traitDouble(Property property) const;
  bool traitBool(Property property) const;
  OdCmEntityColor traitColor(Property property) const;
  OdString traitString(Property property) const;
  Operation traitOperation(Property property) const;
  bool setTrait(Property property, OdInt32 value, Operation op = OdGiVisualStyleOperations::kSet);
  bool setTrait(Property property, double value, Operation op = OdGiVisualStyleOperations::kSet);
  bool setTrait(Property property, bool value, Operation op = OdGiVisualStyleOperations::kSet);
  bool setTrait(Property property, const OdCmEntityColor& value, Operation op = OdGiVisualStyleOperations::kSet);
  bool setTrait(Property property, const OdString& value, Operation op = OdGiVisualStyleOperations::kSet);
  bool setTrait(Property property, const wchar_t* value, Operation op = OdGiVisualStyleOperations::kSet) {
    return setTrait(property, OdString(value), op);
  }

  // ---- traits as variants (built in TD_Gi). The value in the property's
  // kind (undefined for an invalid property); op receives the operation.
  OdGiVariantPtr trait(Property property, Operation* op = nullptr) const;
  bool setTrait(Property property, const OdGiVariant* value, Operation op = OdGiVisualStyleOperations::kSet);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  struct Trait {
    OdInt32 i = 0;
    double d = 0.0;
    OdCmEntityColor c;
    OdString s;
    Operation op = OdGiVisualStyleOperations::kSet;
  };
  OdString m_description;
  OdGiVisualStyle::Type m_type = OdGiVisualStyle::kCustom;
  bool m_internal = false;
  std::array<Trait, OdGiVisualStyleProperties::kPropertyCount> m_traits;
  void setDefaults();
  bool storeNumber(Property property, double value, Operation op);
};
typedef OdSmartPtr<OdDbVisualStyle> OdDbVisualStylePtr;

class OdDbDatabase;
// Adds to the drawing's visual-style dictionary each standard visual style
// it lacks ("2dWireframe", "Wireframe", "Hidden", "Realistic", "Conceptual",
// "Shaded", "Shaded with edges", "Shades of Gray", "Sketchy", "X-Ray", and
// the internal flat and smooth shading styles), configured for its type.
// Styles already there are left as they are.
void oddbConfigureVisualStyles(OdDbDatabase* pDb);
