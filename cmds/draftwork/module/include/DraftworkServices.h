// The service objects draftwork.hxm itself implements and publishes in the
// host registry (CLmSystem): the text-style dialog, interactive editing of
// tolerances, attributes, hyperlinks and block insertion, and dimension
// association. They are members of the application object and live as
// long as the process.
#pragma once

#include "CLmEditInteractive.h"
#include "CLmSystem.h"
#include "DbObjectId.h"
#include "OdString.h"

class OdDbFcf;
class OdDbBlockReference;
class CWnd;
struct DimAssocPointInfo;

class CLmTextStyle : public CLmUnknown {
 public:
  virtual bool runStyleDialog() = 0;
};

class CLmDimAssoc : public CLmUnknown {
 public:
  virtual int findSubentReferences(void* a, void* b, void* c, void* d) = 0;
  virtual int createDimAssoc(void* a, void* b, void* c, void* d) = 0;
};

class CHxTextStyle : public CLmTextStyle {
 public:
  bool runStyleDialog() override;
};

class CHxEditInteractive : public CLmEditInteractive {
 public:
  void editTolerance(OdDbFcf* tolerance) override;
  // The reference is closed by this call.
  void editAttributes(OdDbBlockReference* reference, bool open) override;
  bool editHyperlink(OdString& name, OdString& description, CWnd* parent) override;
  void insertBlock(const OdString& nameOrPath, bool isPath) override;
};

class CHxDimAssoc : public CLmDimAssoc {
 public:
  int findSubentReferences(void* a, void* b, void* c, void* d) override;
  int createDimAssoc(void* a, void* b, void* c, void* d) override;
};
