#include "hxmdOcmp.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEllipse.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSymbolTable.h"
#include "DbXrecord.h"
#include "HxApDocManager.h"
#include "HxUiNavDialog.h"
#include "Win32File.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdDialogTemplates.h"
#include "hxmdTexts.h"
#include "hxui.h"
#include "hxut.h"

namespace {

const wchar_t kRecordKey[] = L"HXAD_OCMP";
// The output paths offered, while the library is loaded.
OdString g_outputPaths[7];

const OdInt16 kDefaultColours[3] = {2, 1, 8};

OdCmColor indexColour(OdInt16 index) {
  OdCmColor c;
  c.setColorIndex(index);
  return c;
}

void putInt32(std::vector<unsigned char>& out, size_t at, int32_t v) { std::memcpy(out.data() + at, &v, 4); }

int32_t getInt32(const unsigned char* data, size_t at) {
  int32_t v = 0;
  std::memcpy(&v, data + at, 4);
  return v;
}

std::vector<unsigned char> utf16Bytes(const OdString& text) {
  std::vector<unsigned char> bytes;
  for (int i = 0; i < text.getLength(); ++i) {
    uint32_t cp = uint32_t(text.getAt(i));
    auto put = [&](uint32_t unit) {
      bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
      bytes.push_back(static_cast<unsigned char>((unit >> 8) & 0xFF));
    };
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  return bytes;
}

// A UTF-16 string of at most maxBytes bytes, ended by a zero unit.
OdString stringOf(const unsigned char* data, size_t maxBytes) {
  std::wstring out;
  for (size_t i = 0; i + 1 < maxBytes; i += 2) {
    uint32_t u = uint32_t(data[i] | (data[i + 1] << 8));
    if (!u) break;
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < maxBytes) {
      uint32_t low = uint32_t(data[i + 2] | (data[i + 3] << 8));
      if (low >= 0xDC00 && low < 0xE000) {
        out.push_back(wchar_t(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
        i += 2;
        continue;
      }
    }
    out.push_back(wchar_t(u));
  }
  return OdString(out.c_str());
}

bool sameColour(const OdCmColor& a, const OdCmColor& b) {
  return a.color() == b.color() && a.colorName() == b.colorName() && a.bookName() == b.bookName();
}

OdDbObjectId continuousOf(OdDbDatabase* db) { return db ? db->getLinetypeContinuousId() : OdDbObjectId(); }

// The drawing path rules of this machine: "/" separates folders too.
size_t lastSeparator(const std::wstring& p) { return p.find_last_of(L"/\\"); }

bool folderExists(const std::wstring& folder) {
  if (folder.empty()) return false;
  DWORD a = GetFileAttributesW(folder.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

void warn(const OdString& text, UINT flags = 0x30) { HxUiMessageBox(nullptr, text.c_str(), flags); }

}  // namespace

// ---- the settings -----------------------------------------------------------------

std::vector<unsigned char> ocmpColourChunk(const OdCmColor& colour) {
  std::vector<unsigned char> out;
  auto adjust = [](size_t length) { return (length & ~size_t(4)) + 4; };
  if (colour.hasColorName() && colour.hasBookName()) {
    std::vector<unsigned char> name = utf16Bytes(colour.colorName()), book = utf16Bytes(colour.bookName());
    size_t length = adjust(28 + name.size() + book.size());
    out.assign(length, 0);
    putInt32(out, 0, int32_t(length));
    putInt32(out, 8, int32_t(colour.color()));
    putInt32(out, 16, int32_t(name.size() + 2));
    std::copy(name.begin(), name.end(), out.begin() + 20);
    size_t second = 20 + name.size() + 2;
    putInt32(out, second, int32_t(book.size() + 2));
    std::copy(book.begin(), book.end(), out.begin() + long(second + 4));
    return out;
  }
  if (colour.isByColor()) {
    OdString rgb = odFormatWide(L"%d,%d,%d", int(colour.red()), int(colour.green()), int(colour.blue())).c_str();
    std::vector<unsigned char> text = utf16Bytes(rgb);
    size_t length = adjust(22 + text.size());
    out.assign(length, 0);
    putInt32(out, 0, int32_t(length));
    putInt32(out, 8, int32_t(colour.color()));
    putInt32(out, 16, int32_t(text.size() + 2));
    std::copy(text.begin(), text.end(), out.begin() + 20);
    return out;
  }
  out.assign(24, 0);
  putInt32(out, 0, 24);
  putInt32(out, 8, int32_t(colour.color()));
  return out;
}

bool ocmpColourFromChunk(const unsigned char* data, size_t size, OdCmColor& colour) {
  if (!data || size < 24) return false;
  colour.setColor(OdUInt32(getInt32(data, 8)));
  // Lengths are added in 64 bits: two large values never wrap past the
  // check against the chunk's size.
  int64_t l1 = getInt32(data, 16);
  if (l1 < 0 || l1 + 24 >= int64_t(size)) return true;
  int64_t l2 = getInt32(data, size_t(20 + l1));
  if (l2 < 0 || int64_t(size) < l1 + l2 + 24) return true;
  colour.setNames(stringOf(data + 20, size_t(l1)), stringOf(data + 24 + l1, size_t(l2)));
  return true;
}

void OcmpSettings::setDefaults(OdDbDatabase* db) {
  database = db;
  for (int i = 0; i < 3; ++i) {
    colours[i] = indexColour(kDefaultColours[i]);
    linetypeIds[i] = continuousOf(db);
    layerIds[i] = db ? db->getCLAYER() : OdDbObjectId();
  }
}

void OcmpSettings::loadFromDrawing() {
  if (!database) return;
  OdDbDictionaryPtr nod = database->getNamedObjectsDictionary(OdDb::kForRead);
  if (nod.isNull()) return;
  OdDbObjectPtr object = nod->getAt(kRecordKey).openObject();
  OdDbXrecord* record = OdDbXrecord::cast(object.get()).get();
  if (!record) return;
  for (const OdDbDxfItem& item : record->items()) {
    if (item.code >= 311 && item.code <= 313 && item.kind == OdDbDxfItem::kBinary) {
      OdCmColor c;
      if (ocmpColourFromChunk(item.bin.data(), item.bin.size(), c)) colours[item.code - 311] = c;
    } else if (item.code >= 331 && item.code <= 333 && item.kind == OdDbDxfItem::kId && item.id.isValid()) {
      linetypeIds[item.code - 331] = item.id;
    } else if (item.code >= 334 && item.code <= 336 && item.kind == OdDbDxfItem::kId && item.id.isValid()) {
      layerIds[item.code - 334] = item.id;
    }
  }
}

void OcmpSettings::saveToDrawing() {
  if (!database) return;
  OdDbDxfItemArray items;
  items.push_back(OdDbDxfItem::integer(280, 1));
  for (int i = 0; i < 3; ++i)
    if (!sameColour(colours[i], indexColour(kDefaultColours[i]))) {
      OdDbDxfItem chunk;
      chunk.code = 311 + i;
      chunk.kind = OdDbDxfItem::kBinary;
      chunk.bin = ocmpColourChunk(colours[i]);
      items.push_back(chunk);
    }
  ads_name name;
  for (int i = 0; i < 3; ++i)
    if (linetypeIds[i] != continuousOf(database) && oddbGetAdsName(name, linetypeIds[i]) == eOk)
      items.push_back(OdDbDxfItem::objectId(331 + i, linetypeIds[i]));
  for (int i = 0; i < 3; ++i)
    if (layerIds[i] != database->getCLAYER() && oddbGetAdsName(name, layerIds[i]) == eOk)
      items.push_back(OdDbDxfItem::objectId(334 + i, layerIds[i]));
  OdDbDictionaryPtr nod = database->getNamedObjectsDictionary(OdDb::kForWrite);
  if (nod.isNull()) return;
  if (items.size() == 1) {
    if (!nod->getAt(kRecordKey).isNull()) nod->remove(kRecordKey);
    return;
  }
  OdDbObjectPtr object = nod->getAt(kRecordKey).openObject(OdDb::kForWrite);
  OdDbXrecordPtr record = OdDbXrecord::cast(object.get());
  if (record.isNull()) {
    if (!nod->getAt(kRecordKey).isNull()) nod->remove(kRecordKey);
    record = OdDbXrecord::createObject();
    nod->setAt(kRecordKey, record.get());
  }
  record->setItems(items);
}

// ---- files and selections --------------------------------------------------------------

OdDbDatabasePtr readCompareDrawing(const OdString& path, OdDbObjectIdArray& idsOut) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  if (db->readFile(path) != eOk) return OdDbDatabasePtr();
  OdDbObjectPtr msObject = db->getModelSpaceId().openObject();
  OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(msObject.get()).get();
  if (!ms) return db;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (e.isNull() || e->isErased()) continue;
    OdRxClass* cls = e->isA();
    if (cls == OdDbLine::desc() || cls == OdDbArc::desc() || cls == OdDbCircle::desc() || cls == OdDbEllipse::desc() ||
        cls == OdDbPolyline::desc())
      idsOut.append(e->objectId());
  }
  return db;
}

int selectCompareObjects(OdDbObjectIdArray& idsOut, OdGePoint3d& pointOut) {
  ResText select(45087, L"\nSelect objects(line,circle,arc,ellipse arc,polyline): ");
  const wchar_t* prompts[2] = {select.load(), select.load()};
  resbuf* filter = odutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"CIRCLE", RTDXF0, L"ARC", RTDXF0, L"ELLIPSE",
                                 RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0);
  ads_name set = {0, 0};
  int r = hxedSSGet(L":C:$:P", prompts, nullptr, filter, set);
  odutRelRb(filter);
  if (r != RTNORM) return r;
  OdInt32 length = 0;
  hxedSSLength(set, &length);
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) idsOut.append(id);
  }
  hxedSSFree(set);
  ResText pointPrompt(45090, L"\nSpecify the reference point: ");
  ads_point p = {0, 0, 0};
  r = hxedGetPoint(nullptr, pointPrompt.load(), p);
  if (r == RTNORM) {
    double wcs[3];
    hxdbUcs2Wcs(p, wcs, false);
    pointOut.set(wcs[0], wcs[1], wcs[2]);
  }
  return r;
}

