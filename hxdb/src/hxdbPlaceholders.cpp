#include "hxdbPlaceholders.h"

#include "CAsiObject.h"
#include "OdError.h"

namespace {
[[noreturn]] void notImplemented() { throw OdError(eNotImplementedYet); }
}  // namespace

// ---- SQL value classes

CAsiObject::CAsiObject() = default;
CAsiObject::CAsiObject(const CAsiObject&) = default;
CAsiObject& CAsiObject::operator=(const CAsiObject&) = default;
CAsiObject::~CAsiObject() = default;
CAsiData::CAsiData() = default;
CAsiData::CAsiData(const CAsiData&) = default;
CAsiData& CAsiData::operator=(const CAsiData&) = default;
CAsiData::~CAsiData() = default;
CAsiNum::CAsiNum() = default;
CAsiNum::CAsiNum(const CAsiNum&) = default;
CAsiNum& CAsiNum::operator=(const CAsiNum&) = default;
CAsiNum::~CAsiNum() = default;
CAsiExactNum::CAsiExactNum() = default;
CAsiExactNum::CAsiExactNum(const CAsiExactNum&) = default;
CAsiExactNum& CAsiExactNum::operator=(const CAsiExactNum&) = default;
CAsiExactNum::~CAsiExactNum() = default;
CAsiInt::CAsiInt() = default;
CAsiInt::CAsiInt(const CAsiInt&) = default;
CAsiInt& CAsiInt::operator=(const CAsiInt&) = default;
CAsiInt::~CAsiInt() = default;
CAsiNumeric::CAsiNumeric() = default;
CAsiNumeric::CAsiNumeric(const CAsiNumeric&) = default;
CAsiNumeric& CAsiNumeric::operator=(const CAsiNumeric&) = default;
CAsiNumeric::~CAsiNumeric() = default;
CAsiDecimal::CAsiDecimal() = default;
CAsiDecimal::CAsiDecimal(const CAsiDecimal&) = default;
CAsiDecimal& CAsiDecimal::operator=(const CAsiDecimal&) = default;
CAsiDecimal::~CAsiDecimal() = default;
CAsiApproxNum::CAsiApproxNum() = default;
CAsiApproxNum::CAsiApproxNum(const CAsiApproxNum&) = default;
CAsiApproxNum& CAsiApproxNum::operator=(const CAsiApproxNum&) = default;
CAsiApproxNum::~CAsiApproxNum() = default;
CAsiFloat::CAsiFloat() = default;
CAsiFloat::CAsiFloat(const CAsiFloat&) = default;
CAsiFloat& CAsiFloat::operator=(const CAsiFloat&) = default;
CAsiFloat::~CAsiFloat() = default;
CAsiReal::CAsiReal() = default;
CAsiReal::CAsiReal(const CAsiReal&) = default;
CAsiReal& CAsiReal::operator=(const CAsiReal&) = default;
CAsiReal::~CAsiReal() = default;
CAsiDouble::CAsiDouble() = default;
CAsiDouble::CAsiDouble(const CAsiDouble&) = default;
CAsiDouble& CAsiDouble::operator=(const CAsiDouble&) = default;
CAsiDouble::~CAsiDouble() = default;
CAsiChar::CAsiChar() = default;
CAsiChar::CAsiChar(const CAsiChar&) = default;
CAsiChar& CAsiChar::operator=(const CAsiChar&) = default;
CAsiChar::~CAsiChar() = default;
CAsiBinary::CAsiBinary() = default;
CAsiBinary::CAsiBinary(const CAsiBinary&) = default;
CAsiBinary& CAsiBinary::operator=(const CAsiBinary&) = default;
CAsiBinary::~CAsiBinary() = default;
CAsiIQualifier::CAsiIQualifier() = default;
CAsiIQualifier::CAsiIQualifier(const CAsiIQualifier&) = default;
CAsiIQualifier& CAsiIQualifier::operator=(const CAsiIQualifier&) = default;
CAsiIQualifier::~CAsiIQualifier() = default;
CAsiInterval::CAsiInterval() = default;
CAsiInterval::CAsiInterval(const CAsiInterval&) = default;
CAsiInterval& CAsiInterval::operator=(const CAsiInterval&) = default;
CAsiInterval::~CAsiInterval() = default;
CAsiYM::CAsiYM() = default;
CAsiYM::CAsiYM(const CAsiYM&) = default;
CAsiYM& CAsiYM::operator=(const CAsiYM&) = default;
CAsiYM::~CAsiYM() = default;
CAsiDT::CAsiDT() = default;
CAsiDT::CAsiDT(const CAsiDT&) = default;
CAsiDT& CAsiDT::operator=(const CAsiDT&) = default;
CAsiDT::~CAsiDT() = default;
CAsiDatetime::CAsiDatetime() = default;
CAsiDatetime::CAsiDatetime(const CAsiDatetime&) = default;
CAsiDatetime& CAsiDatetime::operator=(const CAsiDatetime&) = default;
CAsiDatetime::~CAsiDatetime() = default;
CAsiDate::CAsiDate() = default;
CAsiDate::CAsiDate(const CAsiDate&) = default;
CAsiDate& CAsiDate::operator=(const CAsiDate&) = default;
CAsiDate::~CAsiDate() = default;
CAsiRow::CAsiRow() = default;
CAsiRow::CAsiRow(const CAsiRow&) = default;
CAsiRow& CAsiRow::operator=(const CAsiRow&) = default;
CAsiRow::~CAsiRow() = default;
CAsiIRow::CAsiIRow() = default;
CAsiIRow::CAsiIRow(const CAsiIRow&) = default;
CAsiIRow& CAsiIRow::operator=(const CAsiIRow&) = default;
CAsiIRow::~CAsiIRow() = default;
CAsiIdent::CAsiIdent() = default;
CAsiIdent::CAsiIdent(const CAsiIdent&) = default;
CAsiIdent& CAsiIdent::operator=(const CAsiIdent&) = default;
CAsiIdent::~CAsiIdent() = default;
CAsiList::CAsiList() = default;
CAsiList::CAsiList(const CAsiList&) = default;
CAsiList& CAsiList::operator=(const CAsiList&) = default;
CAsiList::~CAsiList() = default;
CAsiHostBuffer::CAsiHostBuffer() = default;
CAsiHostBuffer::CAsiHostBuffer(const CAsiHostBuffer&) = default;
CAsiHostBuffer& CAsiHostBuffer::operator=(const CAsiHostBuffer&) = default;
CAsiHostBuffer::~CAsiHostBuffer() = default;
CAsiSmallInt::CAsiSmallInt() = default;
CAsiSmallInt::CAsiSmallInt(const CAsiSmallInt&) = default;
CAsiSmallInt& CAsiSmallInt::operator=(const CAsiSmallInt&) = default;
CAsiSmallInt::~CAsiSmallInt() = default;
CAsiBlob::CAsiBlob() = default;
CAsiBlob::CAsiBlob(const CAsiBlob&) = default;
CAsiBlob& CAsiBlob::operator=(const CAsiBlob&) = default;
CAsiBlob::~CAsiBlob() = default;
CAsiTime::CAsiTime() = default;
CAsiTime::CAsiTime(const CAsiTime&) = default;
CAsiTime& CAsiTime::operator=(const CAsiTime&) = default;
CAsiTime::~CAsiTime() = default;
CAsiTimeStamp::CAsiTimeStamp() = default;
CAsiTimeStamp::CAsiTimeStamp(const CAsiTimeStamp&) = default;
CAsiTimeStamp& CAsiTimeStamp::operator=(const CAsiTimeStamp&) = default;
CAsiTimeStamp::~CAsiTimeStamp() = default;
CAsiColumn::CAsiColumn() = default;
CAsiColumn::CAsiColumn(const CAsiColumn&) = default;
CAsiColumn& CAsiColumn::operator=(const CAsiColumn&) = default;
CAsiColumn::~CAsiColumn() = default;
CAsiParameter::CAsiParameter() = default;
CAsiParameter::CAsiParameter(const CAsiParameter&) = default;
CAsiParameter& CAsiParameter::operator=(const CAsiParameter&) = default;
CAsiParameter::~CAsiParameter() = default;
CAsiUcStr::CAsiUcStr() = default;
CAsiUcChar::CAsiUcChar() = default;


