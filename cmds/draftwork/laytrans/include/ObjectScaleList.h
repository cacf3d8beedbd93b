// The annotation-scale list of the object-scale dialog, used without
// showing the dialog: the names of the scales an object carries, a list
// that replaces them, and the list applied so that the object carries
// exactly the listed scales.
#pragma once

#include "OdArray.h"
#include "OdString.h"

class OdDbObject;

class CHxObjectScaleDlg {
 public:
  CHxObjectScaleDlg() = default;
  // Fills the list with the names of the scales the object carries.
  void collectScales(const OdDbObject* object);
  // The list becomes the one name.
  void replaceScales(const OdString& scaleName);
  // The object (open for write) carries the listed scales and no others;
  // names the drawing has no scale of are skipped. False when the object
  // cannot carry annotation scales.
  bool applyScales(OdDbObject* object) const;
  const OdArray<OdString>& scaleNames() const { return m_names; }

 private:
  OdArray<OdString> m_names;
};
