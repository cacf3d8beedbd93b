#include "hxmdRefEditDlg.h"

#include <deque>
#include <iterator>
#include <new>
#include <vector>

#include "CLmPreview.h"
#include "CLmSystem.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbXrefMan.h"
#include "HxApRefEdit.h"
#include "OdAlloc.h"
#include "hxed.h"
#include "hxmdDialogTemplates.h"
#include "hxmdTexts.h"
#include "hxui.h"

namespace {

OdDbBlockTableRecordPtr definitionOfReference(const OdDbBlockReference* reference) {
  if (!reference) return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecord::cast(reference->blockTableRecord().openObject().get());
}

bool isExactlyBlockReference(const OdDbObject* object) {
  return object && object->isA() == OdDbBlockReference::desc();
}

void fillNode(RefTreeNode* node, const OdDbBlockReference* reference) {
  OdDbBlockTableRecordPtr block = definitionOfReference(reference);
  if (block.isNull()) return;
  bool external = block->isFromExternalReference();
  if (external) node->xrefPath = block->pathName();
  for (OdDbObjectIteratorPtr it = block->newIterator(true, true); !it->done(); it->step()) {
    OdDbObjectPtr object = it->objectId().openObject();
    if (!isExactlyBlockReference(object.get())) continue;
    OdDbBlockReference* nested = OdDbBlockReference::cast(object.get()).get();
    if (nested->blockTableRecord() == block->objectId()) continue;
    // Dynamic block references inside an external reference are left out;
    // the drawings here carry no dynamic blocks.
    if (!hasNoReferenceCycle(nested)) continue;
    RefTreeNode* child = new RefTreeNode;
    child->referenceId = nested->objectId();
    child->parent = node;
    node->children.append(child);
    fillNode(child, nested);
  }
}

CLmPreviewService* getPreviewService() {
  CLmSystem* sys = CLmSystem::instance();
  CLmPreviewService* service = nullptr;
  if (!sys || !sys->functionTable()->has(HX_PREVIEW_SERVICE_KEY)) return nullptr;
  sys->functionTable()->get(HX_PREVIEW_SERVICE_KEY, service);
  return service;
}

// The dialog data of REFEDIT.
const wchar_t* const kDialogName = L"RefEdit";

}  // namespace

// ---- the reference tree -----------------------------------------------------------------------

RefTreeNode* buildReferenceTree(const OdDbObjectId& outermostReferenceId) {
  OdDbObjectPtr object = outermostReferenceId.openObject();
  OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
  if (!reference) return nullptr;
  RefTreeNode* root = new RefTreeNode;
  root->referenceId = outermostReferenceId;
  fillNode(root, reference);
  return root;
}

CDbRefGraphNode::~CDbRefGraphNode() = default;

void CDbRefGraphNode::release() {
  this->~CDbRefGraphNode();
  odrxFree(this);
}

CDbRefGraphNode* CDbRefGraphNode::create(const OdDbObjectId& blockId) {
  void* memory = odrxAlloc(sizeof(CDbRefGraphNode));
  return memory ? new (memory) CDbRefGraphNode(blockId) : nullptr;
}

CDbRefGraph::~CDbRefGraph() {
  m_nodes.clear();
  reset();
}

CDbRefGraphNode* CDbRefGraph::nodeOf(const OdDbObjectId& blockId) {
  auto it = m_nodes.find(blockId);
  if (it != m_nodes.end()) return it->second;
  CDbRefGraphNode* node = CDbRefGraphNode::create(blockId);
  if (!node) return nullptr;
  if (addNode(node) != eOk) {
    node->release();
    return nullptr;
  }
  m_nodes[blockId] = node;
  return node;
}

