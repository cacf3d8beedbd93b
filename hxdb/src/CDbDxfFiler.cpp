#include "CDbDxfFiler.h"

#include <cmath>
#include <cstring>
#include <cwchar>

#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeScale3d.h"
#include "GeVector2d.h"
#include "GeVector3d.h"
#include "resbuf.h"

namespace {

// Every group stores its value in the form its code calls for, whatever
// read or write the object's filing code uses: a list freed with odutRelRb
// releases exactly what its codes say it owns.

OdInt64 saturate(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.2e18) return OdInt64(9200000000000000000LL);
  if (v <= -9.2e18) return OdInt64(-9200000000000000000LL);
  return OdInt64(v);
}

void setText(resbuf* rb, const OdString& text) {
  switch (odutRbValueKind(rb->restype)) {
    case kRbString:
    case kRbHandle: rb->resval.rstring = odutNewString(text.c_str()); break;
    case kRbReal: rb->resval.rreal = std::wcstod(text.c_str(), nullptr); break;
    case kRbPoint: rb->resval.rpoint[0] = std::wcstod(text.c_str(), nullptr); break;
    case kRbInt16:
    case kRbBool: rb->resval.rint = OdInt16(std::wcstol(text.c_str(), nullptr, 10)); break;
    case kRbInt32: rb->resval.rlong = OdInt32(std::wcstol(text.c_str(), nullptr, 10)); break;
    case kRbInt64: rb->resval.mnInt64 = std::wcstoll(text.c_str(), nullptr, 10); break;
    default: break;
  }
}

void setInt(resbuf* rb, OdInt64 v) {
  switch (odutRbValueKind(rb->restype)) {
    case kRbInt16:
    case kRbBool: rb->resval.rint = OdInt16(v); break;
    case kRbInt32: rb->resval.rlong = OdInt32(v); break;
    case kRbInt64: rb->resval.mnInt64 = v; break;
    case kRbReal: rb->resval.rreal = double(v); break;
    case kRbPoint: rb->resval.rpoint[0] = double(v); break;
    case kRbString: setText(rb, OdString(std::to_wstring(v).c_str())); break;
    case kRbHandle: setText(rb, OdDbHandle(OdUInt64(v)).ascii()); break;
    default: break;
  }
}

void setReal(resbuf* rb, double v) {
  switch (odutRbValueKind(rb->restype)) {
    case kRbReal: rb->resval.rreal = v; break;
    case kRbPoint: rb->resval.rpoint[0] = v; break;
    case kRbString: setText(rb, OdString(std::to_wstring(v).c_str())); break;
    case kRbInt16: case kRbBool: case kRbInt32: case kRbInt64: setInt(rb, saturate(v)); break;
    default: break;
  }
}

void setPoint(resbuf* rb, double x, double y, double z) {
  if (odutRbValueKind(rb->restype) == kRbPoint) {
    rb->resval.rpoint[0] = x;
    rb->resval.rpoint[1] = y;
    rb->resval.rpoint[2] = z;
  } else {
    setReal(rb, x);
  }
}

double realOf(const resbuf* rb) {
  if (!rb) return 0.0;
  switch (odutRbValueKind(rb->restype)) {
    case kRbReal: return rb->resval.rreal;
    case kRbPoint: return rb->resval.rpoint[0];
    case kRbInt16: case kRbBool: return rb->resval.rint;
    case kRbInt32: return rb->resval.rlong;
    case kRbInt64: return double(rb->resval.mnInt64);
    case kRbString: return rb->resval.rstring ? std::wcstod(rb->resval.rstring, nullptr) : 0.0;
    default: return 0.0;
  }
}

OdInt64 intOf(const resbuf* rb) {
  if (!rb) return 0;
  switch (odutRbValueKind(rb->restype)) {
    case kRbInt16: case kRbBool: return rb->resval.rint;
    case kRbInt32: return rb->resval.rlong;
    case kRbInt64: return rb->resval.mnInt64;
    case kRbReal: return saturate(rb->resval.rreal);
    case kRbPoint: return saturate(rb->resval.rpoint[0]);
    case kRbString: return rb->resval.rstring ? std::wcstoll(rb->resval.rstring, nullptr, 10) : 0;
    default: return 0;
  }
}

void pointOf(const resbuf* rb, double& x, double& y, double& z) {
  x = y = z = 0.0;
  if (!rb) return;
  if (odutRbValueKind(rb->restype) == kRbPoint) {
    x = rb->resval.rpoint[0];
    y = rb->resval.rpoint[1];
    z = rb->resval.rpoint[2];
  } else {
    x = realOf(rb);
  }
}

