#include "DbFiler.h"

#include <cstdlib>
#include <cstring>

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeScale3d.h"
#include "resbuf.h"

ODDB_NO_CONS_DEFINE(OdDbFiler, OdRxObject)
ODDB_NO_CONS_DEFINE(OdDbDxfFiler, OdDbFiler)

OdDb::DwgVersion OdDbFiler::dwgVersion(OdDb::MaintReleaseVer* pMaintReleaseVer) const {
  if (pMaintReleaseVer) *pMaintReleaseVer = OdDb::kMReleaseCurrent;
  return OdDb::kDHL_CURRENT;
}

OdDbDxfFiler::OdDbDxfFiler() = default;
OdDbDxfFiler::~OdDbDxfFiler() { odutRelRb(m_pLastRb); }

void OdDbDxfFiler::seek(OdInt64, OdDb::FilerSeekType) {}
OdUInt64 OdDbDxfFiler::tell() const { return 0; }
bool OdDbDxfFiler::atEOF() { return true; }
bool OdDbDxfFiler::atEndOfObject() { return true; }
bool OdDbDxfFiler::atExtendedData() { return false; }
bool OdDbDxfFiler::atSubclassData(const OdString&) { return false; }
int OdDbDxfFiler::nextItem() { return -9999; }
void OdDbDxfFiler::pushBackItem() {}
void OdDbDxfFiler::writeXDataStart() { writeInt16(-3, 0); }

resbuf* OdDbDxfFiler::readResBuf() {
  return nullptr;
}

resbuf* OdDbDxfFiler::nextRb() {
  odutRelRb(m_pLastRb);
  m_pLastRb = nullptr;
  int code = nextItem();
  if (code == -9999) return nullptr;
  m_pLastRb = readResBuf();
  if (!m_pLastRb) {
    // Build the value from the typed reads of the code's kind.
    resbuf* rb = odutNewRb(code);
    if (!rb) return nullptr;
    switch (odutRbValueKind(code)) {
      case kRbReal: rb->resval.rreal = rdDouble(); break;
      case kRbPoint: {
        OdGePoint3d p;
        rdPoint3d(p);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = p.z;
        break;
      }
      case kRbInt16: case kRbBool: rb->resval.rint = rdInt16(); break;
      case kRbInt32: rb->resval.rlong = rdInt32(); break;
      case kRbInt64: rb->resval.mnInt64 = rdInt64(); break;
      case kRbString: { OdString s; rdString(s); rb->resval.rstring = odutNewString(s.c_str()); break; }
      case kRbHandle: { OdString s = rdHandle().ascii(); rb->resval.rstring = odutNewString(s.c_str()); break; }
      case kRbName: { ads_name n = {0, 0}; oddbGetAdsName(n, rdObjectId()); rb->resval.rlname[0] = n[0]; rb->resval.rlname[1] = n[1]; break; }
      case kRbBinary: {
        OdBinaryData data;
        rdBinaryChunk(data);
        rb->resval.rbinary.clen = OdInt16(data.size() > 32767 ? 32767 : data.size());
        rb->resval.rbinary.buf = static_cast<char*>(odutNewBuffer(rb->resval.rbinary.clen));
        if (rb->resval.rbinary.buf && rb->resval.rbinary.clen)
          std::memcpy(rb->resval.rbinary.buf, data.asArrayPtr(), size_t(rb->resval.rbinary.clen));
        break;
      }
      default: break;
    }
    m_pLastRb = rb;
  }
  return m_pLastRb;
}

