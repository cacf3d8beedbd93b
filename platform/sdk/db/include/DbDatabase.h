// The drawing database: its objects and ids, symbol tables, dictionaries,
// header variables, undo and redo, transactions, copying between drawings,
// audit and drawing files.
#pragma once

#include "CmColor.h"
#include "DbHostAppServices.h"
#include "DbObject.h"
#include "GePoint2d.h"
#include "GePoint3d.h"

class OdDbDatabase;
namespace oddb {
class DxfRecordReader;
}
class OdDbDatabaseReactor;
class OdDbIdMapping;
class OdDbAuditInfo;
class OdDbTransactionManager;
class OdDbUndoController;
class OdDbBlockTable;
class OdDbLayerTable;
class OdDbTextStyleTable;
class OdDbLinetypeTable;
class OdDbViewTable;
class OdDbUCSTable;
class OdDbViewportTable;
class OdDbRegAppTable;
class OdDbDimStyleTable;
class OdDbDictionary;
class OdDbSymbolTable;
class OdDbBlockTableRecord;
class OdGeMatrix3d;
class OdDbObjectContextManager;
class OdDbLayerStateManager;
typedef OdSmartPtr<OdDbBlockTable> OdDbBlockTablePtr;
typedef OdSmartPtr<OdDbLayerTable> OdDbLayerTablePtr;
typedef OdSmartPtr<OdDbTextStyleTable> OdDbTextStyleTablePtr;
typedef OdSmartPtr<OdDbLinetypeTable> OdDbLinetypeTablePtr;
typedef OdSmartPtr<OdDbViewTable> OdDbViewTablePtr;
typedef OdSmartPtr<OdDbUCSTable> OdDbUCSTablePtr;
typedef OdSmartPtr<OdDbViewportTable> OdDbViewportTablePtr;
typedef OdSmartPtr<OdDbRegAppTable> OdDbRegAppTablePtr;
typedef OdSmartPtr<OdDbDimStyleTable> OdDbDimStyleTablePtr;
typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;
typedef OdSmartPtr<OdDbSymbolTable> OdDbSymbolTablePtr;
typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;
typedef OdSmartPtr<OdDbUndoController> OdDbUndoControllerPtr;

// Notifications about a database.
class OdDbDatabaseReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDatabaseReactor);
  virtual void objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {}
  virtual void objectUnAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {}
  virtual void objectReAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {}
  virtual void objectOpenedForModify(const OdDbDatabase* pDb, const OdDbObject* pObject) {}
  virtual void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject) {}
  virtual void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erased = true) {}
  virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) {}
  virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name) {}
  virtual void undoMarkSet(const OdDbDatabase* pDb) {}
  virtual void goodbye(const OdDbDatabase* pDb) {}
};

// A value of a header variable.
struct OdDbHeaderValue {
  enum Kind { kNone, kInt16, kInt32, kReal, kAngle, kString, kPoint2d, kPoint3d, kHandle, kId, kBool, kColor };
  Kind kind = kNone;
  OdInt64 i = 0;
  double d[3] = {0.0, 0.0, 0.0};
  OdString s;
  OdDbObjectId id;
};

