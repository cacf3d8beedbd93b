// The layout manager: makes, copies, renames, deletes and activates the
// layouts (paper-space tabs) of a drawing. The host application services
// hand it out (OdDbHostAppServices::layoutManager); a host may give its
// own subclass.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;

// Told when the layout manager creates, removes or switches layouts (the
// name and the layout object's id).
class OdDbLayoutManagerReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayoutManagerReactor);
  virtual void layoutCreated(const OdString& newLayoutName, const OdDbObjectId& layoutId) {}
  virtual void layoutToBeRemoved(const OdString& layoutName, const OdDbObjectId& layoutId) {}
  virtual void layoutRemoved(const OdString& layoutName, const OdDbObjectId& layoutId) {}
  virtual void layoutSwitched(const OdString& newLayoutName, const OdDbObjectId& newLayoutId) {}
  virtual void layoutRenamed(const OdString& oldName, const OdString& newName, const OdDbObjectId& layoutId) {}
};
typedef OdSmartPtr<OdDbLayoutManagerReactor> OdDbLayoutManagerReactorPtr;

class OdDbLayoutManager : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayoutManager);

  // Makes the layout current (model or paper space); eKeyNotFound when the
  // drawing has no layout of that name.
  virtual OdResult setCurrentLayout(OdDbDatabase* db, const OdString& name);
  virtual OdResult setCurrentLayoutId(OdDbDatabase* db, const OdDbObjectId& layoutId);
  // "Model" with TILEMODE on (an empty name without allowModel), otherwise
  // the current paper layout's name.
  virtual OdString getActiveLayoutName(OdDbDatabase* db, bool allowModel);
  // A new paper layout with a block of its own, after the last tab.
  // eInvalidInput for a name a layout cannot have, eDuplicateKey for one in
  // use (letter case ignored).
  virtual OdResult createLayout(OdDbDatabase* db, const OdString& name, OdDbObjectId* layoutId = nullptr,
                                OdDbObjectId* blockTableRecId = nullptr);
  // A new layout with the settings and the objects of another; the model
  // layout cannot be copied (eInvalidInput).
  virtual OdResult copyLayout(OdDbDatabase* db, const OdString& copyName, const OdString& newName);
  // Deletes a paper layout with its block and objects. The model layout
  // cannot be deleted (eInvalidInput); deleting the current layout makes
  // the next tab current, and deleting the only paper layout first makes a
  // new empty one.
  virtual OdResult deleteLayout(OdDbDatabase* db, const OdString& name);
  // Renames a paper layout; a change of letter case only is allowed.
  virtual OdResult renameLayout(OdDbDatabase* db, const OdString& oldName, const OdString& newName);
  // The layout of that name (letter case ignored), or the null id.
  virtual OdDbObjectId findLayoutNamed(OdDbDatabase* db, const OdString& name);
  virtual bool layoutExists(OdDbDatabase* db, const OdString& name);
  // Layouts of the drawing, the model layout included.
  virtual int countLayouts(OdDbDatabase* db);

  // Reactors told of the manager's changes (held by reference until
  // removed; added once).
  virtual void addReactor(OdDbLayoutManagerReactor* pReactor);
  virtual void removeReactor(OdDbLayoutManagerReactor* pReactor);

  // Whether a text can name a paper layout: not empty, at most 255
  // characters, none of < > / \ " : ; ? * | , = `, and not "Model".
  static bool isValidLayoutName(const OdString& name);

 private:
  std::vector<OdDbLayoutManagerReactorPtr> m_reactors;
  // Copies of the list, so that a reactor may remove itself while told.
  std::vector<OdDbLayoutManagerReactorPtr> reactors() const { return m_reactors; }
};
typedef OdSmartPtr<OdDbLayoutManager> OdDbLayoutManagerPtr;