void* CAsiObject::operator new(size_t) { notImplemented(); }
// Nothing is ever allocated by operator new; releasing does nothing rather
// than raise an error from a deallocation.
void CAsiObject::operator delete(void*) noexcept {}
CAsiObject* CAsiObject::duplicate() const { notImplemented(); }
unsigned long CAsiObject::packSize() const { notImplemented(); }
int CAsiObject::packTo(void*) const { notImplemented(); }
int CAsiObject::unpackFrom(const void*) { notImplemented(); }

int CAsiSmallInt::unpackFrom(const void*) { return 0; }
int CAsiBlob::GetType() const { return 0; }

int CAsiTime::get(int*, int*, double*) const { return 0; }
int CAsiTime::set(int, int, double) { return 0; }
int CAsiTime::getValue(double*) const { return 0; }
int CAsiTime::storeValue(const CAsiData&) { return 0; }
int CAsiTime::isEqualTo(const CAsiData*) const { return 0; }
int CAsiTime::isGreaterThan(const CAsiData*) const { return 0; }
int CAsiTime::is_castable(const CAsiData*) const { return 0; }
int CAsiTime::is_storable(const CAsiData*) const { return 0; }
int CAsiTime::setHour(int) { return 0; }
int CAsiTime::setMinute(int) { return 0; }
int CAsiTime::setSecond(double) { return 0; }
int CAsiTime::setTimeZone(const CAsiDT&) { return 0; }