const wchar_t* textOf(const resbuf* rb) {
  if (!rb) return nullptr;
  OdResBufValueKind k = odutRbValueKind(rb->restype);
  return (k == kRbString || k == kRbHandle) ? rb->resval.rstring : nullptr;
}

}  // namespace

CDbDxfFiler::CDbDxfFiler() = default;

CDbDxfFiler::~CDbDxfFiler() {
  if (m_bOwnsList) odutRelRb(m_pHead);
}

void CDbDxfFiler::release() {
  if (--m_nRefs == 0) delete this;
}

void CDbDxfFiler::setList(resbuf* head) {
  if (m_bOwnsList && m_pHead != head) odutRelRb(m_pHead);
  m_pHead = m_pCurrent = head;
  m_bOwnsList = false;
}

resbuf* CDbDxfFiler::detachList() {
  resbuf* h = m_pHead;
  m_pHead = m_pCurrent = nullptr;
  return h;
}

int CDbDxfFiler::codeOf(const resbuf* rb) const { return rb->restype == RTDXF0 ? 0 : rb->restype; }

OdDb::DwgVersion CDbDxfFiler::dwgVersion(OdDb::MaintReleaseVer* /*pMaintReleaseVer*/) const { return m_version; }

void CDbDxfFiler::seek(OdInt64 /*offset*/, OdDb::FilerSeekType seekType) {
  if (seekType == OdDb::kSeekFromStart) {
    m_pCurrent = m_pHead;
  } else if (seekType == OdDb::kSeekFromEnd) {
    resbuf* rb = m_pHead;
    while (rb && rb->rbnext) rb = rb->rbnext;
    m_pCurrent = rb;
  }
}

void CDbDxfFiler::writeXDataStart() { newGroup(-3); }

bool CDbDxfFiler::atEOF() {
  resbuf* next = nextOf(m_pCurrent);
  if (!m_pCurrent || !next) return true;
  int code = codeOf(next);
  return code == 0 || code == 1001 || (code == 100 && m_version > OdDb::vAC12);
}

bool CDbDxfFiler::atEndOfObject() {
  resbuf* next = nextOf(m_pCurrent);
  return !m_pCurrent || !next || codeOf(next) == 0;
}

bool CDbDxfFiler::atExtendedData() {
  resbuf* next = nextOf(m_pCurrent);
  if (!next) return false;
  if (next->restype == -3) {
    m_pCurrent = next;
    return true;
  }
  return next->restype == 1001;
}

bool CDbDxfFiler::atSubclassData(const OdString& subClassName) {
  if (m_version <= OdDb::vAC12) {
    // Release-12 lists have no markers: every class level reads the whole
    // list.
    m_pCurrent = m_pHead;
    return true;
  }
  resbuf* next = nextOf(m_pCurrent);
  if (!next || next->restype != 100) return false;
  const wchar_t* t = textOf(next);
  if (!t || subClassName.compareNoCase(t) != 0) return false;
  m_pCurrent = next;
  return true;
}

int CDbDxfFiler::nextItem() {
  m_pCurrent = nextOf(m_pCurrent);
  return m_pCurrent ? codeOf(m_pCurrent) : -9999;
}

resbuf* CDbDxfFiler::nextRb() {
  m_pCurrent = nextOf(m_pCurrent);
  return m_pCurrent;
}

void CDbDxfFiler::pushBackItem() {
  if (m_pCurrent == m_pHead) return;
  resbuf* rb = m_pHead;
  while (rb && rb->rbnext != m_pCurrent) rb = rb->rbnext;
  if (rb) m_pCurrent = rb;
}

// ---- reads

void CDbDxfFiler::rdString(OdString& value) {
  if (!m_pCurrent) return;
  if (const wchar_t* t = textOf(m_pCurrent)) value = t;
}

bool CDbDxfFiler::rdBool() { return OdInt16(intOf(m_pCurrent)) != 0; }
OdInt8 CDbDxfFiler::rdInt8() { return OdInt8(intOf(m_pCurrent) & 0xFF); }
OdUInt8 CDbDxfFiler::rdUInt8() { return OdUInt8(intOf(m_pCurrent) & 0xFF); }
OdInt16 CDbDxfFiler::rdInt16() { return OdInt16(intOf(m_pCurrent)); }
OdUInt16 CDbDxfFiler::rdUInt16() { return OdUInt16(intOf(m_pCurrent)); }
OdInt32 CDbDxfFiler::rdInt32() { return OdInt32(intOf(m_pCurrent)); }
OdUInt32 CDbDxfFiler::rdUInt32() { return OdUInt32(intOf(m_pCurrent)); }
// 64-bit groups keep their whole value (they are not dropped to 0).
OdInt64 CDbDxfFiler::rdInt64() { return intOf(m_pCurrent); }
OdUInt64 CDbDxfFiler::rdUInt64() { return OdUInt64(intOf(m_pCurrent)); }

