// A DXF filer over a linked list of resbuf groups: objects write their DXF
// data into a new list (entity get) or read it from a caller's list
// (entity modify, entity make, block completion) with their own filing
// code.
//
// For reading, the first group of the list is the position before the
// first item: every read first moves to the group after the current one,
// so that group itself is never read.
#pragma once

#include "DbFiler.h"
#include "hxdbExport.h"

class HXDB_API CDbDxfFiler : public OdDbDxfFiler {
 public:
  CDbDxfFiler();
  ~CDbDxfFiler() override;
  void addRef() override { ++m_nRefs; }
  void release() override;

  // ---- set-up
  // Reads a caller's list: head and position on its first group; the
  // filer does not own it.
  void setList(resbuf* head);
  // Gives the list away (the filer forgets it).
  resbuf* detachList();
  resbuf* head() const { return m_pHead; }
  resbuf* current() const { return m_pCurrent; }
  void setDatabase(OdDbDatabase* db) { m_pDb = db; }
  void setVersion(OdDb::DwgVersion version) { m_version = version; }
  void setOwnsList(bool owns) { m_bOwnsList = owns; }
  void setApplicationFilter(const OdString& filter, bool allApps) {
    m_appFilter = filter;
    m_bAllApps = allApps;
  }
  const OdString& applicationFilter() const { return m_appFilter; }
  bool allApplications() const { return m_bAllApps; }

  // ---- queries and positioning
  OdDb::FilerType filerType() const override { return OdDb::kBagFiler; }
  OdDbDatabase* database() const override { return m_pDb; }
  OdDb::DwgVersion dwgVersion(OdDb::MaintReleaseVer* pMaintReleaseVer = nullptr) const override;
  void seek(OdInt64 offset, OdDb::FilerSeekType seekType) override;
  OdUInt64 tell() const override { return 0; }
  int precision() const override { return kDfltPrec; }
  void writeXDataStart() override;
  bool includesDefaultValues() const override { return false; }
  bool atEOF() override;
  bool atEndOfObject() override;
  bool atExtendedData() override;
  bool atSubclassData(const OdString& subClassName) override;
  int nextItem() override;
  resbuf* nextRb() override;
  void pushBackItem() override;

  // ---- typed reads of the current group
  void rdString(OdString& value) override;
  bool rdBool() override;
  OdInt8 rdInt8() override;
  OdUInt8 rdUInt8() override;
  OdInt16 rdInt16() override;
  OdUInt16 rdUInt16() override;
  OdInt32 rdInt32() override;
  OdUInt32 rdUInt32() override;
  OdInt64 rdInt64() override;
  OdUInt64 rdUInt64() override;
  OdDbHandle rdHandle() override;
  OdDbObjectId rdObjectId() override;
  double rdAngle() override;
  double rdDouble() override;
  void rdPoint2d(OdGePoint2d& value) override;
  void rdVector2d(OdGeVector2d& value) override;
  void rdPoint3d(OdGePoint3d& value) override;
  void rdVector3d(OdGeVector3d& value) override;
  void rdScale3d(OdGeScale3d& value) override;
  void rdBinaryChunk(OdBinaryData& value) override;

  // ---- writes
  void wrName(int groupCode, const OdString& value) override { writeString(groupCode, value); }
  void wrAngle(int groupCode, double value, int precision = kDfltPrec) override;
  OdResult writeObjectId(int groupCode, const OdDbObjectId& value) override;
  OdResult writeInt8(int groupCode, OdInt8 value) override;
  OdResult writeString(int groupCode, const OdChar* value) override;
  OdResult writeString(int groupCode, const OdString& value) override;
  OdResult writeBChunk(int groupCode, const OdUInt8* pBuff, OdUInt32 nSize) override;
  OdResult writeHandle(int groupCode, const OdDbHandle& value) override;
  OdResult writeInt64(int groupCode, OdInt64 value) override;
  OdResult writeInt32(int groupCode, OdInt32 value) override;
  OdResult writeInt16(int groupCode, OdInt16 value) override;
  OdResult writeUInt64(int groupCode, OdUInt64 value) override;
  OdResult writeUInt32(int groupCode, OdUInt32 value) override;
  OdResult writeUInt16(int groupCode, OdUInt16 value) override;
  OdResult writeUInt8(int groupCode, OdUInt8 value) override;
  OdResult writeBoolean(int groupCode, int value) override;
  OdResult writeBool(int groupCode, bool value) override;
  OdResult writeDouble(int groupCode, double value, int precision = kDfltPrec) override;
  OdResult writePoint2d(int groupCode, const OdGePoint2d& value, int precision = kDfltPrec) override;
  OdResult writePoint3d(int groupCode, const OdGePoint3d& value, int precision = kDfltPrec) override;
  OdResult writeVector2d(int groupCode, const OdGeVector2d& value, int precision = kDfltPrec) override;
  OdResult writeVector3d(int groupCode, const OdGeVector3d& value, int precision = kDfltPrec) override;
  OdResult writeScale3d(int groupCode, const OdGeScale3d& value, int precision = kDfltPrec) override;

  // Appends a copy of the group after the current position.
  virtual void wrResBufCopy(const resbuf* rb);
  // Appends a group holding an entity name.
  virtual void wrAdsName(int groupCode, const ads_name name);

 private:
  resbuf* newGroup(int groupCode);
  resbuf* nextOf(resbuf* rb) const { return rb ? rb->rbnext : nullptr; }
  int codeOf(const resbuf* rb) const;

  long m_nRefs = 1;
  resbuf* m_pHead = nullptr;
  resbuf* m_pCurrent = nullptr;
  OdDbDatabase* m_pDb = nullptr;
  OdString m_appFilter;
  bool m_bAllApps = false;
  bool m_bOwnsList = true;
  OdDb::DwgVersion m_version = OdDb::kDHL_CURRENT;
};