class OdDbDatabase : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

  // A new database; createDefaultDrawing makes the standard tables,
  // records, dictionaries, model and paper space and layouts.
  explicit OdDbDatabase(bool createDefaultDrawing = true, OdDb::MeasurementValue measurement = OdDb::kMetric);
  ~OdDbDatabase() override;
  void addRef() override { ++m_nRefs; }
  void release() override;
  long numRefs() const override { return m_nRefs; }
  // Makes the standard objects of an empty drawing (when not made yet).
  void initialize(OdDb::MeasurementValue measurement = OdDb::kMetric);
  // Makes the standard records and dictionaries a drawing lacks.
  void initializeStandardRecords(OdDb::MeasurementValue measurement = OdDb::kMetric);
  OdDbHostAppServices* appServices() const;

  // ---- objects and ids
  // Adds an object that is in no database; gives it a handle (the given
  // one when free) and an id. The object stays open for write for the
  // caller.
  OdDbObjectId addOdDbObject(OdDbObject* pObject, OdDbObjectId ownerId = OdDbObjectId::kNull,
                             OdDbHandle handle = OdDbHandle());
  // The id of a handle; with createIfNotFound an id without object is made
  // (it refers to an object read later).
  OdDbObjectId getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound = false, OdUInt32 xRefId = 0);
  OdDbHandle handseed() const;
  OdUInt32 approxNumObjects() const;
  // Every id of the database whose object exists (erased ones included
  // when asked), in handle order.
  void getAllObjectIds(OdDbObjectIdArray& ids, bool includeErased = false) const;

  // ---- symbol tables
  OdDbObjectId getBlockTableId() const;
  OdDbObjectId getLayerTableId() const;
  OdDbObjectId getTextStyleTableId() const;
  OdDbObjectId getLinetypeTableId() const;
  OdDbObjectId getViewTableId() const;
  OdDbObjectId getUCSTableId() const;
  OdDbObjectId getViewportTableId() const;
  OdDbObjectId getRegAppTableId() const;
  OdDbObjectId getDimStyleTableId() const;
  OdDbBlockTablePtr getBlockTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbLayerTablePtr getLayerTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbTextStyleTablePtr getTextStyleTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbLinetypeTablePtr getLinetypeTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbViewTablePtr getViewTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbUCSTablePtr getUCSTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbViewportTablePtr getViewportTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbRegAppTablePtr getRegAppTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbDimStyleTablePtr getDimStyleTable(OdDb::OpenMode mode = OdDb::kForRead) const;
  // The table whose records are of the given record class (or the table
  // class itself).
  OdDbSymbolTablePtr getSymbolTable(const OdRxClass* pClass, OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbObjectId getSymbolTableId(const OdRxClass* pClass) const;

  // ---- standard records and spaces
  OdDbObjectId getModelSpaceId() const;
  OdDbObjectId getPaperSpaceId() const;
  // Model space when TILEMODE is 1 or a floating viewport is the layout's
  // active viewport, else the paper space of the current layout.
  OdDbObjectId currentSpaceId() const;
  OdDbObjectId currentLayoutId() const;
  OdResult setCurrentLayout(const OdString& layoutName);
  OdResult setCurrentLayout(const OdDbObjectId& layoutId);
  OdDbObjectId activeViewportId() const;
  OdDbObjectId getLayerZeroId() const;
  OdDbObjectId getLayerDefpointsId(bool createIfNotFound = false);
  OdDbObjectId getLinetypeByLayerId() const;
  OdDbObjectId getLinetypeByBlockId() const;
  OdDbObjectId getLinetypeContinuousId() const;
  OdDbObjectId getRegAppAcadId() const;
  OdDbObjectId getTextStyleStandardId() const;
  OdDbObjectId getDimStyleStandardId() const;
  // Registers an application name (creates its record when missing).
  OdDbObjectId newRegApp(const OdString& regappName);

  // ---- dictionaries
  OdDbObjectId getNamedObjectsDictionaryId() const;
  OdDbDictionaryPtr getNamedObjectsDictionary(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbObjectId getGroupDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getMLStyleDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = true) const;
  OdDbDictionaryPtr getLayoutDictionary(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbObjectId getPlotStyleNameDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getColorDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getMaterialDictionaryId(bool createIfNotFound = true) const;
  OdDbDictionaryPtr getMaterialDictionary(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbObjectId getVisualStyleDictionaryId(bool createIfNotFound = true) const;
  OdDbDictionaryPtr getVisualStyleDictionary(OdDb::OpenMode mode = OdDb::kForRead) const;
  OdDbObjectId getPlotSettingsDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getScaleListDictionaryId(bool createIfNotFound = true) const;
  OdDbDictionaryPtr getScaleListDictionary(OdDb::OpenMode mode = OdDb::kForRead) const;
  // The context collections of the drawing, annotation scales among them
  // (DbAnnotationScale.h).
  OdSmartPtr<OdDbObjectContextManager> objectContextManager() const;
  // The drawing's named layer states (DbLayerStateManager.h); the database
  // owns the manager.
  OdDbLayerStateManager* getLayerStateManager() const;
  OdDbObjectId getTableStyleDictionaryId(bool createIfNotFound = true) const;
  OdDbObjectId getMLeaderStyleDictionaryId(bool createIfNotFound = true) const;
  // A top-level entry of the named-object dictionary, made when missing.
  OdDbObjectId getNamedDictionaryId(const OdString& key, bool createIfNotFound) const;

  // ---- header variables
  // Any header variable by name (without "$", any case): false when the
  // database has no such variable.
  bool getHeaderVar(const OdString& name, OdDbHeaderValue& value) const;
  // Sets a header variable; eInvalidInput when the kind does not fit a
  // known variable, eOutOfRange when the value is outside its range.
  OdResult setHeaderVar(const OdString& name, const OdDbHeaderValue& value);
  bool hasHeaderVar(const OdString& name) const;
  // The value as a result buffer of the host's types (RTSHORT, RTREAL,
  // RTSTR, RTPOINT, RT3DPOINT...); the caller frees it. Null when unknown.
  resbuf* getSysVar(const OdString& name) const;
  OdResult setSysVar(const OdString& name, const resbuf* pValue);

#define ODDB_HDR_INT16(NAME, ...) OdInt16 get##NAME() const; OdResult set##NAME(OdInt16 value);
#define ODDB_HDR_BOOL(NAME, ...) bool get##NAME() const; OdResult set##NAME(bool value);
#define ODDB_HDR_REAL(NAME, ...) double get##NAME() const; OdResult set##NAME(double value);
#define ODDB_HDR_STRING(NAME, ...) OdString get##NAME() const; OdResult set##NAME(const OdString& value);
#define ODDB_HDR_POINT2D(NAME, ...) OdGePoint2d get##NAME() const; OdResult set##NAME(const OdGePoint2d& value);
#define ODDB_HDR_POINT3D(NAME, ...) OdGePoint3d get##NAME() const; OdResult set##NAME(const OdGePoint3d& value);
#define ODDB_HDR_ID(NAME, ...) OdDbObjectId get##NAME() const; OdResult set##NAME(const OdDbObjectId& value);
#include "DbHeaderVars.h"
#undef ODDB_HDR_INT16
#undef ODDB_HDR_BOOL
#undef ODDB_HDR_REAL
#undef ODDB_HDR_STRING
#undef ODDB_HDR_POINT2D
#undef ODDB_HDR_POINT3D
#undef ODDB_HDR_ID

  // The spellings commands use for the common variables.
  OdDbObjectId clayer() const { return getCLAYER(); }
  OdResult setClayer(const OdDbObjectId& id) { return setCLAYER(id); }
  OdDbObjectId celtype() const { return getCELTYPE(); }
  OdResult setCeltype(const OdDbObjectId& id) { return setCELTYPE(id); }
  OdDbObjectId textstyle() const { return getTEXTSTYLE(); }
  OdResult setTextstyle(const OdDbObjectId& id) { return setTEXTSTYLE(id); }
  OdDbObjectId dimstyle() const { return getDIMSTYLE(); }
  OdResult setDimstyle(const OdDbObjectId& id) { return setDIMSTYLE(id); }
  OdDbObjectId cmlstyleID() const { return getCMLSTYLE(); }
  OdDbObjectId tablestyle() const { return getCTABLESTYLE(); }
  OdDbObjectId mleaderstyle() const { return getCMLEADERSTYLE(); }
  OdCmColor cecolor() const { return getCECOLOR(); }
  OdResult setCecolor(const OdCmColor& color) { return setCECOLOR(color); }
  OdCmColor getCECOLOR() const;
  OdResult setCECOLOR(const OdCmColor& color);
  OdCmTransparency getCETRANSPARENCY() const;
  OdResult setCETRANSPARENCY(const OdCmTransparency& t);
  // The gradient colours and the hatch colour and background colour (none:
  // the current colour, no background).
  OdCmColor getGFCLR1() const;
  OdResult setGFCLR1(const OdCmColor& color);
  OdCmColor getGFCLR2() const;
  OdResult setGFCLR2(const OdCmColor& color);
  OdCmColor getHPCOLOR() const;
  OdResult setHPCOLOR(const OdCmColor& color);
  OdCmColor getHPBACKGROUNDCOLOR() const;
  OdResult setHPBACKGROUNDCOLOR(const OdCmColor& color);
  double celtscale() const { return getCELTSCALE(); }
  OdDb::LineWeight celweight() const;
  bool tilemode() const { return getTILEMODE() != 0; }
  OdResult setTilemode(bool value) { return setTILEMODE(value ? 1 : 0); }
  // True for colour-dependent plot styles.
  bool plotStyleMode() const { return getPSTYLEMODE(); }
  double thickness() const { return getTHICKNESS(); }
  double elevation() const { return getELEVATION(); }
  double pelevation() const { return getPELEVATION(); }
  OdDb::UnitsValue insunits() const { return OdDb::UnitsValue(getINSUNITS()); }
  OdResult setInsunits(OdDb::UnitsValue u) { return setINSUNITS(OdInt16(u)); }
  OdDb::MeasurementValue measurement() const { return OdDb::MeasurementValue(getMEASUREMENT()); }
  OdGePoint2d limmin() const { return getLIMMIN(); }
  OdGePoint2d limmax() const { return getLIMMAX(); }
  OdInt16 pickstyle() const { return getPICKSTYLE(); }
  OdString getCANNOSCALEName() const { return getCANNOSCALE(); }
  OdResult setCannoscale(const OdString& scaleName) { return setCANNOSCALE(scaleName); }
  // Current UCS of model space (or paper space when in a layout).
  OdGePoint3d getUCSORIGIN() const { return getUCSORG(); }
  void setCurrentUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  void setCurrentUCS(const OdDbObjectId& ucsId);
  OdGeMatrix3d getUcsMatrix() const;
  // Drawing changed since it was opened or saved (DBMOD).
  OdInt16 getDBMOD() const { return m_dbmod; }
  void setDBMOD(OdInt16 value) { m_dbmod = value; }
  void incDBMOD() { m_dbmod |= 1; }

  // Error number of the host's C interface (ERRNO).
  void setERRNO(int value) { m_errno = value; }
  int getERRNO() const { return m_errno; }

  // The valid lineweight nearest to a weight in hundredths of a millimetre.
  static OdDb::LineWeight getNearestLineWeight(int weight);

  // ---- reactors
  void addReactor(OdDbDatabaseReactor* pReactor) const;
  void removeReactor(OdDbDatabaseReactor* pReactor) const;

  // ---- undo and redo (DbUndoController.h describes steps, records and
  // blocks)
  // Starts an undo record: a new step, or, inside an open undo block, a new
  // section of the block's step.
  void startUndoRecord(const OdString& name = OdString());
  // Opens (true) or closes (false) an undo block; blocks nest, and records
  // started inside the outermost one join its step.
  void blockUndoRecording(bool begin);
  bool isUndoBlockStarted() const;
  // Marks the current step; undoBack undoes back to the last mark.
  void setUndoMark();
  bool hasUndoMark() const;
  void undoBack();
  bool hasUndo() const;
  // Undoes the last step, or inside an open undo block the last section of
  // the block's step.
  void undo();
  bool hasRedo() const;
  void redo();
  void clearUndo();
  // Whether recording is switched on; changes are kept only while UNDOCTL
  // bit 1 is set as well.
  bool undoRecording() const;
  void disableUndoRecording(bool disable);
  // Number of steps that can be undone.
  int numUndoSteps() const;
  // The history's controller (never null while the database lives).
  OdDbUndoControllerPtr undoController() const;
  // UNDOCTL (OdDbUndoCtlBits): kept by the database for as long as it
  // lives, never filed. Clearing bit 1 stops recording; the history stays
  // until clearUndo. Setting bit 2 keeps only the last step from now on.
  OdInt16 getUNDOCTL() const;
  OdResult setUNDOCTL(OdInt16 value);

  // ---- transactions
  OdDbTransactionManager* transactionManager() const;
  void startTransaction();
  void endTransaction();
  void abortTransaction();
  int numActiveTransactions() const;

  // ---- copying
  // Copies objects (with what they own) into the owner (a block record or
  // dictionary) of this database; idMap receives old and new ids.
  OdResult deepCloneObjects(const OdDbObjectIdArray& objectIds, const OdDbObjectId& ownerId, OdDbIdMapping& idMap,
                            bool deferXlation = false);
  // Copies objects of another database into the owner of this one, with
  // the symbol-table records and objects they refer to.
  OdResult wblockCloneObjects(const OdDbObjectIdArray& objectIds, const OdDbObjectId& ownerId, OdDbIdMapping& idMap,
                              OdDb::DuplicateRecordCloning drc, bool deferXlation = false);
  // A new database holding the whole drawing.
  OdResult wblock(OdDbDatabasePtr& pOutputDb);
  // A new database whose model space holds the objects, relative to the
  // base point.
  OdResult wblock(OdDbDatabasePtr& pOutputDb, const OdDbObjectIdArray& objectIds, const OdGePoint3d& basePoint,
                  OdDb::DuplicateRecordCloning drc = OdDb::kDrcIgnore);
  // A new database from one block definition.
  OdResult wblock(OdDbDatabasePtr& pOutputDb, const OdDbObjectId& blockId);
  // Makes a block definition named blockName from the model space of
  // another database; its id comes back.
  OdResult insert(OdDbObjectId& blockId, const OdString& blockName, OdDbDatabase* pSource, bool preserveSourceDatabase = true);
  // Copies the model space of another database into this one's, transformed.
  OdResult insert(const OdGeMatrix3d& xform, OdDbDatabase* pSource, bool preserveSourceDatabase = true);

  // ---- audit and purge
  OdResult auditDatabase(OdDbAuditInfo* pAuditInfo);
  // Keeps in ids only the objects nothing refers to.
  OdResult purge(OdDbObjectIdArray& ids) const;

  // ---- drawing files (DXF content; a ".dwg" name holds DXF content too)
  // Reads a drawing from a file; eOk, or why it failed (the database is
  // then left empty). Problems that were repaired are listed in the audit
  // info when given.
  OdResult readFile(const OdString& fileName, OdDbAuditInfo* pAuditInfo = nullptr);
  // Reads drawing content from memory.
  OdResult readDxfText(const char* data, size_t size, OdDbAuditInfo* pAuditInfo = nullptr);
  void readDwgFile(const OdString& fileName) { OdResult r = readFile(fileName); if (r != eOk) throw OdError(r); }
  // Writes the drawing in the version asked for (release 12 to 2018); the
  // old file is replaced only once the new one is complete.
  OdResult writeFile(const OdString& fileName, OdDb::SaveType type = OdDb::kDwg,
                     OdDb::DwgVersion version = OdDb::kDHL_CURRENT, bool saveThumbnail = false);
  void saveAs(const OdString& fileName, OdDb::DwgVersion version = OdDb::kDHL_CURRENT, bool saveThumbnail = false);
  OdResult dxfOut(const OdString& fileName, int precision = 16, OdDb::DwgVersion version = OdDb::kDHL_CURRENT);
  OdResult dxfIn(const OdString& fileName) { return readFile(fileName); }
  // The drawing as DXF text.
  OdResult writeDxfText(std::string& out, OdDb::DwgVersion version = OdDb::kDHL_CURRENT) const;
  OdString getFilename() const { return m_fileName; }
  // Why the last read or write failed (empty after success).
  OdString lastFileError() const { return m_lastError; }
  const OdString& originalFileName() const { return m_originalFileName; }
  // The host drawing's reference block when this database holds the
  // content of an external reference; null otherwise.
  OdDbObjectId xrefBlockId() const;
  OdDb::DwgVersion originalFileVersion() const { return m_originalVersion; }
  OdDb::DwgVersion version() const { return m_originalVersion; }

  // ---- support files
  // Loads linetype ltName ("*" for all) from a linetype file; existing
  // linetypes are kept (eDuplicateRecordName when ltName exists already).
  OdResult loadLineTypeFile(const OdString& ltName, const OdString& fileName,
                            OdDb::DuplicateRecordCloning dlt = OdDb::kDrcIgnore);

  // Internal state (not for callers).
  struct Impl;
  Impl* impl() const { return m_pImpl; }

 private:
  // Reads a drawing from its text, one record at a time.
  OdResult readDxf(oddb::DxfRecordReader& source, OdDbAuditInfo* pAuditInfo);
  long m_nRefs = 0;
  Impl* m_pImpl;
  OdInt16 m_dbmod = 0;
  int m_errno = 0;
  OdString m_fileName;
  OdString m_lastError;
  OdString m_originalFileName;
  OdDb::DwgVersion m_originalVersion = OdDb::kDHL_CURRENT;
};

// Loads a multiline style from a multiline-style file into a database.
OdResult odDbLoadMlineStyleFile(OdDbDatabase* pDb, const OdString& styleName, const OdString& fileName,
                                OdDb::DuplicateRecordCloning drc = OdDb::kDrcIgnore);
// Scale factor from one insertion unit to another.
double oddbGetUnitsConversion(OdDb::UnitsValue from, OdDb::UnitsValue to);
// Last and next main entity (model or current paper space) of a database.
OdDbObjectId oddbEntLast(OdDbDatabase* pDb);
OdDbObjectId oddbEntNext(OdDbDatabase* pDb, const OdDbObjectId& id);
// Sets the user elapsed timer (TDUSRTIMER, days as a Julian duration); a
// zero date resets it. eNullObjectPointer without a database.
OdResult odDbSetTDUSRTIMER(OdDbDatabase* pDb, double julianDays);
