// LIST pages the description of every selected object (each entity's
// class prints its own through its listing extension); TIME reports the
// drawing's times and switches, resets or shows the user timer.
#pragma once

#include "OdString.h"
#include "RxCommand.h"

struct MSG;
class OdDbDatabase;

class ListCmd : public RxCommand {
  DW_DECLARE_COMMAND(ListCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"LISTCMD"; }
  int execute() override;
};

class TimeCmd : public RxCommand {
  DW_DECLARE_COMMAND(TimeCmd)
 public:
  OdUInt32 commandFlags() const override { return 1; }
  const wchar_t* idString() const override { return L"TIMECMD"; }
  int execute() override;
};

// The host's message filter while LIST runs: 1 swallows the key, 0 passes
// it on (every ordinary key turned into Enter, so it continues a page).
int listKeyFilter(MSG* message);

// The TIME report of a drawing (nothing without one).
void showDrawingTimes(OdDbDatabase* db);
// The localized weekday, 0 Sunday to 6 Saturday; empty for other values.
OdString weekdayName(int day);

// A calendar time of a Julian date: the parts TIME prints.
struct ListTimeParts {
  int year, month, day, weekday, hour, minute, second, millisecond;
};
ListTimeParts julianToParts(double julian);
// A duration in days as days, hours, minutes, seconds and milliseconds.
struct ListDuration {
  int days, hours, minutes, seconds, milliseconds;
};
ListDuration daysToDuration(double days);