OdDbHandle CDbDxfFiler::rdHandle() {
  OdDbHandle h;
  if (const wchar_t* t = textOf(m_pCurrent)) OdDbHandle::parse(t, h);
  return h;
}

OdDbObjectId CDbDxfFiler::rdObjectId() {
  OdDbObjectId id;
  if (m_pCurrent && odutRbValueKind(m_pCurrent->restype) == kRbName) oddbGetObjectId(id, m_pCurrent->resval.rlname);
  return id;
}

double CDbDxfFiler::rdAngle() { return realOf(m_pCurrent); }
double CDbDxfFiler::rdDouble() { return realOf(m_pCurrent); }

void CDbDxfFiler::rdPoint2d(OdGePoint2d& value) {
  double x, y, z;
  pointOf(m_pCurrent, x, y, z);
  value.set(x, y);
}

void CDbDxfFiler::rdVector2d(OdGeVector2d& value) {
  double x, y, z;
  pointOf(m_pCurrent, x, y, z);
  value.set(x, y);
}

void CDbDxfFiler::rdPoint3d(OdGePoint3d& value) {
  double x, y, z;
  pointOf(m_pCurrent, x, y, z);
  value.set(x, y, z);
}

void CDbDxfFiler::rdVector3d(OdGeVector3d& value) {
  double x, y, z;
  pointOf(m_pCurrent, x, y, z);
  value.set(x, y, z);
}

void CDbDxfFiler::rdScale3d(OdGeScale3d& value) {
  double x, y, z;
  pointOf(m_pCurrent, x, y, z);
  value.set(x, y, z);
}

void CDbDxfFiler::rdBinaryChunk(OdBinaryData& value) {
  value.clear();
  if (!m_pCurrent || odutRbValueKind(m_pCurrent->restype) != kRbBinary) return;
  int n = m_pCurrent->resval.rbinary.clen;
  if (n <= 0 || !m_pCurrent->resval.rbinary.buf) return;
  value.resize(OdUInt32(n));
  std::memcpy(value.asArrayPtr(), m_pCurrent->resval.rbinary.buf, size_t(n));
}

// ---- writes

resbuf* CDbDxfFiler::newGroup(int groupCode) {
  resbuf* rb = odutNewRb(groupCode);
  if (!rb) return nullptr;
  if (!m_pCurrent) {
    if (m_pHead) {
      // After a read that ran off the end: append at the end.
      resbuf* last = m_pHead;
      while (last->rbnext) last = last->rbnext;
      last->rbnext = rb;
    } else {
      m_pHead = rb;
    }
  } else {
    rb->rbnext = m_pCurrent->rbnext;
    m_pCurrent->rbnext = rb;
  }
  m_pCurrent = rb;
  return rb;
}

void CDbDxfFiler::wrAngle(int groupCode, double value, int) { writeDouble(groupCode, value, kDfltPrec); }

OdResult CDbDxfFiler::writeObjectId(int groupCode, const OdDbObjectId& value) {
  ads_name name = {0, 0};
  if (!value.isNull()) oddbGetAdsName(name, value);
  wrAdsName(groupCode, name);
  if (m_pCurrent && odutRbValueKind(m_pCurrent->restype) == kRbHandle && !m_pCurrent->resval.rstring)
    m_pCurrent->resval.rstring = odutNewString(value.getHandle().ascii().c_str());
  return eOk;
}

OdResult CDbDxfFiler::writeInt8(int groupCode, OdInt8 value) {
  if (resbuf* rb = newGroup(groupCode)) setInt(rb, OdInt16(value));
  return eOk;
}

OdResult CDbDxfFiler::writeString(int groupCode, const OdChar* value) {
  return writeString(groupCode, OdString(value ? value : L""));
}

OdResult CDbDxfFiler::writeString(int groupCode, const OdString& value) {
  if (resbuf* rb = newGroup(groupCode)) setText(rb, value);
  return eOk;
}

