// The two reactors that keep a surface's graphics in step with the
// database's layouts: the layout reactor watches what defines a layout's
// viewports (the layout object in paper space, the viewport table in model
// space), adds views for viewports that appear and follows the active
// viewport; the layout-manager reactor of the surface creates, removes and
// switches the surface's layouts with the database's.
#pragma once

#include "DbLayoutManager.h"
#include "DbObject.h"

class HxGsLayout;
class HxGsDrawingSurface;

class HxGsLayoutReactor : public OdDbObjectReactor {
 public:
  ODRX_DECLARE_MEMBERS(HxGsLayoutReactor);
  ~HxGsLayoutReactor() override;
  void attach(HxGsLayout* layout);
  void detach();
  void goodbye(const OdDbObject* object) override { detach(); }
  void openedForModify(const OdDbObject* object) override;
  void modified(const OdDbObject* object) override;

  HxGsLayout* layout = nullptr;
  OdDbObjectId watched;
  OdDbObjectId activeViewport;
};

class HxGsLayoutManagerReactor : public OdDbLayoutManagerReactor {
 public:
  ODRX_DECLARE_MEMBERS(HxGsLayoutManagerReactor);
  void layoutCreated(const OdString& name, const OdDbObjectId& id) override;
  void layoutToBeRemoved(const OdString& name, const OdDbObjectId& id) override;
  void layoutSwitched(const OdString& name, const OdDbObjectId& id) override;
  HxGsDrawingSurface* surface = nullptr;

 private:
  bool accepts(const OdDbObjectId& id) const;
};
