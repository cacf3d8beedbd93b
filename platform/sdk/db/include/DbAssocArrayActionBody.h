// Associative arrays: a block reference (the array) whose block holds one
// reference per item of a second block (the source block, holding the
// source objects about the source base point). The array's action body
// keeps the parameters (counts, spacings, angles by name, each value with
// an optional expression, and the geometry the array uses), the source
// base point and the ids of both blocks and of the array; evaluating it
// fills the item block again from the parameters.
#pragma once

#include <map>

#include "DbAssocNetwork.h"
#include "GeMatrix3d.h"
#include "GeVector3d.h"

class OdDbEntity;

// One item of an array: column, row and level (or its index and level).
class OdDbItemLocator {
 public:
  enum IndexType { kItemIndex = 0, kRowIndex = 1, kLevelIndex = 2 };
  OdDbItemLocator() = default;
  OdDbItemLocator(int itemIndex, int rowIndex, int levelIndex) : m_index{itemIndex, rowIndex, levelIndex} {}
  int operator[](IndexType i) const { return m_index[i]; }
  bool operator==(const OdDbItemLocator& o) const {
    return m_index[0] == o.m_index[0] && m_index[1] == o.m_index[1] && m_index[2] == o.m_index[2];
  }

 private:
  int m_index[3] = {0, 0, 0};
};

// The parameters of an array: named values and named geometry.
class OdDbAssocArrayParameters : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocArrayParameters);
  // Made with new and handed to a smart pointer, or on the stack: deleted
  // at the last release once something took a reference.
  void addRef() override { ++m_refs; }
  void release() override {
    if (--m_refs == 0) delete this;
  }
  long numRefs() const override { return m_refs; }

  struct Value {
    double value = 0.0;
    bool isInteger = false;
    OdString expression;
    OdString evaluatorId;
  };

  OdResult getValueParam(const OdString& name, double& value, OdString& expression, OdString& evaluatorId) const;
  OdResult setValueParam(const OdString& name, double value, const OdString& expression = OdString(),
                         const OdString& evaluatorId = OdString(), bool isInteger = false);
  OdResult getGeomParam(const OdString& name, OdDbGeomRefPtr& geom) const;
  OdResult setGeomParam(const OdString& name, const OdDbGeomRef* geom);
  const std::map<OdString, Value>& valueParams() const { return m_values; }
  const std::map<OdString, OdDbGeomRefPtr>& geomParams() const { return m_geoms; }

  // The items, each as its transform from the source to its place in the
  // array block (about the source base point at the origin).
  virtual void getItemTransforms(OdArray<OdDbItemLocator>& locators, OdArray<OdGeMatrix3d>& transforms) const {}
  void copyFrom(const OdRxObject* source) override;

 protected:
  double value(const wchar_t* name, double dflt) const;
  int intValue(const wchar_t* name, int dflt) const;

 private:
  std::map<OdString, Value> m_values;
  std::map<OdString, OdDbGeomRefPtr> m_geoms;
  long m_refs = 0;
};
typedef OdSmartPtr<OdDbAssocArrayParameters> OdDbAssocArrayParametersPtr;