OdResult CDbDxfFiler::writeBChunk(int groupCode, const OdUInt8* pBuff, OdUInt32 nSize) {
  resbuf* rb = newGroup(groupCode);
  if (!rb || odutRbValueKind(rb->restype) != kRbBinary) return eOk;
  // The length is a 16-bit field: longer chunks are cut to what it holds.
  OdUInt32 n = nSize > 32767 ? 32767 : nSize;
  rb->resval.rbinary.clen = OdInt16(n);
  rb->resval.rbinary.buf = static_cast<char*>(odutNewBuffer(n ? n : 1));
  if (n && pBuff && rb->resval.rbinary.buf) std::memcpy(rb->resval.rbinary.buf, pBuff, n);
  return eOk;
}

OdResult CDbDxfFiler::writeHandle(int groupCode, const OdDbHandle& value) {
  if (resbuf* rb = newGroup(groupCode)) setText(rb, value.ascii());
  return eOk;
}

// 64-bit groups are written with their whole value (they are not dropped).
OdResult CDbDxfFiler::writeInt64(int groupCode, OdInt64 value) {
  if (resbuf* rb = newGroup(groupCode)) setInt(rb, value);
  return eOk;
}

OdResult CDbDxfFiler::writeUInt64(int groupCode, OdUInt64 value) { return writeInt64(groupCode, OdInt64(value)); }

OdResult CDbDxfFiler::writeInt32(int groupCode, OdInt32 value) {
  if (resbuf* rb = newGroup(groupCode)) setInt(rb, value);
  return eOk;
}

OdResult CDbDxfFiler::writeUInt32(int groupCode, OdUInt32 value) { return writeInt32(groupCode, OdInt32(value)); }
OdResult CDbDxfFiler::writeBoolean(int groupCode, int value) { return writeInt32(groupCode, OdInt32(value)); }

OdResult CDbDxfFiler::writeInt16(int groupCode, OdInt16 value) {
  if (resbuf* rb = newGroup(groupCode)) setInt(rb, value);
  return eOk;
}

OdResult CDbDxfFiler::writeUInt16(int groupCode, OdUInt16 value) { return writeInt16(groupCode, OdInt16(value)); }

OdResult CDbDxfFiler::writeUInt8(int groupCode, OdUInt8 value) {
  if (resbuf* rb = newGroup(groupCode)) setInt(rb, OdInt16(value));
  return eOk;
}

OdResult CDbDxfFiler::writeBool(int groupCode, bool value) { return writeUInt8(groupCode, value ? 1 : 0); }

OdResult CDbDxfFiler::writeDouble(int groupCode, double value, int) {
  if (resbuf* rb = newGroup(groupCode)) setReal(rb, value);
  return eOk;
}

OdResult CDbDxfFiler::writePoint2d(int groupCode, const OdGePoint2d& value, int) {
  if (resbuf* rb = newGroup(groupCode)) setPoint(rb, value.x, value.y, 0.0);
  return eOk;
}

OdResult CDbDxfFiler::writePoint3d(int groupCode, const OdGePoint3d& value, int) {
  if (resbuf* rb = newGroup(groupCode)) setPoint(rb, value.x, value.y, value.z);
  return eOk;
}

OdResult CDbDxfFiler::writeVector2d(int groupCode, const OdGeVector2d& value, int) {
  if (resbuf* rb = newGroup(groupCode)) setPoint(rb, value.x, value.y, 0.0);
  return eOk;
}

OdResult CDbDxfFiler::writeVector3d(int groupCode, const OdGeVector3d& value, int) {
  if (resbuf* rb = newGroup(groupCode)) setPoint(rb, value.x, value.y, value.z);
  return eOk;
}

OdResult CDbDxfFiler::writeScale3d(int groupCode, const OdGeScale3d& value, int) {
  if (resbuf* rb = newGroup(groupCode)) setPoint(rb, value.sx, value.sy, value.sz);
  return eOk;
}

void CDbDxfFiler::wrResBufCopy(const resbuf* src) {
  if (!src || !m_pCurrent) return;
  resbuf* rb = odutNewRb(src->restype);
  if (!rb) return;
  odutCopyRb(rb, src);
  rb->rbnext = m_pCurrent->rbnext;
  m_pCurrent->rbnext = rb;
  m_pCurrent = rb;
}

void CDbDxfFiler::wrAdsName(int groupCode, const ads_name name) {
  resbuf* rb = newGroup(groupCode);
  if (!rb || odutRbValueKind(rb->restype) != kRbName) return;
  rb->resval.rlname[0] = name ? name[0] : 0;
  rb->resval.rlname[1] = name ? name[1] : 0;
}