bool checkOutputPath(OdString& pathText, bool forOutput) {
  std::wstring path = pathText.c_str();
  size_t sep = lastSeparator(path);
  std::wstring folder = sep == std::wstring::npos ? std::wstring() : path.substr(0, sep);
  // A path from the root of the current drive gets that drive.
  if (!folderExists(folder) && path.size() > 2 && path[0] == L'\\') {
    wchar_t current[MAX_PATH] = {0};
    GetCurrentDirectoryW(MAX_PATH, current);
    std::wstring cur = current;
    size_t first = cur.find(L'\\');
    if (first != std::wstring::npos && first > 0) path = cur.substr(0, first) + path;
    sep = lastSeparator(path);
    folder = sep == std::wstring::npos ? std::wstring() : path.substr(0, sep);
  }
  // "/" is this machine's separator, not an invalid character.
  if (path.find_first_of(L"|<>?;*") != std::wstring::npos) {
    ResText t(45081, L"The filename contains invalid characters.");
    warn(OdString(t.load()) + L"\n" + path.c_str());
    return false;
  }
  size_t colon = path.find(L':');
  if (sep == std::wstring::npos || colon == 0 || (colon != std::wstring::npos && colon != 1) ||
      path.find(L':', colon == std::wstring::npos ? 0 : colon + 1) != std::wstring::npos) {
    ResText t(45082, L"A path to the file must be specified.");
    warn(OdString(t.load()) + L"\n" + path.c_str());
    return false;
  }
  ResText missing(45083, L"The system cannot find the specified path.");
  if (!folderExists(folder.empty() ? L"/" : folder)) {
    warn(OdString(missing.load()) + L"\n" + path.c_str());
    return false;
  }
  bool exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (!forOutput) {
    if (!exists) {
      warn(OdString(missing.load()) + L"\n" + path.c_str());
      return false;
    }
    pathText = path.c_str();
    return true;
  }
  if (exists) {
    int fd = ::open(hxWin32NativePath(path.c_str()).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      if (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) {
        ResText t(45097, L"The output file name or full path is not specified.");
        warn(t.load(), 0);
      } else {
        ResText t(45092, L"%s exists and is open\nfor editing in another session or by another user\nand cannot be replaced.");
        warn(odFormatWide(t.load(), path.c_str()).c_str(), 0);
      }
      return false;
    }
    ::close(fd);
    ResText t(45084, L"%s is already exists.\nIf replace it?");
    if (HxUiMessageBox(nullptr, odFormatWide(t.load(), path.c_str()).c_str(), 0x24) != IDYES) return false;
  }
  pathText = path.c_str();
  return true;
}