// Rows and levels, shared by every kind of array.
class OdDbAssocArrayCommonParameters : public OdDbAssocArrayParameters {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocArrayCommonParameters);
  OdDbAssocArrayCommonParameters(double levelSpacing = 1, double rowSpacing = 1, int levelCount = 1,
                                 int rowCount = 1, double rowElevation = 0);

  int rowCount(OdString& expression, OdString& evaluatorId) const;
  int rowCount() const { return intValue(L"RowCount", 1); }
  double rowSpacing() const { return value(L"RowSpacing", 1); }
  double rowElevation() const { return value(L"RowElevation", 0); }
  int levelCount() const { return intValue(L"LevelCount", 1); }
  double levelSpacing() const { return value(L"LevelSpacing", 1); }
  OdResult setRowCount(int count, const OdString& expression = OdString(), const OdString& evaluatorId = OdString());
  OdResult setRowSpacing(double spacing, const OdString& expression = OdString(),
                         const OdString& evaluatorId = OdString());
  OdResult setRowElevation(double elevation, const OdString& expression = OdString(),
                           const OdString& evaluatorId = OdString());
  OdResult setLevelCount(int count, const OdString& expression = OdString(),
                         const OdString& evaluatorId = OdString());
  OdResult setLevelSpacing(double spacing, const OdString& expression = OdString(),
                           const OdString& evaluatorId = OdString());
  // The plane of the array: origin and axes in world coordinates (the XY
  // plane through the origin unless set).
  OdResult getBasePlane(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
  OdResult setBasePlane(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

 protected:
  OdGeMatrix3d planeMatrix() const;
};
typedef OdSmartPtr<OdDbAssocArrayCommonParameters> OdDbAssocArrayCommonParametersPtr;

// Columns, rows and levels along two axes (the second at the axes angle,
// degrees, from the first).
class OdDbAssocArrayRectangularParameters : public OdDbAssocArrayCommonParameters {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocArrayRectangularParameters);
  OdDbAssocArrayRectangularParameters(double columnSpacing = 1, double rowSpacing = 1, double levelSpacing = 1,
                                      int columnCount = 1, int rowCount = 1, int levelCount = 1,
                                      double rowElevation = 0, double axesAngle = 90);

  int columnCount() const { return intValue(L"ColumnCount", 1); }
  double columnSpacing() const { return value(L"ColumnSpacing", 1); }
  double axesAngle() const { return value(L"AxesAngle", 90); }
  OdResult setColumnCount(int count, const OdString& expression = OdString(),
                          const OdString& evaluatorId = OdString());
  OdResult setColumnSpacing(double spacing, const OdString& expression = OdString(),
                            const OdString& evaluatorId = OdString());
  OdResult setAxesAngle(double angle, const OdString& expression = OdString(),
                        const OdString& evaluatorId = OdString());
  void getItemTransforms(OdArray<OdDbItemLocator>& locators, OdArray<OdGeMatrix3d>& transforms) const override;
};
typedef OdSmartPtr<OdDbAssocArrayRectangularParameters> OdDbAssocArrayRectangularParametersPtr;

class OdDbAssocArrayActionBody : public OdDbAssocActionBody {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocArrayActionBody);
  OdDbAssocArrayActionBody();

  // Makes an array of copies of the source entities (the copies go into
  // the source block; the sources stay, for the caller to keep or erase)
  // with the parameters: the action, its body, the blocks and the array
  // reference in the sources' space. An empty base point takes the centre
  // of the sources' extents.
  static OdResult createInstance(const OdDbObjectIdArray& sourceEntities, const OdDbVertexRef& basePoint,
                                 const OdDbAssocArrayParametersPtr& parameters, OdDbObjectId& arrayId,
                                 OdDbObjectId& actionBodyId);
  // The body that controls the entity as an array (null when none).
  static OdDbObjectId getControllingActionBody(const OdDbEntity* entity, const OdDbItemLocator* locator = nullptr);
  static bool isAssociativeArray(const OdDbEntity* entity);
  // Replaces the array by plain copies of the sources at every item, in
  // the array's owner; the action, its body and both blocks go.
  static OdResult explode(OdDbEntity* entity, OdDbObjectIdArray& newIds);

  OdDbAssocArrayParametersPtr parameters() const { return m_parameters; }
  // Sets a copy of the parameters (the body is open for write).
  OdResult setParameters(const OdDbAssocArrayParameters* parameters);
  OdResult getSourceBasePoint(OdDbVertexRef& basePoint) const;
  OdResult setSourceBasePoint(const OdDbVertexRef& basePoint);
  OdDbObjectIdArray getSourceEntities() const;
  OdDbObjectId getArrayEntity() const { return m_arrayId; }
  OdDbObjectId sourceBlock() const { return m_sourceBlockId; }
  OdDbObjectId itemBlock() const { return m_itemBlockId; }

  bool evaluateOverride() override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdDbAssocArrayParametersPtr m_parameters;
  OdGePoint3d m_basePoint;
  OdDbObjectId m_arrayId;
  OdDbObjectId m_sourceBlockId;
  OdDbObjectId m_itemBlockId;
};
typedef OdSmartPtr<OdDbAssocArrayActionBody> OdDbAssocArrayActionBodyPtr;