void* CAsiUcStr::operator new(size_t) { notImplemented(); }
void CAsiUcStr::operator delete(void*) noexcept {}
int CAsiUcStr::length() const { notImplemented(); }
void* CAsiUcChar::operator new(size_t) { notImplemented(); }
void CAsiUcChar::operator delete(void*) noexcept {}
int CAsiUcChar::isDigit() const { notImplemented(); }

double AsiUcAtof(const wchar_t*) { notImplemented(); }
int AsiUcIsDigit(wchar_t) { notImplemented(); }
int AsiUcSprintf(wchar_t*, const wchar_t*, ...) { notImplemented(); }
wchar_t* AsiUcStrLower(wchar_t*) { notImplemented(); }
wchar_t* AsiUcStrUpper(wchar_t*) { notImplemented(); }
int AsiUcStrLen(const wchar_t*) { notImplemented(); }
int AsiUcStrCmp(const wchar_t*, const wchar_t*) { notImplemented(); }
wchar_t* AsiUcStrCpy(wchar_t*, const wchar_t*) { notImplemented(); }
long AsiUcAtol(const wchar_t*) { notImplemented(); }
wchar_t AsiCh2Uc(char) { notImplemented(); }

// ---- database functions

int hxdbHostAppMinorVersion() { return 0; }
bool hxdbIsModelerStarted() { return false; }
bool hxdbAcisGetDeleteBulletins() { return false; }
int hxdbSetAcisDwgVer(int) { return 0; }
void hxdbModelerStart() {}
void hxdbModelerEnd() {}
void hxdbAcisDeleteModelerBulletins() {}
void hxdbAcisSetDeleteBulletins(bool) {}
void hxdbReleaseHostDwg(OdDbDatabase*) {}