OdString browseDrawingFile(const OdString& currentPath) {
  std::wstring current = currentPath.c_str();
  size_t sep = lastSeparator(current);
  std::wstring folder = sep == std::wstring::npos ? std::wstring() : current.substr(0, sep + 1);
  std::wstring initial = current;
  std::wstring ext = hxutPathFindExtension(current);
  if (OdString(ext.c_str()).iCompare(L".dwg") != 0 && OdString(ext.c_str()).iCompare(L".dxf") != 0) initial += L".dwg";
  CNavDataArray data;
  CNavFilterArray filters;
  ResText drawing(45085, L"Drawing"), caption(45086, L"Browse for Drawing File");
  filters.AddFilter(drawing.load(), L"*.dwg");
  filters.AddFilter(L"DXF", L"*.dxf");
  CHxUiNavDialog dialog(data, filters);
  dialog.SetCreatingFile(TRUE);
  dialog.SetForceInitialFolder(folder.c_str());
  dialog.SetInitialFileName(initial.c_str());
  dialog.SetDialogCaption(caption.load());
  if (dialog.DoModal() != IDOK || dialog.GetNavDataArray().GetSize() != 1) return OdString();
  return dialog.GetNavDataArray()[0].GetText().GetString();
}

// ---- the dialogs -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHxOcLayerComboBox, CComboBox)

