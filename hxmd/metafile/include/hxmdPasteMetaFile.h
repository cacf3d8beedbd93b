// The metafile to block converter: an enhanced metafile turned into a new
// block definition (WMF0, WMF1, ...) of 2D polylines and single-line texts;
// the other records play on a memory context so that pens, brushes, fonts
// and colours follow the metafile.
#pragma once

#include <vector>

#include "DbEntity.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "Win32Metafile.h"

class OdDbDatabase;
class OdDbBlockTableRecord;

class CPasteMetaFileProcess {
 public:
  explicit CPasteMetaFileProcess(OdDbDatabase* db);
  virtual ~CPasteMetaFileProcess();
  CPasteMetaFileProcess(const CPasteMetaFileProcess&) = delete;
  CPasteMetaFileProcess& operator=(const CPasteMetaFileProcess&) = delete;

  // The new block definition, null after the message on failure.
  OdDbObjectId convert(HENHMETAFILE metafile);
  // The record callback (always continues).
  static int CALLBACK_record(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM self);

  // A metafile point in drawing units.
  OdGePoint3d toDrawing(double x, double y) const;
  double drawingScale() const { return m_t; }

 private:
  void onRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles);
  void addPolyline(const std::vector<OdGePoint3d>& points, bool closed);
  void addText(const ENHMETARECORD* record, bool wide);

  std::vector<OdDbEntityPtr> m_entities;  // what the block will hold
  OdDbDatabase* m_db;
  HENHMETAFILE m_metafile = nullptr;
  HDC m_dc = nullptr;
  RECT m_out{0, 0, 1, 1};
  float m_xform[6] = {1, 0, 0, 1, 0, 0};
  double m_t = 1.0;
  double m_s = 1.0;
  OdGePoint3d m_current;
  bool m_madeSystemStyle = false;
  bool m_inPath = false;
  std::vector<std::vector<OdGePoint3d>> m_figures;
  std::vector<bool> m_closed;
};

// The text style name for a metafile font: "%s%d" from the base with 0, 1,
// 2, ...: the first name the database lacks, or one whose style has the
// font's face (case ignored) and boldness.
OdString hxmdMetafileTextStyleName(OdDbDatabase* db, const OdString& base, const LOGFONTW* font);