OdResult OdDbDxfFiler::writeResBuf(const resbuf& rb) {
  int code = rb.restype;
  switch (odutRbValueKind(code)) {
    case kRbReal: return writeDouble(code, rb.resval.rreal);
    case kRbPoint: {
      OdGePoint3d p(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
      return writePoint3d(code, p);
    }
    case kRbInt16: return writeInt16(code, rb.resval.rint);
    case kRbBool: return writeBool(code, rb.resval.rint != 0);
    case kRbInt32: return writeInt32(code, rb.resval.rlong);
    case kRbInt64: return writeInt64(code, rb.resval.mnInt64);
    case kRbString: return writeString(code, OdString(rb.resval.rstring ? rb.resval.rstring : L""));
    case kRbHandle: {
      OdDbHandle h;
      if (rb.resval.rstring) OdDbHandle::parse(rb.resval.rstring, h);
      return writeHandle(code, h);
    }
    case kRbName: {
      OdDbObjectId id;
      oddbGetObjectId(id, rb.resval.rlname);
      return writeObjectId(code, id);
    }
    case kRbBinary:
      return writeBChunk(code, reinterpret_cast<const OdUInt8*>(rb.resval.rbinary.buf),
                         rb.resval.rbinary.clen > 0 ? OdUInt32(rb.resval.rbinary.clen) : 0);
    default: return writeInt16(code, 0);
  }
}

void OdDbDxfFiler::copyItem(OdDbDxfFiler* pSource) {
  if (!pSource) return;
  resbuf* rb = pSource->readResBuf();
  if (rb) {
    writeResBuf(*rb);
    odutRelRb(rb);
  }
}

// ---- typed reads: nothing to read by default
void OdDbDxfFiler::rdString(OdString& value) { value.empty(); }
bool OdDbDxfFiler::rdBool() { return false; }
OdInt8 OdDbDxfFiler::rdInt8() { return 0; }
OdUInt8 OdDbDxfFiler::rdUInt8() { return 0; }
OdInt16 OdDbDxfFiler::rdInt16() { return 0; }
OdUInt16 OdDbDxfFiler::rdUInt16() { return 0; }
OdInt32 OdDbDxfFiler::rdInt32() { return 0; }
OdUInt32 OdDbDxfFiler::rdUInt32() { return 0; }
OdInt64 OdDbDxfFiler::rdInt64() { return 0; }
OdUInt64 OdDbDxfFiler::rdUInt64() { return 0; }
OdDbHandle OdDbDxfFiler::rdHandle() { return OdDbHandle(); }
OdDbObjectId OdDbDxfFiler::rdObjectId() { return OdDbObjectId(); }
double OdDbDxfFiler::rdAngle() { return rdDouble(); }
double OdDbDxfFiler::rdDouble() { return 0.0; }
void OdDbDxfFiler::rdPoint2d(OdGePoint2d& value) { value.set(0, 0); }
void OdDbDxfFiler::rdVector2d(OdGeVector2d& value) { value.set(0, 0); }
void OdDbDxfFiler::rdPoint3d(OdGePoint3d& value) { value.set(0, 0, 0); }
void OdDbDxfFiler::rdVector3d(OdGeVector3d& value) { value.set(0, 0, 0); }
void OdDbDxfFiler::rdScale3d(OdGeScale3d& value) { value.set(1, 1, 1); }
void OdDbDxfFiler::rdBinaryChunk(OdBinaryData& value) { value.clear(); }

// ---- typed writes routed to the write slots
void OdDbDxfFiler::wrName(int c, const OdString& v) { writeString(c, v); }
void OdDbDxfFiler::wrString(int c, const OdString& v) { writeString(c, v); }
void OdDbDxfFiler::wrBool(int c, bool v) { writeBool(c, v); }
void OdDbDxfFiler::wrInt8(int c, OdInt8 v) { writeInt8(c, v); }
void OdDbDxfFiler::wrUInt8(int c, OdUInt8 v) { writeUInt8(c, v); }
void OdDbDxfFiler::wrInt16(int c, OdInt16 v) { writeInt16(c, v); }
void OdDbDxfFiler::wrUInt16(int c, OdUInt16 v) { writeUInt16(c, v); }
void OdDbDxfFiler::wrInt32(int c, OdInt32 v) { writeInt32(c, v); }
void OdDbDxfFiler::wrUInt32(int c, OdUInt32 v) { writeUInt32(c, v); }
void OdDbDxfFiler::wrInt64(int c, OdInt64 v) { writeInt64(c, v); }
void OdDbDxfFiler::wrUInt64(int c, OdUInt64 v) { writeUInt64(c, v); }
void OdDbDxfFiler::wrHandle(int c, OdDbHandle v) { writeHandle(c, v); }
void OdDbDxfFiler::wrObjectId(int c, OdDbObjectId v) { writeObjectId(c, v); }
void OdDbDxfFiler::wrAngle(int c, double v, int prec) { writeDouble(c, v, prec); }
void OdDbDxfFiler::wrDouble(int c, double v, int prec) { writeDouble(c, v, prec); }
void OdDbDxfFiler::wrPoint2d(int c, const OdGePoint2d& v, int prec) { writePoint2d(c, v, prec); }
void OdDbDxfFiler::wrVector2d(int c, const OdGeVector2d& v, int prec) { writeVector2d(c, v, prec); }
void OdDbDxfFiler::wrPoint3d(int c, const OdGePoint3d& v, int prec) { writePoint3d(c, v, prec); }
void OdDbDxfFiler::wrVector3d(int c, const OdGeVector3d& v, int prec) { writeVector3d(c, v, prec); }
void OdDbDxfFiler::wrScale3d(int c, const OdGeScale3d& v, int prec) { writeScale3d(c, v, prec); }
void OdDbDxfFiler::wrBinaryChunk(int c, const OdBinaryData& v) { writeBChunk(c, v); }
void OdDbDxfFiler::wrBinaryChunk(int c, const OdUInt8* p, OdUInt32 n) { writeBChunk(c, p, n); }

void OdDbDxfFiler::wrVector3dOpt(int c, const OdGeVector3d& v, const OdGeVector3d& dflt, int prec) {
  if (includesDefaultValues() || !v.isEqualTo(dflt)) wrVector3d(c, v, prec);
}

// ---- write slots: do nothing by default
OdResult OdDbDxfFiler::writeObjectId(int, const OdDbObjectId&) { return eOk; }
OdResult OdDbDxfFiler::writeInt8(int, OdInt8) { return eOk; }
OdResult OdDbDxfFiler::writeString(int c, const OdChar* v) { return writeString(c, OdString(v)); }
OdResult OdDbDxfFiler::writeString(int, const OdString&) { return eOk; }
OdResult OdDbDxfFiler::writeBChunk(int c, const OdBinaryData& v) { return writeBChunk(c, v.asArrayPtr(), v.size()); }
OdResult OdDbDxfFiler::writeBChunk(int, const OdUInt8*, OdUInt32) { return eOk; }
OdResult OdDbDxfFiler::writeHandle(int, const OdDbHandle&) { return eOk; }
OdResult OdDbDxfFiler::writeInt64(int, OdInt64) { return eOk; }
OdResult OdDbDxfFiler::writeInt32(int, OdInt32) { return eOk; }
OdResult OdDbDxfFiler::writeInt16(int, OdInt16) { return eOk; }
OdResult OdDbDxfFiler::writeUInt64(int, OdUInt64) { return eOk; }
OdResult OdDbDxfFiler::writeUInt32(int, OdUInt32) { return eOk; }
OdResult OdDbDxfFiler::writeUInt16(int, OdUInt16) { return eOk; }
OdResult OdDbDxfFiler::writeUInt8(int, OdUInt8) { return eOk; }
OdResult OdDbDxfFiler::writeBoolean(int, int) { return eOk; }
OdResult OdDbDxfFiler::writeBool(int, bool) { return eOk; }
OdResult OdDbDxfFiler::writeDouble(int, double, int) { return eOk; }
OdResult OdDbDxfFiler::writePoint2d(int, const OdGePoint2d&, int) { return eOk; }
OdResult OdDbDxfFiler::writePoint3d(int, const OdGePoint3d&, int) { return eOk; }
OdResult OdDbDxfFiler::writeVector2d(int, const OdGeVector2d&, int) { return eOk; }
OdResult OdDbDxfFiler::writeVector3d(int, const OdGeVector3d&, int) { return eOk; }
OdResult OdDbDxfFiler::writeScale3d(int, const OdGeScale3d&, int) { return eOk; }

OdDb::DwgDataType oddbGroupCodeToType(int c) {
  if (c < 0) {
    if (c == -1 || c == -2 || c == -5) return OdDb::kDwgSoftPointerId;
    if (c == -4) return OdDb::kDwgText;
    return OdDb::kDwgNull;
  }
  if (c <= 9) return (c == 5) ? OdDb::kDwgHandle : OdDb::kDwgText;
  if (c <= 19) return OdDb::kDwg3Real;
  if (c <= 59) return OdDb::kDwgReal;
  if (c <= 79) return OdDb::kDwgInt16;
  if (c <= 89) return OdDb::kDwgNotRecognized;
  if (c <= 99) return OdDb::kDwgInt32;
  if (c == 100 || c == 101 || c == 102) return OdDb::kDwgText;
  if (c == 105) return OdDb::kDwgHandle;
  if (c >= 110 && c <= 119) return OdDb::kDwg3Real;
  if (c >= 120 && c <= 149) return OdDb::kDwgReal;
  if (c >= 160 && c <= 169) return OdDb::kDwgInt64;
  if (c >= 170 && c <= 179) return OdDb::kDwgInt16;
  if (c >= 210 && c <= 219) return OdDb::kDwg3Real;
  if (c >= 220 && c <= 239) return OdDb::kDwgReal;
  if (c >= 270 && c <= 279) return OdDb::kDwgInt16;
  if (c >= 280 && c <= 289) return OdDb::kDwgInt8;
  if (c >= 290 && c <= 299) return OdDb::kDwgInt8;
  if (c >= 300 && c <= 309) return OdDb::kDwgText;
  if (c >= 310 && c <= 319) return OdDb::kDwgBChunk;
  if (c >= 320 && c <= 329) return OdDb::kDwgHandle;
  if (c >= 330 && c <= 339) return OdDb::kDwgSoftPointerId;
  if (c >= 340 && c <= 349) return OdDb::kDwgHardPointerId;
  if (c >= 350 && c <= 359) return OdDb::kDwgSoftOwnershipId;
  if (c >= 360 && c <= 369) return OdDb::kDwgHardOwnershipId;
  if (c >= 370 && c <= 389) return OdDb::kDwgInt16;
  if (c >= 390 && c <= 399) return OdDb::kDwgHardPointerId;
  if (c >= 400 && c <= 409) return OdDb::kDwgInt16;
  if (c >= 410 && c <= 419) return OdDb::kDwgText;
  if (c >= 420 && c <= 429) return OdDb::kDwgInt32;
  if (c >= 430 && c <= 439) return OdDb::kDwgText;
  if (c >= 440 && c <= 449) return OdDb::kDwgInt32;
  if (c >= 450 && c <= 459) return OdDb::kDwgInt32;
  if (c >= 460 && c <= 469) return OdDb::kDwgReal;
  if (c >= 470 && c <= 479) return OdDb::kDwgText;
  if (c >= 480 && c <= 481) return OdDb::kDwgHardPointerId;
  if (c == 999) return OdDb::kDwgText;
  if (c >= 1000 && c <= 1009) return c == 1004 ? OdDb::kDwgBChunk : (c == 1005 ? OdDb::kDwgHandle : OdDb::kDwgText);
  if (c >= 1010 && c <= 1019) return OdDb::kDwg3Real;
  if (c >= 1020 && c <= 1059) return OdDb::kDwgReal;
  if (c >= 1060 && c <= 1070) return OdDb::kDwgInt16;
  if (c == 1071) return OdDb::kDwgInt32;
  return OdDb::kDwgNotRecognized;
}

bool oddbIsFileFiler(OdDbDxfFiler* f) {
  return f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
}