IMPLEMENT_DYNAMIC(COverlapCmpDlg, CHxUiDialog)
BEGIN_MESSAGE_MAP(COverlapCmpDlg, CHxUiDialog)
  ON_BN_CLICKED(45054, OnSource)
  ON_BN_CLICKED(45055, OnSource)
  ON_BN_CLICKED(45068, OnOutput)
  ON_BN_CLICKED(45069, OnOutput)
  ON_BN_CLICKED(45062, OnSelectBase)
  ON_BN_CLICKED(45065, OnSelectCompare)
  ON_BN_CLICKED(45070, OnSettings)
  ON_BN_CLICKED(45058, OnBrowseBase)
  ON_BN_CLICKED(45061, OnBrowseCompare)
  ON_BN_CLICKED(45073, OnBrowseOutput)
END_MESSAGE_MAP()

COverlapCmpDlg::COverlapCmpDlg(OcmpSettings* settings, CWnd* parent)
    : CHxUiDialog(kHxmdOverlapDialog, parent), m_settings(settings) {}

BOOL COverlapCmpDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(45072));
  for (const OdString& p : g_outputPaths)
    if (!p.isEmpty() && combo) combo->AddString(p.c_str());
  std::wstring fallback = hxutCombinePath(hxutGetUserDocumentDir(), L"ocmp.dwg");
  if (combo) {
    if (combo->FindStringExact(-1, fallback.c_str()) < 0) combo->InsertString(0, fallback.c_str());
    combo->SetWindowText(fallback.c_str());
  }
  CheckRadioButton(45054, 45055, sourceIsFiles ? 45054 : 45055);
  CheckRadioButton(45068, 45069, outputToFile ? 45068 : 45069);
  refresh();
  return TRUE;
}

