#include "hxmdUpdateInfo.h"

#include <cstdio>
#include <cwctype>

namespace {

const UpdateReplyValue* member(const UpdateReplyValue& object, const wchar_t* name) {
  if (object.kind != UpdateReplyValue::kObject) return nullptr;
  auto it = object.members.find(name);
  return it == object.members.end() ? nullptr : &it->second;
}

void takeText(const UpdateReplyValue& object, const wchar_t* name, std::wstring& field) {
  const UpdateReplyValue* v = member(object, name);
  if (v && v->kind == UpdateReplyValue::kText) field = v->text;
}

void takeWhole(const UpdateReplyValue& object, const wchar_t* name, int& field) {
  const UpdateReplyValue* v = member(object, name);
  if (v && v->kind == UpdateReplyValue::kWhole) field = int(v->whole);
}

}  // namespace

std::wstring updateCurrentVersionText(const std::wstring& programVersion) {
  if (!programVersion.empty() && !std::iswdigit(programVersion[0])) return programVersion.substr(1);
  return programVersion;
}

std::wstring updateVersionText(const UpdateReplyValue& value) {
  if (value.kind == UpdateReplyValue::kWhole) return std::to_wstring(value.whole);
  if (value.kind != UpdateReplyValue::kFraction) return std::wstring();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value.fraction);
  std::string t = buffer;
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return std::wstring(t.begin(), t.end());
}

void fillUpdateInfo(UpdateInfo& info, const UpdateReplyValue& reply) {
  const UpdateReplyValue* code = member(reply, L"code");
  if (!code || code->kind != UpdateReplyValue::kText) return;
  const UpdateReplyValue* rs = member(reply, L"rs");
  if (code->text != L"0" || !rs || rs->kind == UpdateReplyValue::kNull) {
    takeText(reply, L"msg", info.message);
    return;
  }
  info.available = true;
  if (const UpdateReplyValue* v = member(*rs, L"versionNo")) info.version = updateVersionText(*v);
  takeText(*rs, L"memo", info.releaseNotes);
  takeText(*rs, L"downloadAddress32", info.installerUrl);
  takeWhole(*rs, L"packageSize32", info.packageSize);
  takeText(*rs, L"downloadAddressZip32", info.packageUrl);
  takeWhole(*rs, L"updateType", info.updateType);
  takeWhole(*rs, L"visible", info.visible);
  takeText(*rs, L"moreProducts", info.moreProductsUrl);
}

std::wstring updateLastFour(const std::wstring& text) { return text.size() <= 4 ? text : text.substr(text.size() - 4); }
