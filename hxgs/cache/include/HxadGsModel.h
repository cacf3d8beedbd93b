// The graphics model the devices make for their layouts: the SDK's model
// with change marking, a suspended state while the layout is hidden, and the
// counts the drawing surface reads to decide which hidden layouts keep their
// cached graphics.
#pragma once

#include <set>

#include "GsBaseModel.h"

class OdGsDevice;

class HxadGsModel : public OdGsBaseModel {
 public:
  ODRX_DECLARE_MEMBERS(HxadGsModel);
  // Change kinds: 1 added, 2 modified, 4 erased.
  enum { kAdded = 1, kModified = 2, kErased = 4 };

  void onAdded(OdGiDrawable* added, OdGiDrawable* parent) override;
  void onAdded(OdGiDrawable* added, const OdDbObjectId& parentId) override {
    OdGsBaseModel::onAdded(added, parentId);
  }
  void onModified(OdGiDrawable* modified, OdGiDrawable* parent) override;
  void onModified(OdGiDrawable* modified, const OdDbObjectId& parentId) override {
    OdGsBaseModel::onModified(modified, parentId);
  }
  void onErased(OdGiDrawable* erased, OdGiDrawable* parent) override;
  void onErased(OdGiDrawable* erased, const OdDbObjectId& parentId) override {
    OdGsBaseModel::onErased(erased, parentId);
  }

  // While a layout is hidden and shown again; each answers true.
  bool suspend();
  bool resume();
  bool clearChangeMarks();
  bool applyDeferredChanges();

  bool boolProperty = false;
  bool changed = true;
  bool enabled = true;
  OdUInt32 changeKinds = 0;
  int state = 0;
  int nodeCount = 0;
  int markedCount = 0;
  // The largest working-set growth (MiB) measured over one update of the
  // model's layout.
  int peakGrowth = 0;
  bool regenRequested = false;
  bool keepCached = true;
  OdGsDevice* deviceLink = nullptr;

  // What the drawing surface and base device read besides: the display
  // flags refreshed before each screen update, the busy flag set around
  // forwarded regenerations, the kept and pending-switch marks, and a
  // second regeneration-request bit.
  OdUInt32 displayFlags = 0;
  OdUInt32 regenRequestWord = 0;
  bool busy = false;
  bool kept = false;
  bool pendingSwitch = false;
  bool trimRequested = false;
  bool cacheFlag = false;
  // Counts the model's nodes (remembered in nodeCount).
  int countNodes();

 private:
  bool mark(const OdGiDrawable* d, OdUInt32 bits);
  std::map<const OdGiDrawable*, OdUInt32> m_marks;
};
typedef OdSmartPtr<HxadGsModel> HxadGsModelPtr;