void COverlapCmpDlg::refresh() {
  auto enable = [&](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
  };
  auto show = [&](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  for (int id = 45056; id <= 45061; ++id) enable(id, sourceIsFiles);
  for (int id : {45062, 45064, 45065, 45067}) enable(id, !sourceIsFiles);
  show(45063, !sourceIsFiles && baseIds.isEmpty());
  show(45066, !sourceIsFiles && compareIds.isEmpty());
  auto countText = [](const OdDbObjectIdArray& ids) {
    if (ids.isEmpty()) {
      ResText none(45093, L"No object selected");
      return OdString(none.load());
    }
    ResText some(45094, L"%d objects selected");
    return OdString(odFormatWide(some.load(), int(ids.size())).c_str());
  };
  SetDlgItemText(45064, countText(baseIds).c_str());
  SetDlgItemText(45067, countText(compareIds).c_str());
  for (int id : {45071, 45072, 45073}) enable(id, outputToFile);
}

void COverlapCmpDlg::OnSource() {
  sourceIsFiles = IsDlgButtonChecked(45054) == BST_CHECKED;
  refresh();
}

void COverlapCmpDlg::OnOutput() {
  outputToFile = IsDlgButtonChecked(45068) == BST_CHECKED;
  refresh();
}

void COverlapCmpDlg::select(bool base) {
  BeginEditorCommand();
  OdDbObjectIdArray ids;
  OdGePoint3d point;
  int r = selectCompareObjects(ids, point);
  if (r == RTCAN) {
    CancelEditorCommand();
    return;
  }
  CompleteEditorCommand(TRUE);
  if (r == RTNORM) {
    (base ? baseIds : compareIds) = ids;
    (base ? basePoint : comparePoint) = point;
  }
  refresh();
}

void COverlapCmpDlg::OnSelectBase() { select(true); }
void COverlapCmpDlg::OnSelectCompare() { select(false); }

void COverlapCmpDlg::OnSettings() {
  COverlapSettingDlg settings(m_settings, this);
  settings.DoModal();
}

void COverlapCmpDlg::OnBrowseBase() {
  CString text;
  GetDlgItemText(45057, text);
  OdString chosen = browseDrawingFile(text.GetString());
  if (!chosen.isEmpty()) SetDlgItemText(45057, chosen.c_str());
}

void COverlapCmpDlg::OnBrowseCompare() {
  CString text;
  GetDlgItemText(45060, text);
  OdString chosen = browseDrawingFile(text.GetString());
  if (!chosen.isEmpty()) SetDlgItemText(45060, chosen.c_str());
}

void COverlapCmpDlg::OnBrowseOutput() {
  CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(45072));
  if (!combo) return;
  CString text;
  combo->GetWindowText(text);
  OdString chosen = browseDrawingFile(text.GetString());
  if (chosen.isEmpty()) return;
  if (combo->FindStringExact(-1, chosen.c_str()) < 0) combo->InsertString(0, chosen.c_str());
  combo->SetWindowText(chosen.c_str());
}

void COverlapCmpDlg::OnOK() {
  if (sourceIsFiles) {
    CString text;
    GetDlgItemText(45057, text);
    OdString base = text.GetString();
    if (base.isEmpty()) {
      ResText t(45095, L"Please input base file.");
      warn(t.load());
      return;
    }
    if (!checkOutputPath(base, false)) return;
    GetDlgItemText(45060, text);
    OdString compare = text.GetString();
    if (compare.isEmpty()) {
      ResText t(45096, L"Please input compare file.");
      warn(t.load());
      return;
    }
    if (!checkOutputPath(compare, false)) return;
    basePath = base;
    comparePath = compare;
  } else if (baseIds.isEmpty() || compareIds.isEmpty()) {
    ResText t(45093, L"No object selected");
    warn(t.load());
    return;
  }
  if (outputToFile) {
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(45072));
    CString text;
    if (combo) combo->GetWindowText(text);
    OdString path = text.GetString();
    if (!checkOutputPath(path, true)) return;
    outputPath = path;
    if (combo) {
      if (combo->FindStringExact(-1, path.c_str()) < 0) combo->InsertString(0, path.c_str());
      for (int i = 0; i < 7 && i < combo->GetCount(); ++i) {
        CString entry;
        combo->GetLBText(i, entry);
        g_outputPaths[i] = entry.GetString();
      }
    }
  }
  EndDialog(IDOK);
}

IMPLEMENT_DYNAMIC(COverlapSettingDlg, CHxUiDialog)

