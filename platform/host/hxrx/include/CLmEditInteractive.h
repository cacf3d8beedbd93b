// The interactive-edit service a command module publishes in the registry
// under "CLmEditInteractive": the host calls it to edit a tolerance frame,
// the attributes of a block reference or a hyperlink, and to insert a
// block, with the module's own dialogs.
#pragma once

#include "CLmSystem.h"
#include "OdString.h"

class OdDbFcf;
class OdDbBlockReference;
class CWnd;

class CLmEditInteractive : public CLmUnknown {
 public:
  // The frame is open for write; its text is replaced after OK.
  virtual void editTolerance(OdDbFcf* tolerance) = 0;
  virtual void editAttributes(OdDbBlockReference* reference, bool open) = 0;
  virtual bool editHyperlink(OdString& name, OdString& description, CWnd* parent) = 0;
  virtual void insertBlock(const OdString& nameOrPath, bool isPath) = 0;
};