bool hasNoReferenceCycle(const OdDbBlockReference* reference) {
  if (!reference) return false;
  CDbRefGraph graph;
  // Breadth first over the references; the nested ones stay open while
  // they wait in the queue.
  std::vector<OdDbObjectPtr> open;
  std::deque<const OdDbBlockReference*> queue{reference};
  while (!queue.empty()) {
    const OdDbBlockReference* current = queue.front();
    queue.pop_front();
    OdDbObjectId blockId = current->blockTableRecord();
    CDbRefGraphNode* from = graph.nodeOf(blockId);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject().get());
    if (block.isNull() || !from) return false;
    for (OdDbObjectIteratorPtr it = block->newIterator(true, true); !it->done(); it->step()) {
      OdDbObjectPtr object = it->objectId().openObject();
      if (!isExactlyBlockReference(object.get())) continue;
      const OdDbBlockReference* nested = OdDbBlockReference::cast(object.get()).get();
      CDbRefGraphNode* to = graph.nodeOf(nested->blockTableRecord());
      if (!to || graph.addEdge(from, to) != eOk || graph.findCycles(graph.rootNode())) return false;
      open.push_back(object);
      queue.push_back(nested);
    }
  }
  return true;
}

RefTreeNode* findTreeNodeForPath(RefTreeNode* root, const OdDbObjectIdArray& path) {
  if (!root || path.isEmpty() || root->referenceId != path.last()) return nullptr;
  RefTreeNode* node = root;
  for (int i = int(path.size()) - 2; i >= 0; --i) {
    RefTreeNode* next = nullptr;
    for (RefTreeNode* child : node->children)
      if (child->referenceId == path[unsigned(i)]) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

void pathFromTreeNode(const RefTreeNode* node, OdDbObjectIdArray& path) {
  path.clear();
  for (; node; node = node->parent) path.append(node->referenceId);
}

// ---- the identify page ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CIdentifyPage, CHxUiTabChildDialog)

BEGIN_MESSAGE_MAP(CIdentifyPage, CHxUiTabChildDialog)
  ON_NOTIFY(TVN_SELCHANGED, kRefEditTree, OnTreeSelChanged)
END_MESSAGE_MAP()

CIdentifyPage::CIdentifyPage(CRefEditDlg* owner, RefEditData* data) : m_owner(owner), m_data(data) {}

CIdentifyPage::~CIdentifyPage() {
  if (m_preview) ::DeleteObject(m_preview);
  deletePicker();
  hxedRedraw(nullptr, 1);
  if (m_toolTips.m_hWnd) m_toolTips.DestroyWindow();
  m_images.DeleteImageList();
}

void CIdentifyPage::deletePicker() {
  delete m_picker;
  m_picker = nullptr;
}

void CIdentifyPage::DoDataExchange(CDataExchange* dx) {
  CHxUiTabChildDialog::DoDataExchange(dx);
  DDX_Control(dx, kRefEditTree, m_tree);
  DDX_Radio(dx, kRefEditAutoSelect, m_radio);
}

BOOL CIdentifyPage::OnInitDialog() {
  CHxUiTabChildDialog::OnInitDialog();
  const struct {
    int id, property;
  } rules[] = {{kRefEditTree, 16},        {kRefEditTree, 32},       {kRefEditLabel2, 2},
               {kRefEditXrefPath, 2},     {kRefEditXrefPath, 16},   {kRefEditAutoSelect, 2},
               {kRefEditPickNested, 2},   {kRefEditAutoSelect, 16}, {kRefEditPickNested, 16},
               {kRefEditLabel1, 1},       {kRefEditPreview, 1}};
  for (const auto& r : rules) SetControlProperty(r.id, r.property, 100);

  if (m_toolTips.Create(this)) {
    ResText tipTree(42901, L"显示选定要进行在位编辑的参照以及选定参照中嵌套的所有参照。");
    ResText all(42902, L"控制嵌套对象是否自动包含在参照编辑任务中。");
    ResText pick(42903, L"控制是否在参照编辑任务中逐个选择嵌套对象。");
    const struct {
      int control;
      ResText* text;
    } tips[] = {{kRefEditTree, &tipTree}, {kRefEditAutoSelect, &all}, {kRefEditPickNested, &pick}};
    for (const auto& t : tips)
      if (CWnd* w = GetDlgItem(t.control)) m_toolTips.AddTool(w, t.text->load());
  }

  int size = HyUiGetCtrlDPISize(16);
  m_images.Create(size, size, ILC_COLOR24 | ILC_MASK, 1, 1);
  HICON icon = nullptr;
  HBITMAP bitmap = nullptr;
  if (!hxadLoadImage(nullptr, L"BLOCK", true, &icon, &bitmap) || !icon) {
    if (bitmap) ::DeleteObject(bitmap);
    icon = nullptr;
    bitmap = nullptr;
    hxadLoadImage(nullptr, L"DEFAULTICON", true, &icon, &bitmap);
    if (bitmap) ::DeleteObject(bitmap);
  }
  if (icon) m_images.Add(icon);
  m_tree.SetImageList(&m_images, 0);
  if (m_data && m_data->root) {
    fillTree(m_data->root, TVI_ROOT);
    if (HTREEITEM root = m_tree.GetRootItem()) m_tree.Expand(root, TVE_EXPAND);
  }
  return TRUE;
}

void CIdentifyPage::fillTree(RefTreeNode* node, HTREEITEM parent) {
  OdString text;
  OdDbObjectPtr object = node->referenceId.openObject();
  OdDbBlockTableRecordPtr block = definitionOfReference(OdDbBlockReference::cast(object.get()).get());
  if (!block.isNull() && !(block->isFromExternalReference() && !oddbXrefIsResolved(block.get())))
    text = block->getName();
  HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text.c_str(), 0, 0, 0,
                                     0, reinterpret_cast<LPARAM>(node), parent, TVI_LAST);
  for (RefTreeNode* child : node->children) fillTree(child, item);
  m_tree.Expand(item, TVE_EXPAND);
}

HTREEITEM CIdentifyPage::itemOfNode(const RefTreeNode* node) const {
  // Depth first from the root item.
  std::deque<HTREEITEM> items;
  for (HTREEITEM i = m_tree.GetRootItem(); i; i = m_tree.GetNextSiblingItem(i)) items.push_back(i);
  while (!items.empty()) {
    HTREEITEM item = items.front();
    items.pop_front();
    if (reinterpret_cast<const RefTreeNode*>(m_tree.GetItemData(item)) == node) return item;
    std::deque<HTREEITEM> children;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) children.push_back(c);
    items.insert(items.begin(), children.begin(), children.end());
  }
  return nullptr;
}

