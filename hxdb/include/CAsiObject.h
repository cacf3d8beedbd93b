// The SQL value classes of the published interface. Programs written
// against that interface link to them; this system implements none of
// their behaviour: objects can be made and destroyed on the stack, and
// every operation raises OdError(eNotImplementedYet) except the few that
// answer 0.
#pragma once

#include "OdaCommon.h"
#include "hxdbExport.h"

class HXDB_API CAsiObject {
 public:
  CAsiObject();
  CAsiObject(const CAsiObject&);
  CAsiObject& operator=(const CAsiObject&);
  virtual ~CAsiObject();
  // Objects of these classes are not made on the heap.
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  virtual CAsiObject* duplicate() const;
  virtual unsigned long packSize() const;
  virtual int packTo(void* buffer) const;
  virtual int unpackFrom(const void* buffer);
};

#define HXDB_ASI_CLASS(Name, Base)                 \
  class HXDB_API Name : public Base {              \
   public:                                         \
    Name();                                        \
    Name(const Name&);                             \
    Name& operator=(const Name&);                  \
    ~Name() override;                              \
  };

HXDB_ASI_CLASS(CAsiData, CAsiObject)
HXDB_ASI_CLASS(CAsiNum, CAsiData)
HXDB_ASI_CLASS(CAsiExactNum, CAsiNum)
HXDB_ASI_CLASS(CAsiInt, CAsiExactNum)
HXDB_ASI_CLASS(CAsiNumeric, CAsiExactNum)
HXDB_ASI_CLASS(CAsiDecimal, CAsiExactNum)
HXDB_ASI_CLASS(CAsiApproxNum, CAsiNum)
HXDB_ASI_CLASS(CAsiFloat, CAsiApproxNum)
HXDB_ASI_CLASS(CAsiReal, CAsiApproxNum)
HXDB_ASI_CLASS(CAsiDouble, CAsiApproxNum)
HXDB_ASI_CLASS(CAsiChar, CAsiData)
HXDB_ASI_CLASS(CAsiBinary, CAsiData)
HXDB_ASI_CLASS(CAsiIQualifier, CAsiData)
HXDB_ASI_CLASS(CAsiInterval, CAsiIQualifier)
HXDB_ASI_CLASS(CAsiYM, CAsiInterval)
HXDB_ASI_CLASS(CAsiDT, CAsiInterval)
HXDB_ASI_CLASS(CAsiDatetime, CAsiData)
HXDB_ASI_CLASS(CAsiDate, CAsiDatetime)
HXDB_ASI_CLASS(CAsiRow, CAsiObject)
HXDB_ASI_CLASS(CAsiIRow, CAsiObject)
HXDB_ASI_CLASS(CAsiIdent, CAsiObject)
HXDB_ASI_CLASS(CAsiList, CAsiObject)
HXDB_ASI_CLASS(CAsiHostBuffer, CAsiObject)
#undef HXDB_ASI_CLASS

class HXDB_API CAsiSmallInt : public CAsiExactNum {
 public:
  CAsiSmallInt();
  CAsiSmallInt(const CAsiSmallInt&);
  CAsiSmallInt& operator=(const CAsiSmallInt&);
  ~CAsiSmallInt() override;
  int unpackFrom(const void* buffer) override;  // 0
};

class HXDB_API CAsiBlob : public CAsiData {
 public:
  CAsiBlob();
  CAsiBlob(const CAsiBlob&);
  CAsiBlob& operator=(const CAsiBlob&);
  ~CAsiBlob() override;
  virtual int GetType() const;  // 0
};

class HXDB_API CAsiTime : public CAsiDatetime {
 public:
  CAsiTime();
  CAsiTime(const CAsiTime&);
  CAsiTime& operator=(const CAsiTime&);
  ~CAsiTime() override;
  // Queries, setters, conversions and comparisons: all answer 0.
  virtual int get(int* hour, int* minute, double* second) const;
  virtual int set(int hour, int minute, double second);
  virtual int getValue(double* value) const;
  virtual int storeValue(const CAsiData& value);
  virtual int isEqualTo(const CAsiData* other) const;
  virtual int isGreaterThan(const CAsiData* other) const;
  virtual int is_castable(const CAsiData* other) const;
  virtual int is_storable(const CAsiData* other) const;
  virtual int setHour(int hour);
  virtual int setMinute(int minute);
  virtual int setSecond(double second);
  virtual int setTimeZone(const CAsiDT& zone);

 private:
  CAsiDT m_timeZone;
};

class HXDB_API CAsiTimeStamp : public CAsiDatetime {
 public:
  CAsiTimeStamp();
  CAsiTimeStamp(const CAsiTimeStamp&);
  CAsiTimeStamp& operator=(const CAsiTimeStamp&);
  ~CAsiTimeStamp() override;

 private:
  CAsiTime m_time;
  CAsiDT m_zone;
  CAsiDate m_date;
};

class HXDB_API CAsiColumn : public CAsiObject {
 public:
  CAsiColumn();
  CAsiColumn(const CAsiColumn&);
  CAsiColumn& operator=(const CAsiColumn&);
  ~CAsiColumn() override;

 private:
  CAsiIdent m_name;
  CAsiIdent m_table;
};

class HXDB_API CAsiParameter : public CAsiHostBuffer {
 public:
  CAsiParameter();
  CAsiParameter(const CAsiParameter&);
  CAsiParameter& operator=(const CAsiParameter&);
  ~CAsiParameter() override;

 private:
  CAsiIdent m_name;
};

// Wide text and character of the SQL interface (no virtual table).
class HXDB_API CAsiUcStr {
 public:
  CAsiUcStr();
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  int length() const;
};

class HXDB_API CAsiUcChar {
 public:
  CAsiUcChar();
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  int isDigit() const;
};

// Wide-text helpers of the SQL interface.
HXDB_API double AsiUcAtof(const wchar_t* text);
HXDB_API int AsiUcIsDigit(wchar_t ch);
HXDB_API int AsiUcSprintf(wchar_t* buffer, const wchar_t* format, ...);
HXDB_API wchar_t* AsiUcStrLower(wchar_t* text);
HXDB_API wchar_t* AsiUcStrUpper(wchar_t* text);
HXDB_API int AsiUcStrLen(const wchar_t* text);
HXDB_API int AsiUcStrCmp(const wchar_t* a, const wchar_t* b);
HXDB_API wchar_t* AsiUcStrCpy(wchar_t* dest, const wchar_t* src);
HXDB_API long AsiUcAtol(const wchar_t* text);
HXDB_API wchar_t AsiCh2Uc(char ch);
