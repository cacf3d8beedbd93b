// Services the host application gives the drawing database: the working
// database, file search, messages. The host installs its own subclass with
// odInitialize; a default instance serves until then.
#pragma once

#include "DbObjectId.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbDatabaseReactor;
class OdDbLayoutManager;
typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;
typedef OdSmartPtr<OdDbLayoutManager> OdDbLayoutManagerPtr;

class OdDbAuditInfo;

class OdDbHostAppServices : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHostAppServices);

  enum FindFileHint {
    kDefault = 0,
    kFontFile = 1,
    kCompiledShapeFile = 2,
    kTrueTypeFontFile = 3,
    kEmbeddedImageFile = 4,
    kXRefDrawing = 5,
    kPatternFile = 6,
    kARXApplication = 7,
    kFontMapFile = 8,
    kUnderlayFile = 9,
    kTextureMapFile = 10,
    kPhotometricWebFile = 11
  };

  OdDbHostAppServices();
  ~OdDbHostAppServices() override;

  // Shows one line of an audit or repair report (printDest is one of
  // OdDbAuditInfo::PrintDest); by default through odPrintConsoleString.
  virtual void auditPrintReport(OdDbAuditInfo* pAuditInfo, const OdString& line, int printDest) const;

  // The database commands work on (the current document's). Not owned.
  virtual OdDbDatabase* workingDatabase() const { return m_pWorkingDb; }
  virtual void setWorkingDatabase(OdDbDatabase* pDb) { m_pWorkingDb = pDb; }

  // Full path of a support file: an existing absolute or relative path as
  // given, else the file in one of the support folders; empty when not
  // found.
  virtual OdString findFile(const OdString& fileName, OdDbDatabase* pDb = nullptr, FindFileHint hint = kDefault);
  // Folders searched by findFile after the drawing's own folder.
  void setSupportPath(const OdStringArray& folders) { m_supportPath = folders; }
  const OdStringArray& supportPath() const { return m_supportPath; }

  // Text of a result code.
  virtual OdString getErrorDescription(unsigned int errorCode);
  virtual OdString formatMessage(unsigned int messageId, ...);
  virtual OdString product() { return OdString(L"Drawing"); }
  // A new empty database with the standard objects (or none when
  // createDefaultDrawing is false: tables and dictionaries only).
  virtual OdDbDatabasePtr createDatabase(bool createDefaultDrawing = true,
                                         OdDb::MeasurementValue measurement = OdDb::kMetric) const;
  // Reads a drawing file (DXF content whatever the name).
  virtual OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion = false,
                                   bool partialLoad = false, int shareMode = 0, const OdString& password = OdString());
  // Display-update option of the host (lowest bit).
  virtual OdUInt32 getFlags() const { return 0; }
  virtual bool getSAVEROUNDTRIP() const { return true; }
  virtual OdInt16 getPICKFIRST() const { return 1; }
  // Name of the default text font and of the linetype file for the units.
  virtual OdString getAlternateFontName() const { return OdString(L"simplex.shx"); }
  virtual OdString getLineTypeFile(OdDb::MeasurementValue measurement) const;
  // The layout manager of the host (DbLayoutManager.h); by default one
  // shared OdDbLayoutManager.
  virtual OdDbLayoutManagerPtr layoutManager();

 private:
  OdDbDatabase* m_pWorkingDb = nullptr;
  OdStringArray m_supportPath;
};
typedef OdSmartPtr<OdDbHostAppServices> OdDbHostAppServicesPtr;

// The installed host application services (never null).
OdDbHostAppServices* oddbHostApplicationServices();
// Installs the host's services (null restores the default) and registers
// the database classes.
void odInitialize(OdDbHostAppServices* pServices);
void odInitHostApp(OdDbHostAppServices* pServices);
void odUninitialize();
// Registers the classes of the database library (also done on load).
void oddbInitClasses();
