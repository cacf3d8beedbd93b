// Input-point monitors, filters and input-context reactors, and the
// per-document manager they register with (a document hands it out).
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "OdString.h"
#include "RxObject.h"
#include "resbuf.h"

class HxApDocument;
class OdGeMatrix3d;

// One point input as the editor computed it.
class HxEdInputPoint {
 public:
  HxApDocument* document() const { return m_document; }
  bool pointComputed() const { return m_pointComputed; }
  // Bits: 1 the point was typed, 2 it was snapped, 4 ortho applied.
  int history() const { return m_history; }
  const OdGePoint3d& lastPoint() const { return m_lastPoint; }
  const OdGePoint3d& rawPoint() const { return m_rawPoint; }
  const OdGePoint3d& osnappedPoint() const { return m_osnappedPoint; }
  const OdGePoint3d& computedPoint() const { return m_computedPoint; }
  // OSMODE bits of the snap that gave the point (0 when none).
  int osnapMask() const { return m_osnapMask; }
  const OdDbObjectIdArray& pickedEntities() const { return m_picked; }
  const OdDbObjectIdArray& keyPointEntities() const { return m_keyPoint; }

  // Filled by the editor.
  HxApDocument* m_document = nullptr;
  bool m_pointComputed = false;
  int m_history = 0;
  OdGePoint3d m_lastPoint, m_rawPoint, m_osnappedPoint, m_computedPoint;
  int m_osnapMask = 0;
  OdDbObjectIdArray m_picked, m_keyPoint;
};

class HxEdInputPointMonitorResult {
 public:
  void setAppendToTooltipStr(bool append) { m_append = append; }
  void setAdditionalTooltipString(const OdString& text) { m_tooltip = text; }
  bool appendToTooltipStr() const { return m_append; }
  const OdString& additionalTooltipString() const { return m_tooltip; }

 private:
  bool m_append = false;
  OdString m_tooltip;
};

// Sees every computed input point. Monitors are owned by their creators;
// the reference count does nothing.
class HxEdInputPointMonitor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxEdInputPointMonitor);
  void addRef() override {}
  void release() override {}

  virtual OdResult monitorInputPoint(const HxEdInputPoint& input, HxEdInputPointMonitorResult& output);
  // The same input in detail; answers 0.
  virtual OdResult monitorInputPoint(bool pointComputed, int history, const OdGePoint3d& lastPoint,
                                     const OdGePoint3d& rawPoint, const OdGePoint3d& computedPoint, int osnapMask,
                                     const OdDbObjectIdArray& apertureEntities);
  // Whether an object should be left out of snapping; answers false.
  virtual bool excludeFromOsnapCalculation(const OdDbObjectIdArray& nestedEntity, OdIntPtr gsSelectionMark);
};

class HxEdInputPointFilterResult {
 public:
  void setNewPoint(const OdGePoint3d& p) { m_point = p; m_changed = true; }
  bool changed() const { return m_changed; }
  const OdGePoint3d& newPoint() const { return m_point; }

 private:
  OdGePoint3d m_point;
  bool m_changed = false;
};

// May change the computed point before monitors see it.
class HxEdInputPointFilter : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxEdInputPointFilter);
  void addRef() override {}
  void release() override {}
  virtual OdResult processInputPoint(const HxEdInputPoint& input, HxEdInputPointFilterResult& result);
};

// Hears the beginning and end of every kind of input. Every callback does
// nothing unless overridden.
class HxEdInputContextReactor {
 public:
  virtual ~HxEdInputContextReactor() = default;
  virtual void beginGetPoint(const OdGePoint3d* pointIn, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetPoint(int status, const OdGePoint3d& pointOut, const OdString& keyword) {}
  virtual void beginGetAngle(const OdGePoint3d* pointIn, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetAngle(int status, double angle, const OdString& keyword) {}
  virtual void beginGetDistance(const OdGePoint3d* pointIn, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetDistance(int status, double distance, const OdString& keyword) {}
  virtual void beginGetOrientation(const OdGePoint3d* pointIn, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetOrientation(int status, double angle, const OdString& keyword) {}
  virtual void beginGetCorner(const OdGePoint3d* firstCorner, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetCorner(int status, const OdGePoint3d& firstCorner, const OdGePoint3d& secondCorner, const OdString& keyword) {}
  virtual void beginGetScaleFactor(const OdGePoint3d* pointIn, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetScaleFactor(int status, double scale, const OdString& keyword) {}
  virtual void beginGetString(const wchar_t* prompt, int initGetFlags) {}
  virtual void endGetString(int status, const OdString& text) {}
  virtual void beginGetKeyword(const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetKeyword(int status, const OdString& keyword) {}
  virtual void beginGetInteger(const int* defaultValue, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetInteger(int status, int value, const OdString& keyword) {}
  virtual void beginGetColor(const int* defaultColor, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetColor(int status, const int* color, const OdString& keyword) {}
  virtual void beginGetReal(const double* defaultValue, const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endGetReal(int status, double value, const OdString& keyword) {}
  virtual void beginEntsel(const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endEntsel(int status, const OdDbObjectId& entity, const OdGePoint3d& pickPoint, const OdString& keyword) {}
  virtual void beginNentsel(const wchar_t* prompt, bool pickFlag, int initGetFlags, const wchar_t* keywords) {}
  virtual void endNentsel(int status, const OdDbObjectId& entity, const OdGePoint3d& pickPoint, const OdString& keyword) {}
  virtual void beginSSGet(const wchar_t* prompt, int initGetFlags, const wchar_t* keywords) {}
  virtual void endSSGet(int status, const OdDbObjectIdArray& ids) {}
  virtual void beginDragSequence(const wchar_t* prompt) {}
  virtual void endDragSequence(int status, const OdGePoint3d& pickPoint, const OdGePoint3d& cursorPoint) {}
  virtual void beginQuiescentState() {}
  virtual void endQuiescentState() {}
};

// The monitors, filter and reactors of one document. Pointers only: their
// owners remove them before they go.
class HxEdInputPointManager {
 public:
  OdResult addPointMonitor(HxEdInputPointMonitor* monitor);
  OdResult removePointMonitor(HxEdInputPointMonitor* monitor);
  OdResult registerPointFilter(HxEdInputPointFilter* filter);
  OdResult revokePointFilter();
  HxEdInputPointFilter* currentPointFilter() const { return m_filter; }
  OdResult addInputContextReactor(HxEdInputContextReactor* reactor);
  OdResult removeInputContextReactor(HxEdInputContextReactor* reactor);
  // Forced picking and the system cursor have no effect in the console;
  // the counts are kept for callers that pair them.
  void turnOnForcedPick() { ++m_forcedPick; }
  void turnOffForcedPick() { if (m_forcedPick > 0) --m_forcedPick; }
  int forcedPickCount() const { return m_forcedPick; }

  // Copies, so a callback may remove itself.
  std::vector<HxEdInputPointMonitor*> monitors() const { return m_monitors; }
  std::vector<HxEdInputContextReactor*> reactors() const { return m_reactors; }

 private:
  std::vector<HxEdInputPointMonitor*> m_monitors;
  std::vector<HxEdInputContextReactor*> m_reactors;
  HxEdInputPointFilter* m_filter = nullptr;
  int m_forcedPick = 0;
};