BOOL CIdentifyPage::PreTranslateMessage(MSG* msg) {
  if (m_toolTips.m_hWnd) {
    m_toolTips.Activate(TRUE);
    m_toolTips.RelayEvent(msg);
  }
  return CHxUiTabChildDialog::PreTranslateMessage(msg);
}

void CIdentifyPage::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
  if (result) *result = 0;
  auto* tv = reinterpret_cast<NMTREEVIEWW*>(header);
  if (!tv || !tv->itemNew.hItem) return;
  showNode(reinterpret_cast<RefTreeNode*>(m_tree.GetItemData(tv->itemNew.hItem)));
}

void CIdentifyPage::showNode(RefTreeNode* node) {
  if (!node) return;
  OdDbObjectPtr object = node->referenceId.openObject();
  OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
  OdDbBlockTableRecordPtr block = definitionOfReference(reference);
  if (block.isNull()) return;
  if (!block->isFromExternalReference()) {
    deletePicker();
    if (HxApRefEditWorkingSet* ws = refEditWorkingSet(refEditContext(), false)) {
      OdDbObjectIdArray path;
      pathFromTreeNode(node, path);
      m_picker = ws->newNestedPicker(path);
      m_picker->highlight(node->referenceId);
    }
    hxedUpdateDisplay();
  }
  if (m_owner && m_owner->settingsPage() && m_owner->settingsPage()->m_hWnd)
    if (CWnd* box = m_owner->settingsPage()->GetDlgItem(kRefEditAttdefVisible))
      box->EnableWindow(block->hasAttributeDefinitions());
  OdString xrefPath;
  for (const RefTreeNode* n = node; n; n = n->parent)
    if (!n->xrefPath.isEmpty()) {
      xrefPath = n->xrefPath;
      break;
    }
  SetDlgItemText(kRefEditXrefPath, xrefPath.c_str());

  CWnd* picture = GetDlgItem(kRefEditPreview);
  if (!picture) return;
  CRect rect;
  picture->GetClientRect(&rect);
  int margin = HyUiGetCtrlDPISize(2);
  rect.DeflateRect(margin, margin);
  if (m_preview) ::DeleteObject(m_preview);
  m_preview = nullptr;
  if (CLmPreviewService* service = getPreviewService())
    m_preview = service->blockPreview(block->getName().c_str(), oddbHostApplicationServices()->workingDatabase(),
                                      rect.Width(), rect.Height(), 1, 1, node->referenceId);
  if (m_preview) picture->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_preview));
}

