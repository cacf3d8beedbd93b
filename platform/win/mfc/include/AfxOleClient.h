// OLE client items and the OLE dialogs of the framework. No object server
// is registered on this system: an item holds what a drawing keeps of its
// object (kind, the kind's name, natural extent, data), and starting its
// server fails with the framework's report. The insert-object and convert
// dialogs are headless dialogs answered like others; they list no object
// types, since no server is registered.
#pragma once

#include <vector>

#include "AfxDialog.h"
#include "AfxOle.h"

enum OLE_OBJTYPE { OT_UNKNOWN = -1, OT_LINK = 1, OT_EMBEDDED = 2, OT_STATIC = 3 };

#define OLEIVERB_PRIMARY 0
#define OLEIVERB_SHOW (-1)
#define OLEIVERB_OPEN (-2)

// The framework's report when an object's server cannot be started.
inline constexpr const wchar_t* kHxOleNoServerText = L"Failed to launch server application.";

class COleClientItem : public CCmdTarget {
 public:
  COleClientItem() = default;
  ~COleClientItem() override = default;
  COleClientItem(const COleClientItem&) = delete;
  COleClientItem& operator=(const COleClientItem&) = delete;

  // Makes the item the one a document keeps: its kind, the kind's name,
  // its natural extent in HIMETRIC units (0 by 0 when not known) and its
  // data.
  void SetObject(OLE_OBJTYPE type, const CString& userType, SIZE extent, const std::vector<BYTE>& data);
  OLE_OBJTYPE GetType() const { return m_type; }
  CString GetUserType() const { return m_userType; }
  const std::vector<BYTE>& GetData() const { return m_data; }
  // The cached extent in HIMETRIC units; FALSE when the item has none.
  BOOL GetExtent(LPSIZE size, DWORD aspect = DVASPECT_CONTENT) const;
  DWORD GetDrawAspect() const { return m_aspect; }
  void SetDrawAspect(DWORD aspect) { m_aspect = aspect; }
  void SetHostNames(LPCWSTR application, LPCWSTR document);
  CString GetHostApplication() const { return m_hostApp; }
  CString GetHostDocument() const { return m_hostDoc; }
  // The item becomes a copy of another; FALSE when the other holds no
  // object.
  BOOL CreateCloneFrom(const COleClientItem* source);
  // Runs a verb on the object: its server would start. None is registered
  // here, so the framework's report (kHxOleNoServerText) shows in a
  // message box with a warning icon and the answer is FALSE.
  BOOL DoVerb(LONG verb, CWnd* view, LPMSG msg = nullptr);
  // A linked item's data read again from its source: nothing here can
  // read it, so the item stays as it is (TRUE).
  BOOL UpdateLink() { return TRUE; }
  BOOL Reload() { return TRUE; }
  // Creating an object needs its server: FALSE here.
  BOOL CreateNewItem(REFCLSID clsid);
  BOOL CreateFromFile(LPCWSTR fileName);
  BOOL CreateLinkFromFile(LPCWSTR fileName);

 private:
  OLE_OBJTYPE m_type = OT_UNKNOWN;
  CString m_userType;
  SIZE m_extent{0, 0};
  std::vector<BYTE> m_data;
  DWORD m_aspect = DVASPECT_CONTENT;
  CString m_hostApp, m_hostDoc;
};

// ---- the insert-object dialog

#define IOF_SELECTCREATENEW 0x00000004L
#define IOF_SELECTCREATEFROMFILE 0x00000008L
#define IOF_CHECKLINK 0x00000010L
#define IOF_CHECKDISPLAYASICON 0x00000020L

// Its controls: the two ways of inserting, the link and icon choices, the
// list of object types and the file name.
#define IDC_IO_CREATENEW 2100
#define IDC_IO_CREATEFROMFILE 2101
#define IDC_IO_LINKFILE 2102
#define IDC_IO_OBJECTTYPELIST 2103
#define IDC_IO_DISPLAYASICON 2104
#define IDC_IO_FILE 2105

class COleInsertDialog : public CDialog {
 public:
  enum Selection { createNewItem = 0, insertFromFile = 1, linkToFile = 2 };
  explicit COleInsertDialog(DWORD flags = IOF_SELECTCREATENEW, CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  // Object types the list leaves out.
  void ExcludeClass(REFCLSID clsid) { m_excluded.push_back(clsid); }
  size_t excludedCount() const { return m_excluded.size(); }
  Selection GetSelectionType() const { return m_selection; }
  CString GetPathName() const { return m_path; }
  DWORD GetDrawAspect() const { return m_asIcon ? DVASPECT_ICON : DVASPECT_CONTENT; }
  // Creates the chosen object in the item (needs its server).
  BOOL CreateItem(COleClientItem* item);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  DWORD m_flags;
  std::vector<CLSID> m_excluded;
  Selection m_selection = createNewItem;
  CString m_path;
  BOOL m_asIcon = FALSE;
};

// ---- the convert dialog

#define CF_SELECTCONVERTTO 0x00000008L
#define CF_SELECTACTIVATEAS 0x00000010L
#define IDC_CV_OBJECTTYPE 2200
#define IDC_CV_CONVERTTO 2201
#define IDC_CV_ACTIVATEAS 2202

class COleConvertDialog : public CDialog {
 public:
  explicit COleConvertDialog(COleClientItem* item, DWORD flags = CF_SELECTCONVERTTO, CLSID* classId = nullptr,
                             CWnd* parent = nullptr);
  INT_PTR DoModal() override;
  // Converts the item to the chosen type (needs the type's server).
  BOOL DoConvert(COleClientItem* item);

 protected:
  BOOL OnInitDialog() override;

 private:
  COleClientItem* m_item;
  DWORD m_flags;
};
