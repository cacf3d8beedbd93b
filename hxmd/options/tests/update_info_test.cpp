// The update information record: its defaults, what a reply fills, and
// the version texts.
#include <gtest/gtest.h>

#include <string>

#include "hxmdUpdateInfo.h"

namespace {

UpdateReplyValue text(const std::wstring& t) {
  UpdateReplyValue v;
  v.kind = UpdateReplyValue::kText;
  v.text = t;
  return v;
}
UpdateReplyValue whole(long long n) {
  UpdateReplyValue v;
  v.kind = UpdateReplyValue::kWhole;
  v.whole = n;
  return v;
}
UpdateReplyValue fraction(double d) {
  UpdateReplyValue v;
  v.kind = UpdateReplyValue::kFraction;
  v.fraction = d;
  return v;
}
UpdateReplyValue object() {
  UpdateReplyValue v;
  v.kind = UpdateReplyValue::kObject;
  return v;
}

TEST(UpdateInfoRecord, DefaultsAndVersionTexts) {
  UpdateInfo info;
  EXPECT_FALSE(info.available);
  EXPECT_TRUE(info.version.empty() && info.currentVersion.empty() && info.releaseNotes.empty() &&
              info.installerUrl.empty() && info.packageUrl.empty() && info.moreProductsUrl.empty() &&
              info.message.empty());
  EXPECT_EQ(info.packageSize + info.updateType + info.visible, 0);
  struct Case {
    UpdateReplyValue value;
    const wchar_t* want;
  } cases[] = {{fraction(23.10), L"23.1"}, {fraction(24.00), L"24"}, {whole(24), L"24"},
               {fraction(23.456), L"23.46"}, {text(L"23.1"), L""}, {UpdateReplyValue(), L""}};
  for (const Case& c : cases) EXPECT_EQ(updateVersionText(c.value), c.want);
  EXPECT_EQ(updateCurrentVersionText(L"V2026.1"), L"2026.1");
  EXPECT_EQ(updateCurrentVersionText(L"2026.1"), L"2026.1");
  EXPECT_EQ(updateLastFour(L"2026.10"), L"6.10");
  EXPECT_EQ(updateLastFour(L"24"), L"24");
}

TEST(UpdateInfoRecord, FilledFromReplies) {
  UpdateReplyValue rs = object();
  rs.members[L"versionNo"] = fraction(23.10);
  rs.members[L"memo"] = text(L"notes");
  rs.members[L"downloadAddress32"] = text(L"http://host/setup");
  rs.members[L"packageSize32"] = fraction(1.5);  // not a whole number: left at 0
  rs.members[L"downloadAddressZip32"] = whole(7);  // not text: left empty
  rs.members[L"updateType"] = whole(1);
  struct Case {
    const char* name;
    UpdateReplyValue reply;
    bool available;
    const wchar_t* message;
  } cases[4];
  cases[0] = {"no code", object(), false, L""};
  cases[0].reply.members[L"msg"] = text(L"ignored");
  cases[1] = {"code not text", object(), false, L""};
  cases[1].reply.members[L"code"] = whole(0);
  cases[1].reply.members[L"msg"] = text(L"ignored");
  cases[2] = {"failure with a message", object(), false, L"busy"};
  cases[2].reply.members[L"code"] = text(L"1");
  cases[2].reply.members[L"msg"] = text(L"busy");
  cases[3] = {"success", object(), true, L""};
  cases[3].reply.members[L"code"] = text(L"0");
  cases[3].reply.members[L"rs"] = rs;
  cases[3].reply.members[L"msg"] = text(L"not read");
  for (const Case& c : cases) {
    UpdateInfo info;
    info.currentVersion = L"2026.1";
    fillUpdateInfo(info, c.reply);
    EXPECT_EQ(info.available, c.available) << c.name;
    EXPECT_EQ(info.message, c.message) << c.name;
    EXPECT_EQ(info.currentVersion, L"2026.1") << c.name;
    if (!c.available) {
      EXPECT_TRUE(info.version.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(info.version, L"23.1");
    EXPECT_EQ(info.releaseNotes, L"notes");
    EXPECT_EQ(info.installerUrl, L"http://host/setup");
    EXPECT_EQ(info.packageSize, 0);
    EXPECT_TRUE(info.packageUrl.empty());
    EXPECT_EQ(info.updateType, 1);
  }
  // A success whose description is null gives only the message.
  UpdateReplyValue nullRs = object();
  nullRs.members[L"code"] = text(L"0");
  nullRs.members[L"rs"] = UpdateReplyValue();
  nullRs.members[L"msg"] = text(L"none");
  UpdateInfo info;
  fillUpdateInfo(info, nullRs);
  EXPECT_FALSE(info.available);
  EXPECT_EQ(info.message, L"none");
}

}  // namespace