void CIdentifyPage::OnMainDialogOK() {
  UpdateData(TRUE);
  std::deque<HTREEITEM> items;
  for (HTREEITEM i = m_tree.GetRootItem(); i; i = m_tree.GetNextSiblingItem(i)) items.push_back(i);
  while (!items.empty()) {
    HTREEITEM item = items.front();
    items.pop_front();
    if (m_tree.GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) {
      if (auto* node = reinterpret_cast<RefTreeNode*>(m_tree.GetItemData(item))) pathFromTreeNode(node, m_data->path);
      return;
    }
    std::deque<HTREEITEM> children;
    for (HTREEITEM c = m_tree.GetChildItem(item); c; c = m_tree.GetNextSiblingItem(c)) children.push_back(c);
    items.insert(items.begin(), children.begin(), children.end());
  }
}

// ---- the settings page ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CSettingsPage, CHxUiTabChildDialog)

CSettingsPage::CSettingsPage(CRefEditDlg*) {}

BOOL CSettingsPage::OnInitDialog() {
  CHxUiTabChildDialog::OnInitDialog();
  for (int id : {kRefEditUniqueSymbol, kRefEditAttdefVisible, kRefEditLockEntities}) SetControlProperty(id, 16, 100);
  if (m_toolTips.Create(this)) {
    ResText unique(42904, L"控制从参照中提取的图层和其他命名对象是否是唯一可修改的。");
    ResText attdefs(42905, L"控制参照编辑期间是否提取和显示块参照中所有可变的属性定义。");
    ResText lock(42906, L"锁定所有不在工作集中的对象。从而避免用户在参照编辑状态时意外的选择和编辑宿主图形中的对象。");
    const struct {
      int control;
      ResText* text;
    } tips[] = {{kRefEditUniqueSymbol, &unique}, {kRefEditAttdefVisible, &attdefs}, {kRefEditLockEntities, &lock}};
    for (const auto& t : tips)
      if (CWnd* w = GetDlgItem(t.control)) m_toolTips.AddTool(w, t.text->load());
  }
  return TRUE;
}

BOOL CSettingsPage::PreTranslateMessage(MSG* msg) {
  if (m_toolTips.m_hWnd) {
    m_toolTips.Activate(TRUE);
    m_toolTips.RelayEvent(msg);
  }
  return CHxUiTabChildDialog::PreTranslateMessage(msg);
}

// ---- the dialog -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRefEditDlg, CHxUiTabMainDialog)

BEGIN_MESSAGE_MAP(CRefEditDlg, CHxUiTabMainDialog)
  ON_BN_CLICKED(9, OnHelp)
END_MESSAGE_MAP()

CRefEditDlg::CRefEditDlg(RefEditData* data, CWnd* parent)
    : CHxUiTabMainDialog(kHxmdRefEditDialog, parent),
      m_data(data),
      m_identify(new CIdentifyPage(this, data)),
      m_settings(new CSettingsPage(this)) {
  SetDialogName(kDialogName);
}

CRefEditDlg::~CRefEditDlg() {
  delete m_identify;
  delete m_settings;
}

void CRefEditDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiTabMainDialog::DoDataExchange(dx);
  DDX_Control(dx, kRefEditTab, m_tab);
}

void CRefEditDlg::OnHelp() { hxedFunHelp(nullptr, nullptr, 0); }

INT_PTR CRefEditDlg::DoModal() {
  INT_PTR result = CHxUiTabMainDialog::DoModal();
  m_identify->deletePicker();
  hxedRedraw(nullptr, 1);
  return result;
}

