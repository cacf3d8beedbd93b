// Filers: the one interface through which every object files its data as
// DXF groups. The same filing serves DXF files, resbuf lists, undo records
// and copies; each kind of filer is a subclass.
#pragma once

#include "DbObjectId.h"
#include "RxObject.h"

class OdGePoint2d;
class OdGePoint3d;
class OdGeVector2d;
class OdGeVector3d;
class OdGeScale3d;
class OdDbAuditInfo;
class OdDbIdMapping;
struct resbuf;

class OdDbFiler : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbFiler);

  virtual OdResult filerStatus() const { return m_status; }
  virtual void resetFilerStatus() { m_status = eOk; }
  void setFilerStatus(OdResult res) { if (m_status == eOk) m_status = res; }
  virtual OdDb::FilerType filerType() const = 0;
  virtual OdDbDatabase* database() const = 0;
  virtual OdDb::DwgVersion dwgVersion(OdDb::MaintReleaseVer* pMaintReleaseVer = nullptr) const;
  virtual OdDbAuditInfo* getAuditInfo() const { return nullptr; }
  // The id map of a copy between objects or databases, when this filer
  // copies.
  virtual OdDbIdMapping* idMapping() const { return nullptr; }

 protected:
  OdResult m_status = eOk;
};

class OdDbDxfFiler : public OdDbFiler {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfFiler);

  // Default precision of reals.
  enum { kDfltPrec = -1, kMaxPrec = 16 };

  // ---- positioning and structure
  virtual void seek(OdInt64 offset, OdDb::FilerSeekType seekType);
  virtual OdUInt64 tell() const;
  virtual int precision() const { return kDfltPrec; }
  virtual void setPrecision(int /*prec*/) {}
  // Writers: whether values equal to their defaults are written too.
  virtual bool includesDefaultValues() const { return false; }
  // Readers: true before the next subclass marker, extended data or the
  // next object.
  virtual bool atEOF();
  // True when the next group starts another object.
  virtual bool atEndOfObject();
  // True at the extended data of the object (a -3 group is consumed).
  virtual bool atExtendedData();
  // True when the next group is the subclass marker subClassName (then
  // consumed). Release-12 data has no markers: always true.
  virtual bool atSubclassData(const OdString& subClassName);
  // Moves to the next group and gives its code; -9999 at the end.
  virtual int nextItem();
  // Moves to the next group and gives it as a resbuf owned by the filer
  // (valid until the next call); null at the end.
  virtual resbuf* nextRb();
  // Steps back one group, so the next nextItem gives the current one again.
  virtual void pushBackItem();
  virtual void writeXDataStart();
  // Writes the source filer's current group to this filer.
  virtual void copyItem(OdDbDxfFiler* pSource);
  // Reads the current group into a resbuf the caller frees with odutRelRb.
  virtual resbuf* readResBuf();
  virtual OdResult writeResBuf(const resbuf& rb);
  virtual bool rewindFiler() { seek(0, OdDb::kSeekFromStart); return true; }

  // ---- typed reads of the current group
  virtual void rdString(OdString& value);
  OdString rdString() { OdString s; rdString(s); return s; }
  virtual bool rdBool();
  virtual OdInt8 rdInt8();
  virtual OdUInt8 rdUInt8();
  virtual OdInt16 rdInt16();
  virtual OdUInt16 rdUInt16();
  virtual OdInt32 rdInt32();
  virtual OdUInt32 rdUInt32();
  virtual OdInt64 rdInt64();
  virtual OdUInt64 rdUInt64();
  virtual OdDbHandle rdHandle();
  virtual OdDbObjectId rdObjectId();
  // Angles are radians in memory; a DXF file stores some of them in
  // degrees, and its filer converts.
  virtual double rdAngle();
  virtual double rdDouble();
  virtual void rdPoint2d(OdGePoint2d& value);
  virtual void rdVector2d(OdGeVector2d& value);
  virtual void rdPoint3d(OdGePoint3d& value);
  virtual void rdVector3d(OdGeVector3d& value);
  virtual void rdScale3d(OdGeScale3d& value);
  virtual void rdBinaryChunk(OdBinaryData& value);

  // ---- typed writes; each routes to the write* slot below by default
  virtual void wrName(int groupCode, const OdString& value);
  virtual void wrString(int groupCode, const OdString& value);
  virtual void wrBool(int groupCode, bool value);
  virtual void wrInt8(int groupCode, OdInt8 value);
  virtual void wrUInt8(int groupCode, OdUInt8 value);
  virtual void wrInt16(int groupCode, OdInt16 value);
  virtual void wrUInt16(int groupCode, OdUInt16 value);
  virtual void wrInt32(int groupCode, OdInt32 value);
  virtual void wrUInt32(int groupCode, OdUInt32 value);
  virtual void wrInt64(int groupCode, OdInt64 value);
  virtual void wrUInt64(int groupCode, OdUInt64 value);
  virtual void wrHandle(int groupCode, OdDbHandle value);
  virtual void wrObjectId(int groupCode, OdDbObjectId value);
  virtual void wrAngle(int groupCode, double value, int precision = kDfltPrec);
  virtual void wrDouble(int groupCode, double value, int precision = kDfltPrec);
  virtual void wrPoint2d(int groupCode, const OdGePoint2d& value, int precision = kDfltPrec);
  virtual void wrVector2d(int groupCode, const OdGeVector2d& value, int precision = kDfltPrec);
  virtual void wrPoint3d(int groupCode, const OdGePoint3d& value, int precision = kDfltPrec);
  virtual void wrVector3d(int groupCode, const OdGeVector3d& value, int precision = kDfltPrec);
  virtual void wrScale3d(int groupCode, const OdGeScale3d& value, int precision = kDfltPrec);
  virtual void wrBinaryChunk(int groupCode, const OdBinaryData& value);
  virtual void wrBinaryChunk(int groupCode, const OdUInt8* pBuff, OdUInt32 nSize);

  // Optional writes: skipped when the value equals the default, unless the
  // filer includes default values.
  void wrStringOpt(int groupCode, const OdString& value) { if (includesDefaultValues() || !value.isEmpty()) wrString(groupCode, value); }
  void wrBoolOpt(int groupCode, bool value, bool dflt) { if (includesDefaultValues() || value != dflt) wrBool(groupCode, value); }
  void wrInt16Opt(int groupCode, OdInt16 value, OdInt16 dflt) { if (includesDefaultValues() || value != dflt) wrInt16(groupCode, value); }
  void wrInt32Opt(int groupCode, OdInt32 value, OdInt32 dflt) { if (includesDefaultValues() || value != dflt) wrInt32(groupCode, value); }
  void wrDoubleOpt(int groupCode, double value, double dflt, int prec = kDfltPrec) { if (includesDefaultValues() || value != dflt) wrDouble(groupCode, value, prec); }
  void wrAngleOpt(int groupCode, double value, double dflt = 0.0, int prec = kDfltPrec) { if (includesDefaultValues() || value != dflt) wrAngle(groupCode, value, prec); }
  void wrObjectIdOpt(int groupCode, OdDbObjectId value) { if (!value.isNull()) wrObjectId(groupCode, value); }
  // Writes an extrusion direction unless it is the Z axis.
  void wrVector3dOpt(int groupCode, const OdGeVector3d& value, const OdGeVector3d& dflt, int prec = kDfltPrec);
  void wrSubclassMarker(const OdString& name) { wrString(100, name); }
  void wrEmbeddedObjectStart() { wrString(101, OdString(L"Embedded Object")); }

  // ---- the value slots of the write interface
  virtual OdResult writeObjectId(int groupCode, const OdDbObjectId& value);
  virtual OdResult writeInt8(int groupCode, OdInt8 value);
  virtual OdResult writeString(int groupCode, const OdChar* value);
  virtual OdResult writeString(int groupCode, const OdString& value);
  virtual OdResult writeBChunk(int groupCode, const OdBinaryData& value);
  virtual OdResult writeBChunk(int groupCode, const OdUInt8* pBuff, OdUInt32 nSize);
  virtual OdResult writeHandle(int groupCode, const OdDbHandle& value);
  virtual OdResult writeInt64(int groupCode, OdInt64 value);
  virtual OdResult writeInt32(int groupCode, OdInt32 value);
  virtual OdResult writeInt16(int groupCode, OdInt16 value);
  virtual OdResult writeUInt64(int groupCode, OdUInt64 value);
  virtual OdResult writeUInt32(int groupCode, OdUInt32 value);
  virtual OdResult writeUInt16(int groupCode, OdUInt16 value);
  virtual OdResult writeUInt8(int groupCode, OdUInt8 value);
  virtual OdResult writeBoolean(int groupCode, int value);
  virtual OdResult writeBool(int groupCode, bool value);
  virtual OdResult writeDouble(int groupCode, double value, int precision = kDfltPrec);
  virtual OdResult writePoint2d(int groupCode, const OdGePoint2d& value, int precision = kDfltPrec);
  virtual OdResult writePoint3d(int groupCode, const OdGePoint3d& value, int precision = kDfltPrec);
  virtual OdResult writeVector2d(int groupCode, const OdGeVector2d& value, int precision = kDfltPrec);
  virtual OdResult writeVector3d(int groupCode, const OdGeVector3d& value, int precision = kDfltPrec);
  virtual OdResult writeScale3d(int groupCode, const OdGeScale3d& value, int precision = kDfltPrec);

 protected:
  OdDbDxfFiler();
  ~OdDbDxfFiler() override;

 private:
  resbuf* m_pLastRb = nullptr;
};
typedef OdSmartPtr<OdDbDxfFiler> OdDbDxfFilerPtr;

// Type of the value carried by a DXF group code.
OdDb::DwgDataType oddbGroupCodeToType(int groupCode);
