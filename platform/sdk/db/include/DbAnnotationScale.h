// Annotation scales. The drawing lists its scales as OdDbScale objects in
// the scale list dictionary ("ACAD_SCALELIST"); the object-context manager
// of the drawing offers them as the collection "ACDB_ANNOTATIONSCALES" of
// annotation-scale contexts (OdDbAnnotationScale: a copy of one scale, the
// current one named by CANNOSCALE).
//
// Annotative objects: the annotative-object protocol extension tells and
// sets the annotative state (extended data "AcadAnnotative", as the drawing
// format keeps it); the object-context protocols tell which scales an
// object carries and which one is its default. The scales an object carries
// are kept in its extension dictionary, entry "AcDbContextDataManager",
// record "ACDB_ANNOTATIONSCALES": one soft pointer (330) to each scale
// object, each followed by its default flag (290).
#pragma once

#include "DbObject.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbDatabase;

#define ODDB_ANNOTATIONSCALES_COLLECTION L"ACDB_ANNOTATIONSCALES"

// One scale of the drawing's scale list: paper units to drawing units.
class OdDbScale : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbScale);
  OdDbScale() = default;

  OdString scaleName() const { return m_name; }
  void setScaleName(const OdString& name);
  double paperUnits() const { return m_paper; }
  void setPaperUnits(double units);
  double drawingUnits() const { return m_drawing; }
  void setDrawingUnits(double units);
  // Paper units per drawing unit ("1:50" is 0.02); 0 when the drawing
  // units are 0.
  double scale() const { return m_drawing == 0.0 ? 0.0 : m_paper / m_drawing; }
  bool isUnitScale() const { return m_unit; }
  void setIsUnitScale(bool on);
  // A scale made for the time of one operation, not offered to users.
  bool isTemporaryScale() const { return m_temporary; }
  void setIsTemporaryScale(bool on);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_name;
  double m_paper = 1.0;
  double m_drawing = 1.0;
  bool m_unit = false;
  bool m_temporary = false;
};
typedef OdSmartPtr<OdDbScale> OdDbScalePtr;

// A context objects can carry (here: annotation scales).
class OdDbObjectContext : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContext);
  OdDbObjectContext() = default;

  virtual OdString collectionName() const { return OdString(); }
  virtual OdResult getName(OdString& name) const;
  virtual OdResult setName(const OdString& name);
  // The identity of the context within its collection (for an annotation
  // scale, the 32-bit value of its scale object's id).
  virtual OdIntPtr uniqueIdentifier() const { return 0; }

 protected:
  OdString m_name;
};
typedef OdSmartPtr<OdDbObjectContext> OdDbObjectContextPtr;

// An annotation scale: a copy of one scale of the scale list.
class OdDbAnnotationScale : public OdDbObjectContext {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScale);
  OdDbAnnotationScale() = default;

  OdString collectionName() const override { return OdString(ODDB_ANNOTATIONSCALES_COLLECTION); }
  OdIntPtr uniqueIdentifier() const override { return OdIntPtr(m_scaleId.asOldId()); }

  OdResult getPaperUnits(double& units) const;
  OdResult getDrawingUnits(double& units) const;
  OdResult setPaperUnits(double units);
  OdResult setDrawingUnits(double units);
  // Paper units per drawing unit; eInvalidInput when the drawing units are 0.
  OdResult getScale(double& scale) const;
  OdResult getIsTemporaryScale(bool& temporary) const;
  // The scale object this context stands for.
  OdDbObjectId scaleId() const { return m_scaleId; }
  bool matchScaleId(const OdDbObjectId& id) const { return !id.isNull() && id == m_scaleId; }
  // Takes name, units, temporary flag and id from a scale object.
  void setFrom(const OdDbScale* scale);

 private:
  double m_paper = 1.0;
  double m_drawing = 1.0;
  bool m_temporary = false;
  OdDbObjectId m_scaleId;
};
typedef OdSmartPtr<OdDbAnnotationScale> OdDbAnnotationScalePtr;

class OdDbObjectContextCollectionIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextCollectionIterator);
  OdDbObjectContextCollectionIterator() = default;

  void start() { m_pos = 0; }
  bool next();
  bool done() const { return m_pos >= m_ids.size(); }
  // A new copy of the context at the iterator (null when done).
  OdDbObjectContextPtr getContext() const;
  OdResult getContext(OdDbObjectContextPtr& context) const;

 private:
  friend class OdDbObjectContextCollection;
  OdDbObjectIdArray m_ids;
  unsigned int m_pos = 0;
};
typedef OdSmartPtr<OdDbObjectContextCollectionIterator> OdDbObjectContextCollectionIteratorPtr;