OdResult hxdbAcisSaveEntityToDwgFiler(OdDbDwgFiler*, void*) { return eNotImplementedYet; }
OdResult hxdbAcisSaveEntityToDwgFiler2(OdDbDwgFiler*, void*, int) { return eNotImplementedYet; }
OdResult hxdbAcisSaveEntityToDxfFiler(OdDbDxfFiler*, void*) { return eNotImplementedYet; }
OdResult hxdbAcisSaveEntityToDxfFiler2(OdDbDxfFiler*, void*, int) { return eNotImplementedYet; }
OdResult hxdbAcisRestoreEntityFromDwgFiler(OdDbDwgFiler*, void*&) { return eNotImplementedYet; }
OdResult hxdbAcisRestoreEntityFromDxfFiler(OdDbDxfFiler*, void*&) { return eNotImplementedYet; }
OdResult hxdbAddConstrainedGeometryDraggingInfo(OdDbEntity*, void*) { return eNotImplementedYet; }
OdResult hxdbConvertFieldsToText(OdDbDatabase*, const OdDbObjectIdArray&) { return eNotImplementedYet; }
OdResult hxdbConvertFieldsToText(OdDbObject*) { return eNotImplementedYet; }
OdResult hxdbCreateViewByViewport(OdDbDatabase*, const OdDbObjectId&, const OdString&, OdDbObjectId&) {
  return eNotImplementedYet;
}
OdResult hxdbGetCurUserViewportId(OdDbDatabase*, OdDbObjectId&) { return eNotImplementedYet; }
OdResult hxdbGetDgnFileReferences(const OdString&, OdStringArray&) { return eNotImplementedYet; }
OdResult hxdbMakeFieldCode(const OdDbObjectId&, const OdString&, OdString&) { return eNotImplementedYet; }
OdResult hxdbMakeFieldCode(const OdDbObjectId&, const OdString&, const OdString&, OdString&) {
  return eNotImplementedYet;
}
OdResult hxdbOleGetOriginalSelectedFontName(const OdDbObject*, OdString&) { return eNotImplementedYet; }
OdResult hxdbOleGetOriginalSelectedFontPointSize(const OdDbObject*, int&) { return eNotImplementedYet; }
OdResult hxdbOleGetOriginalSelectedTextSizeInHxadUnits(const OdDbObject*, double&) { return eNotImplementedYet; }
OdResult hxdbOleGetOriginalWidthHeight(const OdDbObject*, double&, double&) { return eNotImplementedYet; }
OdResult hxdbOleGetRotationMatrix(const OdDbObject*, OdGeMatrix3d&) { return eNotImplementedYet; }
OdResult hxdbOleGetSelectedFontName(const OdDbObject*, OdString&) { return eNotImplementedYet; }
OdResult hxdbOleGetSelectedFontPointSize(const OdDbObject*, int&) { return eNotImplementedYet; }
OdResult hxdbOleGetSelectedTextSizeInHxadUnits(const OdDbObject*, double&) { return eNotImplementedYet; }
OdResult hxdbOleHitTest(const OdDbObject*, const double*, int&) { return eNotImplementedYet; }
OdResult hxdbOleSetOriginalSelectedFontName(OdDbObject*, const OdString&) { return eNotImplementedYet; }
OdResult hxdbOleSetOriginalSelectedFontPointSize(OdDbObject*, int) { return eNotImplementedYet; }
OdResult hxdbOleSetOriginalSelectedTextSizeInHxadUnits(OdDbObject*, double) { return eNotImplementedYet; }
OdResult hxdbOleSetOriginalWidthHeight(OdDbObject*, double, double) { return eNotImplementedYet; }
OdResult hxdbOleSetSelectedFontName(OdDbObject*, const OdString&) { return eNotImplementedYet; }
OdResult hxdbOleSetSelectedFontPointSize(OdDbObject*, int) { return eNotImplementedYet; }
OdResult hxdbOleSetSelectedTextSizeInHxadUnits(OdDbObject*, double) { return eNotImplementedYet; }
OdResult hxdbQueueAnnotationEntitiesForRegen(OdDbDatabase*) { return eNotImplementedYet; }
OdResult hxdbSetManagedHost(void*) { return eNotImplementedYet; }
OdResult hxdbUpdateAllDimensions(OdDbDatabase*) { return eNotImplementedYet; }
OdResult hxdbValidateDbConsistency(OdDbDatabase*) { return eNotImplementedYet; }
OdResult hxdbValidateDbConsistency(OdDbDatabase*, OdDbObjectIdArray&) { return eNotImplementedYet; }
