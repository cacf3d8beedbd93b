#include "hxdbReservedNames.h"

#include "hxdbInternal.h"

namespace {

struct ReservedEntry {
  const wchar_t* global;
  unsigned int id;  // 0: the localised form is the global one
  const wchar_t* localDefault;
};

const ReservedEntry kReserved[] = {
    {L"ByLayer", 0, nullptr},          {L"ByBlock", 0, nullptr},
    {L"None", 17001, L"无"},           {L"Continuous", 0, nullptr},
    {L"Standard", 17002, L"标准"},     {L"Normal", 17003, L"普通"},
    {L"Defpoints", 17004, L"定义点"},  {L"Default", 17005, L"默认"},
    {L"missing", 17006, L"缺少"},      {L"ByColor", 0, nullptr},
    {L"Model", 17007, L"模型"},        {L"Global", 17008, L"全局"},
    {L"2dWireframe", 17009, L"二维线框"}, {L"Wireframe", 17010, L"线框"},
    {L"Hidden", 17011, L"隐藏"},       {L"Realistic", 17012, L"真实"},
    {L"Conceptual", 17013, L"概念"},   {L"_TITLE", 17014, L"标题"},
    {L"_HEADER", 17015, L"表头"},      {L"_DATA", 17016, L"数据"},
    {L"Shades of Gray", 17017, L"灰度"}, {L"Sketchy", 17018, L"勾画"},
    {L"X-Ray", 17019, L"X 射线"},      {L"Shaded with edges", 17020, L"带边缘着色"},
    {L"Shaded", 17021, L"着色"}};
const int kCount = int(sizeof(kReserved) / sizeof(kReserved[0]));

// The texts, built on first use and kept for the life of the library.
struct ReservedTable {
  OdString global[kCount];
  OdString local[kCount];
  ReservedTable() {
    for (int i = 0; i < kCount; ++i) {
      global[i] = kReserved[i].global;
      local[i] = kReserved[i].id ? hxdb::loadText(kReserved[i].id, kReserved[i].localDefault) : global[i];
    }
  }
};

const ReservedTable& table() {
  static ReservedTable t;
  return t;
}

}  // namespace

const wchar_t* hxdbGetReservedString(int reservedEnum, bool localized) {
  if (reservedEnum < 0 || reservedEnum >= kCount) return nullptr;
  const ReservedTable& t = table();
  return localized ? t.local[reservedEnum].c_str() : t.global[reservedEnum].c_str();
}

const wchar_t* hxdbXlateReservedString(const wchar_t* text, bool toLocal) {
  if (!text) return nullptr;
  const ReservedTable& t = table();
  for (int i = 0; i < kCount; ++i) {
    const OdString& from = toLocal ? t.global[i] : t.local[i];
    if (hxdb::equalsNoCase(text, from.c_str())) return toLocal ? t.local[i].c_str() : t.global[i].c_str();
  }
  return nullptr;
}

bool hxdbIsReservedString(const wchar_t* text, int reservedEnum) {
  if (!text || reservedEnum < 0 || reservedEnum >= kCount) return false;
  const ReservedTable& t = table();
  return hxdb::equalsNoCase(text, t.global[reservedEnum].c_str()) ||
         hxdb::equalsNoCase(text, t.local[reservedEnum].c_str());
}

OdResult hxdbValKey(const ads_name name) {
  OdDbObjectId id;
  if (!name || oddbGetObjectId(id, name) != eOk || id.isNull()) return eInvalidAdsName;
  return eOk;
}
