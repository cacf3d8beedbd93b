// What the update server said about one update, as the online update
// passes it between its check, its dialogs and its download; and the
// filling of the record from a reply.
#pragma once

#include <map>
#include <string>

struct UpdateInfo {
  bool available = false;
  std::wstring version;
  std::wstring currentVersion;
  std::wstring releaseNotes;
  std::wstring installerUrl;
  int packageSize = 0;
  std::wstring packageUrl;
  int updateType = 0;
  int visible = 0;
  std::wstring moreProductsUrl;
  std::wstring message;

  UpdateInfo() = default;
  // A record is never copied whole: each consumer takes over its fields.
  UpdateInfo(const UpdateInfo&) = delete;
  UpdateInfo& operator=(const UpdateInfo&) = delete;
};

// A member of a reply as the reply reader gives it.
struct UpdateReplyValue {
  enum Kind { kNull, kText, kWhole, kFraction, kObject } kind = kNull;
  std::wstring text;
  long long whole = 0;
  double fraction = 0;
  std::map<std::wstring, UpdateReplyValue> members;  // of an object
};

// The running program's version without a leading non-digit.
std::wstring updateCurrentVersionText(const std::wstring& programVersion);
// The offered version number as text: a fraction with two decimals, then
// trailing zeros and a trailing point removed; a whole number plainly;
// anything else empty.
std::wstring updateVersionText(const UpdateReplyValue& value);
// Fills the record from a reply (an object with "code", "rs", "msg").
void fillUpdateInfo(UpdateInfo& info, const UpdateReplyValue& reply);
// The last four characters (all of a shorter text), as the big-update and
// no-update dialogs keep versions.
std::wstring updateLastFour(const std::wstring& text);
