// The viewport utility object of the viewport-creation routines and the
// layout code: making paper-space viewports, the view plane of the current
// view, and typed reads of system variables. A routine creates one and
// keeps it for its run. Results are the host's codes: RTNORM (5100) for
// success and RTERROR (-5001) for failure unless said otherwise.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector2d.h"
#include "GeVector3d.h"
#include "SmartPtr.h"

class OdDbDatabase;
class OdDbEntity;
class OdDbViewport;
class OdDbViewTableRecord;

class iCHxUtility {
 public:
  // The clip entities of the current layout's viewports that have a
  // non-rectangular clip; RTERROR in the model layout.
  virtual int collectClipBoundaryIds(OdDbObjectIdArray& ids) = 0;
  virtual bool isModelSpaceCurrent() = 0;
  // Appends a new entity to the named block (null or empty: the current
  // space of the database, or of the current document's database); closed
  // afterwards when closeAfter is set. A block name the drawing does not
  // have appends nothing (the entity is freed when closeAfter is set).
  virtual OdDbObjectId appendEntity(OdSmartPtr<OdDbEntity>& entity, const wchar_t* blockName, OdDbDatabase* database,
                                    bool closeAfter) = 0;
  virtual void rectangleOfTwoPoints(const OdGePoint3d& p1, const OdGePoint3d& p2, double& width, double& height,
                                    OdGePoint3d& centre) = 0;
  // A new paper-space viewport at the centre with the size, switched on and
  // scaled to fit; its view from the record when useRecord is set, else
  // from the source viewport. The null id when it could not be added.
  virtual OdDbObjectId createViewport(const OdGePoint3d& centre, const OdGeVector2d& size,
                                      const OdDbViewTableRecord* record, bool useRecord) = 0;
  // The world-to-view-plane matrix of the current model view, rotated by
  // angle about the view direction; unchanged in paper space.
  virtual int viewPlaneMatrix(OdGeMatrix3d& matrix, double angle) = 0;
  virtual int projectToViewPlane(const OdGePoint3d& point, OdGePoint3d& projected) = 0;
  // Typed reads (and one write) of system variables; each answers RTERROR
  // without asking the host when the name is null or empty or enable is
  // false, and when the value has another type.
  virtual int getVarName(const wchar_t* name, OdInt32& first, OdInt32& second, bool enable) = 0;
  virtual int getVarPoint3d(const wchar_t* name, OdGePoint3d& value, bool enable) = 0;
  virtual int getVarPoint2d(const wchar_t* name, double& x, double& y, bool enable) = 0;
  virtual int getVarPoint2dAgain(const wchar_t* name, double& x, double& y, bool enable) = 0;
  virtual int getVarVector(const wchar_t* name, OdGeVector3d& value, bool enable) = 0;
  virtual int getVarReal(const wchar_t* name, double& value, bool enable) = 0;
  virtual int getVarLong(const wchar_t* name, OdInt32& value, bool enable) = 0;
  virtual int getVarShort(const wchar_t* name, short& value, bool enable) = 0;
  virtual int setVarShort(const wchar_t* name, short value, bool enable) = 0;
  virtual OdDbObjectId sourceViewport() = 0;
};

class CHxUtility : public iCHxUtility {
 public:
  CHxUtility() = default;
  virtual ~CHxUtility() = default;

  int collectClipBoundaryIds(OdDbObjectIdArray& ids) override;
  bool isModelSpaceCurrent() override;
  OdDbObjectId appendEntity(OdSmartPtr<OdDbEntity>& entity, const wchar_t* blockName, OdDbDatabase* database,
                            bool closeAfter) override;
  void rectangleOfTwoPoints(const OdGePoint3d& p1, const OdGePoint3d& p2, double& width, double& height,
                            OdGePoint3d& centre) override;
  OdDbObjectId createViewport(const OdGePoint3d& centre, const OdGeVector2d& size, const OdDbViewTableRecord* record,
                              bool useRecord) override;
  int viewPlaneMatrix(OdGeMatrix3d& matrix, double angle) override;
  int projectToViewPlane(const OdGePoint3d& point, OdGePoint3d& projected) override;
  int getVarName(const wchar_t* name, OdInt32& first, OdInt32& second, bool enable) override;
  int getVarPoint3d(const wchar_t* name, OdGePoint3d& value, bool enable) override;
  int getVarPoint2d(const wchar_t* name, double& x, double& y, bool enable) override;
  int getVarPoint2dAgain(const wchar_t* name, double& x, double& y, bool enable) override;
  int getVarVector(const wchar_t* name, OdGeVector3d& value, bool enable) override;
  int getVarReal(const wchar_t* name, double& value, bool enable) override;
  int getVarLong(const wchar_t* name, OdInt32& value, bool enable) override;
  int getVarShort(const wchar_t* name, short& value, bool enable) override;
  int setVarShort(const wchar_t* name, short value, bool enable) override;
  OdDbObjectId sourceViewport() override { return m_sourceViewport; }

  // The viewport whose view new viewports copy when no record is given.
  void setSourceViewport(const OdDbObjectId& id) { m_sourceViewport = id; }
  // Sets up a new viewport's view and coordinate system from the record,
  // or from the source viewport without one.
  int setViewportUcs(const OdDbViewTableRecord* record, OdDbViewport* viewport);

 private:
  OdDbObjectId m_sourceViewport;
};
