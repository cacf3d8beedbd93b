// The drawing contexts of the graphics system: the default context of the
// library's devices and views, the layouts' graphics context with its abort
// state, and the notifications a context sends around TrueType text while
// a view is attached to it.
#pragma once

#include "GiContextForDbDatabase.h"

class OdGsView;

// Notifications around TrueType text, in their order: begin (the last
// argument tells whether the text may be sent as text), the text's frame,
// whether sending it as text failed (so it is drawn as outlines), end.
class HxGiTextProcNotify {
 public:
  virtual ~HxGiTextProcNotify() = default;
  virtual void beginText(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                         const OdChar* text, OdInt32 length, bool raw, const OdGiTextStyle* style,
                         const OdGeVector3d* extrusion, bool asText) = 0;
  virtual void setTextFrame(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                            double width, double height) = 0;
  virtual bool isTextRejected() const = 0;
  virtual void endText() = 0;
};

class HxGiDefaultContext : public OdGiContextForDbDatabase {
 public:
  ODRX_DECLARE_MEMBERS(HxGiDefaultContext);
  // Option bits read by the views: 1 the view's mode changes may use the
  // single-view shortcut, 2 paper space with many views.
  enum { kOptionSingleView = 1, kOptionPaperManyViews = 2 };

  // A 32-bit value the plot path hands over (the plot's background).
  virtual void storeValue(OdUInt32 value) { m_value = value; }
  OdUInt32 storedValue() const { return m_value; }
  // A view starts or ends drawing with this context.
  virtual void beginViewText(OdGsView* view, HxGiTextProcNotify* notify);
  virtual void endViewText();
  // Whether TrueType text may be sent to the device as text.
  virtual bool allowsNativeText() const { return false; }

  OdGsView* attachedView() const { return m_view; }
  HxGiTextProcNotify* textNotify() const { return m_notify; }
  bool viewIsWorld() const { return m_viewIsWorld; }
  OdUInt32 options() const { return m_options; }
  void setOptions(OdUInt32 options) { m_options = options; }

 private:
  OdUInt32 m_value = 0;
  OdGsView* m_view = nullptr;
  HxGiTextProcNotify* m_notify = nullptr;
  bool m_viewIsWorld = false;
  OdUInt32 m_options = 0;
};
typedef OdSmartPtr<HxGiDefaultContext> HxGiDefaultContextPtr;

// What a drawing operation asks whether the user broke it off.
class HxGiAbortQuery {
 public:
  virtual ~HxGiAbortQuery() = default;
  virtual bool aborted() = 0;
};

class HxGiGraphicContext : public HxGiDefaultContext {
 public:
  ODRX_DECLARE_MEMBERS(HxGiGraphicContext);
  // True when the abort flag is set, the base answers true, or the abort
  // query (when one is set) answers true, which also sets the flag.
  bool regenAbort() const override;
  void setAbortFlag(bool on) { m_abort = on; }
  bool abortFlag() const { return m_abort; }
  // Not owned.
  void setAbortQuery(HxGiAbortQuery* query) { m_query = query; }
  HxGiAbortQuery* abortQuery() const { return m_query; }
  // After every drawing operation of a layout.
  void clearAbortState() {
    m_abort = false;
    m_query = nullptr;
  }

 private:
  mutable bool m_abort = false;
  HxGiAbortQuery* m_query = nullptr;
};
typedef OdSmartPtr<HxGiGraphicContext> HxGiGraphicContextPtr;
