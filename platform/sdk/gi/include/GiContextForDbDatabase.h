// The drawing context for a database: opens the database's objects for
// drawing and answers the display settings from its header (FILLMODE,
// QTEXTMODE, LWDISPLAY, LTSCALE), with the palette background a device
// draws on.
#pragma once

#include "GiContext.h"

class OdDbDatabase;

class OdGiContextForDbDatabase : public OdGiContext {
 public:
  ODRX_DECLARE_MEMBERS(OdGiContextForDbDatabase);
  OdGiContextForDbDatabase();
  ~OdGiContextForDbDatabase() override;

  // The drawing drawn, and whether a graphics model keeps its nodes.
  void setDatabase(OdDbDatabase* pDb, bool useGsModel = true);
  OdDbDatabase* getDatabase() const { return m_pDb; }
  OdDbDatabase* database() const override { return m_pDb; }
  bool useGsModel() const { return m_useGsModel; }
  void enableGsModel(bool on) { m_useGsModel = on; }

  OdGiDrawablePtr openDrawable(const OdDbObjectId& drawableId) override;

  bool regenAbort() const override { return m_abort; }
  void setRegenAbort(bool on) { m_abort = on; }
  bool isPlotGeneration() const override { return m_plotGeneration; }
  void setPlotGeneration(bool on) { m_plotGeneration = on; }
  bool fillMode() const override;
  bool quickTextMode() const override;
  bool isLineWeightDisplayOn() const override;
  OdInt32 ttfPolyDrawMode() const override { return m_ttfPolyDraw; }
  void setTtfPolyDrawMode(OdInt32 mode) { m_ttfPolyDraw = mode; }
  SolidHatchAsPolygonMode hatchAsPolygon() const override { return m_hatchAsPolygon; }
  void setHatchAsPolygon(SolidHatchAsPolygonMode mode) { m_hatchAsPolygon = mode; }
  // LTSCALE of the drawing (1 without one).
  double commonLinetypeScale() const;
  // The colour a device clears to (0x00BBGGRR), white on black by default.
  OdUInt32 paletteBackground() const { return m_background; }
  void setPaletteBackground(OdUInt32 color) { m_background = color; }

 private:
  OdDbDatabase* m_pDb = nullptr;
  bool m_useGsModel = true;
  bool m_abort = false;
  bool m_plotGeneration = false;
  OdInt32 m_ttfPolyDraw = 1;
  SolidHatchAsPolygonMode m_hatchAsPolygon = kHatchPolygonDefault;
  OdUInt32 m_background = 0;
};
typedef OdSmartPtr<OdGiContextForDbDatabase> OdGiContextForDbDatabasePtr;