COverlapSettingDlg::COverlapSettingDlg(OcmpSettings* settings, CWnd* parent)
    : CHxUiDialog(kHxmdOverlapSettingsDialog, parent), m_settings(settings) {}

void COverlapSettingDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiDialog::DoDataExchange(dx);
  for (int i = 0; i < 3; ++i) {
    DDX_Control(dx, 45041 + 3 * i, m_colours[i]);
    DDX_Control(dx, 45042 + 3 * i, m_linetypes[i]);
    DDX_Control(dx, 45043 + 3 * i, m_layers[i]);
  }
}

BOOL COverlapSettingDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  OdDbDatabase* db = m_settings->database;
  if (db) {
    OdDbObjectPtr tableObject = db->getLayerTableId().openObject();
    if (OdDbSymbolTable* table = OdDbSymbolTable::cast(tableObject.get()).get())
      for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
        OdDbSymbolTableRecordPtr layer = it->getRecord();
        if (layer.isNull() || (layer->isDependent() && !layer->isResolved())) continue;
        for (CHxOcLayerComboBox& combo : m_layers) {
          int index = combo.AddString(layer->getName().c_str());
          combo.SetItemData(index, DWORD_PTR(layer->objectId().asOldId()));
        }
      }
  }
  for (int i = 0; i < 3; ++i) {
    m_colours[i].SetCurSel(m_colours[i].AddColorToMRU(m_settings->colours[i]));
    m_linetypes[i].SetDatabase(db);
    m_linetypes[i].setCurSelByOID(m_settings->linetypeIds[i]);
    int chosen = 0;
    for (int k = 0; k < m_layers[i].GetCount(); ++k)
      if (OdDbObjectId::fromOldId(OdUInt32(m_layers[i].GetItemData(k))) == m_settings->layerIds[i]) chosen = k;
    m_layers[i].SetCurSel(chosen);
  }
  return TRUE;
}

void COverlapSettingDlg::OnOK() {
  for (int i = 0; i < 3; ++i) {
    m_settings->colours[i] = m_colours[i].GetCurrentItemColor();
    m_settings->linetypeIds[i] = m_linetypes[i].getOIDCurSel();
    int sel = m_layers[i].GetCurSel();
    m_settings->layerIds[i] =
        sel >= 0 ? OdDbObjectId::fromOldId(OdUInt32(m_layers[i].GetItemData(sel))) : OdDbObjectId();
  }
  m_settings->saveToDrawing();
  CHxUiDialog::OnOK();
}

// ---- the command --------------------------------------------------------------------------

void hxmdCmdOcmp() {
  HxApDocument* doc = hxDocManagerPtr() ? hxDocManagerPtr()->curDocument() : nullptr;
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (!db) return;
  OcmpSettings settings;
  settings.setDefaults(db);
  settings.loadFromDrawing();
  COverlapCmpDlg dialog(&settings);
  if (dialog.DoModal() != IDOK) return;
  OdGePoint3d insertion;
  if (!dialog.outputToFile) {
    ResText prompt(45091, L"\nSpecify the insertion point: ");
    ads_point p = {0, 0, 0};
    if (hxedGetPoint(nullptr, prompt.load(), p) != RTNORM) return;
    double wcs[3];
    hxdbUcs2Wcs(p, wcs, false);
    insertion.set(wcs[0], wcs[1], wcs[2]);
  }
  if (dialog.sourceIsFiles) {
    OdDbObjectIdArray baseIds, compareIds;
    OdDbDatabasePtr base = readCompareDrawing(dialog.basePath, baseIds);
    OdDbDatabasePtr compare = base.isNull() ? OdDbDatabasePtr() : readCompareDrawing(dialog.comparePath, compareIds);
    if (base.isNull() || compare.isNull()) return;
    runOverlapCompare(settings, baseIds, OdGePoint3d::kOrigin, compareIds, OdGePoint3d::kOrigin, dialog.outputToFile,
                      insertion, dialog.outputPath);
    return;
  }
  runOverlapCompare(settings, dialog.baseIds, dialog.basePoint, dialog.compareIds, dialog.comparePoint,
                    dialog.outputToFile, insertion, dialog.outputPath);
}
