// OLESCALE's font entries, the font collector and the frame scaling that
// dropped and pasted OLE objects use too.
#pragma once

#include <vector>

#include "AfxOleClient.h"
#include "DbOle2Frame.h"
#include "Win32Metafile.h"

struct OleFontEntry {
  wchar_t face[32];
  int pixelHeight;
  int pointSize;     // floor(pixel height x 72 / vertical dots per inch + 0.9)
  double textHeight;  // drawing units: point size x 25.4 / 72 x scale
};

class COleFontScale {
 public:
  COleFontScale(OdDbOle2Frame* frame, const COleClientItem* item);
  // The fonts of the texts of the object's picture (the picture as the
  // object draws itself; no object server draws here, so the caller hands
  // over what it has, or null), smallest first.
  int collect(HENHMETAFILE picture);
  // The dialog; true when a size was confirmed (then scale is the new
  // scale and the choice is remembered).
  bool chooseTextSize(int& selectedIndex, double& scale);
  std::vector<OleFontEntry>& entries() { return m_entries; }
  static int enumRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM self);

 private:
  void processRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles);
  std::vector<OleFontEntry> m_entries;
  OdDbOle2Frame* m_frame;
  const COleClientItem* m_item;
};

double currentOleScale(const OdDbOle2Frame* frame, const COleClientItem& item);
// The frame at scale times its natural size, its lower left corner kept.
void scaleOleFrame(OdDbOle2Frame* frame, const COleClientItem& item, double scale);
void applyOleTextSize(const COleClientItem& item, OdDbOle2Frame* frame, bool interactive, HENHMETAFILE picture);
// The last confirmed choice (false before the first).
bool hxmdLastOleTextChoice(OleFontEntry& entry);
void hxmdForgetOleTextChoice();
