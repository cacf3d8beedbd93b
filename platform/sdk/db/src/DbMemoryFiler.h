// Filer over typed groups held in memory: undo images, copies and clones.
#pragma once

#include "DbDxfItem.h"
#include "DbFiler.h"

class OdDbMemoryFiler : public OdDbDxfFiler {
 public:
  // Files into (or reads from) items, which the caller keeps.
  OdDbMemoryFiler(OdDbDatabase* pDb, OdDb::FilerType type, OdDbDxfItemArray& items, OdDbIdMapping* pMap = nullptr)
      : m_pDb(pDb), m_type(type), m_items(items), m_pMap(pMap) {}
  void addRef() override {}
  void release() override {}

  OdDb::FilerType filerType() const override { return m_type; }
  OdDbDatabase* database() const override { return m_pDb; }
  OdDbIdMapping* idMapping() const override { return m_pMap; }
  bool includesDefaultValues() const override { return true; }

  void seek(OdInt64 offset, OdDb::FilerSeekType type) override;
  OdUInt64 tell() const override { return m_pos; }
  bool atEOF() override;
  bool atEndOfObject() override { return m_pos >= m_items.size(); }
  bool atExtendedData() override;
  bool atSubclassData(const OdString& name) override;
  int nextItem() override;
  void pushBackItem() override { if (m_pos > 0) --m_pos; }
  void writeXDataStart() override { m_items.push_back(OdDbDxfItem::integer(-3, 0)); }
  resbuf* readResBuf() override;

  void rdString(OdString& value) override;
  bool rdBool() override { return cur().i != 0; }
  OdInt8 rdInt8() override { return OdInt8(cur().i); }
  OdUInt8 rdUInt8() override { return OdUInt8(cur().i); }
  OdInt16 rdInt16() override { return OdInt16(cur().i); }
  OdUInt16 rdUInt16() override { return OdUInt16(cur().i); }
  OdInt32 rdInt32() override { return OdInt32(cur().i); }
  OdUInt32 rdUInt32() override { return OdUInt32(cur().i); }
  OdInt64 rdInt64() override { return cur().i; }
  OdUInt64 rdUInt64() override { return OdUInt64(cur().i); }
  OdDbHandle rdHandle() override;
  OdDbObjectId rdObjectId() override;
  double rdAngle() override { return cur().d[0]; }
  double rdDouble() override { return cur().d[0]; }
  void rdPoint2d(OdGePoint2d& value) override;
  void rdVector2d(OdGeVector2d& value) override;
  void rdPoint3d(OdGePoint3d& value) override;
  void rdVector3d(OdGeVector3d& value) override;
  void rdScale3d(OdGeScale3d& value) override;
  void rdBinaryChunk(OdBinaryData& value) override;

  OdResult writeObjectId(int c, const OdDbObjectId& v) override { m_items.push_back(OdDbDxfItem::objectId(c, v)); return eOk; }
  OdResult writeInt8(int c, OdInt8 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeString(int c, const OdString& v) override { m_items.push_back(OdDbDxfItem::str(c, v)); return eOk; }
  OdResult writeBChunk(int c, const OdUInt8* p, OdUInt32 n) override;
  OdResult writeHandle(int c, const OdDbHandle& v) override { m_items.push_back(OdDbDxfItem::handle(c, v)); return eOk; }
  OdResult writeInt64(int c, OdInt64 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeInt32(int c, OdInt32 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeInt16(int c, OdInt16 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeUInt64(int c, OdUInt64 v) override { m_items.push_back(OdDbDxfItem::integer(c, OdInt64(v))); return eOk; }
  OdResult writeUInt32(int c, OdUInt32 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeUInt16(int c, OdUInt16 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeUInt8(int c, OdUInt8 v) override { m_items.push_back(OdDbDxfItem::integer(c, v)); return eOk; }
  OdResult writeBoolean(int c, int v) override { m_items.push_back(OdDbDxfItem::boolean(c, v != 0)); return eOk; }
  OdResult writeBool(int c, bool v) override { m_items.push_back(OdDbDxfItem::boolean(c, v)); return eOk; }
  OdResult writeDouble(int c, double v, int) override { m_items.push_back(OdDbDxfItem::real(c, v)); return eOk; }
  OdResult writePoint2d(int c, const OdGePoint2d& v, int) override;
  OdResult writePoint3d(int c, const OdGePoint3d& v, int) override;
  OdResult writeVector2d(int c, const OdGeVector2d& v, int) override;
  OdResult writeVector3d(int c, const OdGeVector3d& v, int) override;
  OdResult writeScale3d(int c, const OdGeScale3d& v, int) override;

 private:
  const OdDbDxfItem& cur() const {
    static const OdDbDxfItem empty;
    return (m_cur < m_items.size()) ? m_items[m_cur] : empty;
  }
  OdDbDatabase* m_pDb;
  OdDb::FilerType m_type;
  OdDbDxfItemArray& m_items;
  OdDbIdMapping* m_pMap;
  size_t m_pos = 0;
  size_t m_cur = size_t(-1);
};

// Files an object's fields and extended data into items.
void oddbFileOut(const OdDbObject* pObj, OdDbDxfItemArray& items, OdDb::FilerType type = OdDb::kCopyFiler);
// Reads fields and extended data into an object from items.
OdResult oddbFileIn(OdDbObject* pObj, const OdDbDxfItemArray& items, OdDb::FilerType type = OdDb::kCopyFiler,
                    OdDbIdMapping* pMap = nullptr);