// The annotation scales of one drawing, read from its scale list. Contexts
// given out are copies: changing one changes nothing in the drawing.
class OdDbObjectContextCollection : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextCollection);
  OdDbObjectContextCollection() = default;

  OdString name() const { return OdString(ODDB_ANNOTATIONSCALES_COLLECTION); }
  OdDbDatabase* database() const { return m_db; }
  // The current annotation scale (CANNOSCALE), or null when the scale list
  // has no scale of that name.
  OdDbObjectContextPtr currentContext(const OdDbObject* requestingObject = nullptr) const;
  // Makes the context's scale current (eKeyNotFound when the list lacks it).
  OdResult setCurrentContext(const OdDbObjectContext* context);
  bool hasContext(const OdString& name) const;
  // A copy of the scale of that name (names compared without regard to
  // case); null when there is none.
  OdDbObjectContextPtr getContext(const OdString& name) const;
  // Adds an annotation scale to the scale list (eDuplicateKey when one of
  // that name exists); the context then stands for the new scale object.
  OdResult addContext(OdDbObjectContext* context);
  // Erases the scale of that name; eKeyNotFound without one.
  OdResult removeContext(const OdString& name);
  // The scales in scale list order.
  OdDbObjectContextCollectionIteratorPtr newIterator() const;

 private:
  friend class OdDbObjectContextManager;
  OdDbObjectId findScale(const OdString& name) const;
  OdDbDatabase* m_db = nullptr;
};
typedef OdSmartPtr<OdDbObjectContextCollection> OdDbObjectContextCollectionPtr;

// The context collections of a drawing (OdDbDatabase::objectContextManager).
class OdDbObjectContextManager : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextManager);
  OdDbObjectContextManager() = default;

  // The collection of that name; null for a name the drawing has none of
  // (only "ACDB_ANNOTATIONSCALES" exists).
  OdDbObjectContextCollectionPtr contextCollection(const OdString& collectionName) const;

 private:
  friend class OdDbDatabase;
  OdDbDatabase* m_db = nullptr;
};
typedef OdSmartPtr<OdDbObjectContextManager> OdDbObjectContextManagerPtr;

// The flag of an object's "AcadAnnotative" extended data (its
// "AnnotativeData" group), whatever the object's class; false for a null
// object or one without that data. The annotative protocol extension
// answers from it.
bool oddbAnnotativeXDataFlag(const OdDbObject* pObject);

// Writes the object's "AcadAnnotative" extended data with the given flag
// (registering the application in the object's database, if any), whatever
// the object's class. Only the extended data: the scales an annotative
// entity carries are the protocol extension's business.
OdResult oddbSetAnnotativeXDataFlag(OdDbObject* pObject, bool annotative);

// The annotative state of objects of the classes that can be annotative
// (texts, dimensions, leaders, hatches, block references, tolerances and
// the text style, dimension style and block records).
class OdDbAnnotativeObjectPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotativeObjectPE);
  OdDbAnnotativeObjectPE() = default;

  virtual bool annotative(const OdDbObject* pObject) const;
  // On an object open for write. An entity made annotative that carries no
  // scale yet gets the current annotation scale as its default; one made
  // non-annotative loses the scales it carried.
  virtual OdResult setAnnotative(OdDbObject* pObject, bool annotative) const;
};
typedef OdSmartPtr<OdDbAnnotativeObjectPE> OdDbAnnotativeObjectPEPtr;

// Which contexts an object carries.
class OdDbObjectContextInterface : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextInterface);
  OdDbObjectContextInterface() = default;

  virtual bool supportsCollection(const OdDbObject* pObject, const OdString& collectionName) const;
  virtual bool hasContext(const OdDbObject* pObject, const OdDbObjectContext& context) const;
  // On an object open for write; adding a carried context changes nothing.
  virtual OdResult addContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
  virtual OdResult removeContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
};
typedef OdSmartPtr<OdDbObjectContextInterface> OdDbObjectContextInterfacePtr;

// The data an object keeps for one context it carries.
class OdDbObjectContextData : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextData);
  OdDbObjectContextData() = default;

  // A copy of the context the data belongs to (null when its scale is gone).
  OdDbObjectContextPtr context() const;
  bool isDefaultContextData() const { return m_default; }

 private:
  friend class OdDbObjectContextPE;
  OdDbDatabase* m_db = nullptr;
  OdDbObjectId m_scaleId;
  bool m_default = false;
};
typedef OdSmartPtr<OdDbObjectContextData> OdDbObjectContextDataPtr;

// The default context of an object: the scale it was made annotative at,
// or the one made default since.
class OdDbObjectContextPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextPE);
  OdDbObjectContextPE() = default;

  // Null when the object carries no context of the collection.
  virtual OdDbObjectContextDataPtr getDefaultContextData(const OdDbObject* pObject,
                                                        const OdString& collectionName) const;
  // Makes a carried context the default (eKeyNotFound when not carried).
  virtual OdResult setDefaultContext(OdDbObject* pObject, const OdDbObjectContext& context) const;
};
typedef OdSmartPtr<OdDbObjectContextPE> OdDbObjectContextPEPtr;

// Registers the classes above and attaches the protocol extensions to the
// classes that can be annotative (called once when the library loads).
void oddbInitAnnotationClasses();
