// The section-plane settings dialog, published for the general command
// library in the shared extension dictionary "HXAD_CMDS_EXT_DICT" under
// "HXMD_SectionPlaneSettings": an object whose value is the address of the
// dialog function.
#pragma once

#include "RxObject.h"

// The object kept in the dictionary: an integer-pointer value.
class CHxIntPtrValue : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CHxIntPtrValue);
  OdIntPtr value() const { return m_value; }
  void setValue(OdIntPtr value) { m_value = value; }

 private:
  OdIntPtr m_value = 0;
};

// Shows the section-plane settings dialog.
void showSectionPlaneSettings();

// Puts the entry into the dictionary (created when missing) / removes the
// dictionary with everything in it.
void publishSectionPlaneSettings();
void withdrawSectionPlaneSettings();
