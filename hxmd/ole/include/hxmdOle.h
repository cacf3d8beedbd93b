// OLE objects in drawings: the frames' client items, picking the one
// selected frame, placing a new frame, giving a frame its natural size
// back, the double-click protocol, and the commands INSERTOBJ, OLEOPEN,
// OLERESET, OLECONVERT and OLELINKS. No object server is registered here:
// an item holds what the drawing keeps of its object, and starting a
// server fails with the framework's report.
#pragma once

#include <memory>
#include <vector>

#include "AfxOleClient.h"
#include "DbOle2Frame.h"
#include "HxDbRxClasses.h"

class HxApDocument;

// Drawing units per HIMETRIC unit: 0.01 in a metric drawing (MEASUREMENT
// 1), 0.01/25.4 in an imperial one.
double hxmdHimetricFactor(const OdDbDatabase* db);

// The frame's client item: its kind, the kind's name, its data, and the
// object's natural extent (the HIMETRIC size the frame stores, or, while it
// stores none, the frame's own size in HIMETRIC units). False for a frame
// of unknown kind.
bool hxmdOleClientItem(const OdDbOle2Frame* frame, COleClientItem& item);

// The one selected OLE frame, opened for write, or null after the message
// (the pickfirst set is cleared in every case).
OdDbOle2FramePtr pickSelectedOleFrame();
// 0 and the frame; 16 for a null id, 46 when the object is no OLE frame,
// else the open error.
int openOleFrame(const OdDbObjectId& id, OdDb::OpenMode mode, OdDbOle2FramePtr& frame);
OdDbOle2Frame* queryOleFrame(OdDbEntity* entity);
// Stores the item's cached extent as the frame's HIMETRIC size when the
// frame's width or height is 0.
void fillOleHimetricSize(OdDbOle2Frame* frame, const COleClientItem& item);
// Sizes and places a new frame (kind 0: a new object; 1: from a file; 2:
// linked to a file) 10 pixels inside the view's upper left corner.
void placeNewOleFrame(HxApDocument* document, OdDbOle2Frame* frame, COleClientItem& item, int kind);
// OLERESET's work on an open frame: its natural size back, or, when the
// object's extent changed since it was stored, the frame scaled by the
// change about its upper left corner.
void resetOleFrame(OdDbOle2Frame* frame, const COleClientItem& item, double himetricFactor);
// Whether INSERTOBJ refuses the file as a drawing file (its last four
// characters, case ignored).
bool hxmdIsDrawingFileName(const OdString& path);

// The links dialog over the linked items of a drawing: links are named by
// their 1-based index; the link after k is k + 1 while k is below the
// count, else 0 (the end).
class CHxadOleUILinkInfo {
 public:
  explicit CHxadOleUILinkInfo(std::vector<std::unique_ptr<COleClientItem>>& items) : m_items(items) {}
  DWORD GetNextLink(DWORD link) const { return link < DWORD(m_items.size()) ? link + 1 : 0; }
  // Makes the item of a link the current one (null when the id is out of
  // range) and answers it.
  COleClientItem* SelectLink(DWORD link);
  COleClientItem* current() const { return m_current; }

 private:
  std::vector<std::unique_ptr<COleClientItem>>& m_items;
  COleClientItem* m_current = nullptr;
};

class CHxadOleLinksDialog : public CDialog {
 public:
  explicit CHxadOleLinksDialog(std::vector<std::unique_ptr<COleClientItem>>& items, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  CHxadOleUILinkInfo& linkInfo() { return m_linkInfo; }

 protected:
  BOOL OnInitDialog() override;

 private:
  std::vector<std::unique_ptr<COleClientItem>>& m_items;
  CHxadOleUILinkInfo m_linkInfo;
};
// Runs the links dialog over the items.
INT_PTR hxmdRunOleLinksDialog(std::vector<std::unique_ptr<COleClientItem>>& items);

// Double-clicking an OLE frame opens it as OLEOPEN does.
class HxDbDoubleClickOle : public HxDbDoubleClickEdit {
 public:
  ODRX_DECLARE_MEMBERS(HxDbDoubleClickOle);
  void beginDoubleClickEdit(OdDbEntity* entity, const OdGePoint3d& clickPoint) override;
  void endDoubleClickEdit() override {}
};
// Attaches the protocol to the OLE frame class (load) and takes it away
// (unload).
void hxmdAttachOleDoubleClick();
void hxmdDetachOleDoubleClick();