BOOL CRefEditDlg::OnInitDialog() {
  CHxUiTabMainDialog::OnInitDialog();
  SetHxadTabPointer(&m_tab);
  ResText identify(42907, L"标识参照");
  ResText settings(42908, L"设置");
  AddTab(0, identify.load(), kHxmdRefEditIdentifyPage, m_identify);
  AddTab(1, settings.load(), kHxmdRefEditSettingsPage, m_settings);
  m_tab.SetActiveTab(0);

  int autoSelect = 0;
  m_identify->m_radio = GetDialogData(L"AutoSelect", autoSelect) && autoSelect != 0 ? autoSelect : 0;
  m_identify->UpdateData(FALSE);

  int value = 0;
  m_settings->CheckDlgButton(kRefEditUniqueSymbol,
                             GetDialogData(L"CreateUniqueSymbol", value) && value == 0 ? BST_UNCHECKED : BST_CHECKED);
  value = 0;
  m_settings->CheckDlgButton(kRefEditAttdefVisible,
                             GetDialogData(L"AttdefVisible", value) && value == 1 ? BST_CHECKED : BST_UNCHECKED);
  value = 0;
  m_settings->CheckDlgButton(kRefEditLockEntities,
                             GetDialogData(L"LockEntities", value) && value == 0 ? BST_UNCHECKED : BST_CHECKED);

  const struct {
    int id, property;
  } rules[] = {{kRefEditTab, 32}, {kRefEditTab, 16}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {9, 1}, {9, 2}};
  for (const auto& r : rules) SetControlProperty(r.id, r.property, 100);

  if (m_data)
    if (RefTreeNode* node = findTreeNodeForPath(m_data->root, m_data->path))
      if (HTREEITEM item = m_identify->itemOfNode(node)) m_identify->tree().SelectItem(item);
  return TRUE;
}

void CRefEditDlg::OnOK() {
  if (!m_tab.m_hWnd) return;
  m_identify->OnMainDialogOK();
  if (!m_data || m_data->path.isEmpty()) return;

  CLmSystem* sys = CLmSystem::instance();
  const wchar_t* caption = sys ? sys->title() : L"";
  bool refused = false;
  bool dynamic = false;
  {
    OdDbObjectPtr object = m_data->path[0].openObject();
    OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
    OdDbBlockTableRecordPtr block = definitionOfReference(reference);
    // The drawings here carry no dynamic blocks: a reference is never
    // dynamic.
    if (!block.isNull() && block->isFromExternalReference() && !oddbXrefIsResolved(block.get()) && !block->isUnloaded())
      refused = true;
  }
  OdString pathText;
  if (!refused && !checkXrefEditAllowed(m_data->path, pathText)) refused = true;
  if (refused) {
    ResText t(42930, L"选定的外部参照块不可编辑。");
    HxUiMessageBox(caption, t.load(), MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  if (dynamic) {
    ResText t(42931, L"块参照包含自定义块特性。\n\n-在位编辑块将打断指向原始定义的链接，并创建新的块定义。");
    if (HxUiMessageBox(caption, t.load(), MB_ICONEXCLAMATION | MB_OKCANCEL) != IDOK) {
      ResText cancel(42929, L"*取消*\n");
      hxutPrintf(L"%s", cancel.load());
      return;
    }
  }
  CHxUiTabMainDialog::OnOK();
  SetDialogData(L"AutoSelect", m_identify->m_radio);
  m_data->selectAllNested = m_identify->m_radio == 0;
  m_data->createUniqueSymbol = m_settings->IsDlgButtonChecked(kRefEditUniqueSymbol) == BST_CHECKED;
  m_data->attdefVisible = m_settings->IsDlgButtonChecked(kRefEditAttdefVisible) == BST_CHECKED;
  m_data->lockEntities = m_settings->IsDlgButtonChecked(kRefEditLockEntities) == BST_CHECKED;
  SetDialogData(L"CreateUniqueSymbol", int(m_data->createUniqueSymbol));
  SetDialogData(L"AttdefVisible", int(m_data->attdefVisible));
  SetDialogData(L"LockEntities", int(m_data->lockEntities));
}
