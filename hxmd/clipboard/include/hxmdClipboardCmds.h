// Copy and paste through the clipboard. A copy writes the objects into a
// temporary drawing and puts a record naming it on the clipboard; a paste
// inserts that drawing as a block, places it with a jig and explodes it
// (PASTEBLOCK keeps the block). Clipboard text pastes as paragraph text.
#pragma once

#include <map>
#include <string>

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "OdArray.h"
#include "SmartPtr.h"

class OdDbDatabase;
class OdDbEntity;
class OdDbBlockReference;
class COleDataSource;
typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

class CCopyClipboardCommand {
 public:
  explicit CCopyClipboardCommand(OdDbDatabase* source) : m_db(source) {}
  virtual ~CCopyClipboardCommand() = default;

  // 0 copy, 1 cut, 2 copy with a base point; true when the clipboard was
  // written.
  bool copySelection(int mode);
  // Every entity of model space, the whole drawing written.
  bool copyModelSpace();
  // The writer every copy shares.
  bool copyToClipboard(const OdDbObjectIdArray& ids, const OdGePoint3d& basePoint, std::wstring& outPath,
                       bool wblockSelection);
  // The pictures for other programs; each fails silently without the
  // host's preview service.
  bool renderBitmap(COleDataSource* source, const OdDbObjectIdArray& ids);
  void* cacheEnhMetafile(COleDataSource* source, const OdDbObjectIdArray& ids);
  void* cacheMetafilePicture(COleDataSource* source, const OdDbObjectIdArray& ids);

 private:
  OdDbDatabase* m_db;
};

// The point a copy without a base point uses: the lower left corner of the
// objects' extents in the view (upper left with upperLeft), in the UCS at
// the drawing's elevation.
OdGePoint3d defaultClipboardBasePoint(OdDbDatabase* db, const OdDbObjectIdArray& ids, bool upperLeft);
// The extents of objects seen through a matrix; false when none has any.
bool clipboardExtents(const OdDbObjectIdArray& ids, const OdGeMatrix3d& matrix, OdGePoint3d& minimum,
                      OdGePoint3d& maximum);
// Marks the entries of names (program names) that run now.
void markRunningProcesses(const std::wstring* names, bool* running, int count);
// The identity of the drawing view of the current drawing, as the copy
// records it and a paste compares it.
unsigned long long hxmdCurrentDrawingViewId();

class CPasteClipboardCommand {
 public:
  explicit CPasteClipboardCommand(OdDbDatabase* target) : m_db(target) {}
  virtual ~CPasteClipboardCommand() = default;

  // 0 PASTECLIP, 1 PASTEBLOCK, 2 PASTEORIG, 3 PASTESPEC.
  bool run(int mode);
  OdSmartPtr<OdDbEntity> entityForMode(int mode, OdDbObjectId& tempBlock);
  OdSmartPtr<OdDbEntity> pasteDrawing(int mode, OdDbObjectId& tempBlock, bool forTable);
  bool pasteLayouts(const std::wstring& path);
  OdSmartPtr<OdDbEntity> pasteText();
  OdSmartPtr<OdDbEntity> pasteOleObject(void* item);
  OdSmartPtr<OdDbEntity> pasteSpecial();

  int cellRange[4] = {-1, -1, -1, -1};
  bool spreadsheetLink = false;

 private:
  OdDbDatabase* m_db;
};

// Clipboard text as paragraph-text contents: backslashes doubled, braces
// escaped, line ends as paragraph breaks.
std::wstring hxmdMTextContentsOfText(const std::wstring& text);
// The block name of a clipboard drawing: its file name up to the first
// "." that is not its first character.
std::wstring hxmdClipboardBlockName(const std::wstring& path);
