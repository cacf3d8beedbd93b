// SETVAR: shows and changes one system variable of the host, or lists the
// variables whose names match a pattern. The prompt for the new value
// depends on the variable's type and, for many variables, on its name:
// on/off switches take keywords, integers are checked against the
// variable's range, angles, distances and points are read with the
// matching input functions, and some texts take "." for none or for the
// default. Everything is read and written through the host.
#pragma once

#include "OdString.h"
#include "resbuf.h"

// SETVAR for one run: a state machine whose steps each answer the next
// state; 0 and 1 end the command.
class CLmCmdSetvar {
 public:
  enum State {
    kLeave = 0,
    kEnd = 1,
    kAskName = 2,
    kList = 3,
    kClassify = 4,
    kOnOff = 5,
    kShort = 6,
    kLong = 7,
    kDistance = 8,
    kLtscale = 9,
    kAngle = 10,
    kOrientation = 11,
    kText = 12,
    kTextOrNone = 13,
    kBlockName = 14,
    kUcsBase = 15,
    kPoint2d = 16,
    kPoint3d = 17
  };

  CLmCmdSetvar();
  virtual ~CLmCmdSetvar();
  CLmCmdSetvar(const CLmCmdSetvar&) = delete;
  CLmCmdSetvar& operator=(const CLmCmdSetvar&) = delete;

  void run();

 private:
  int askName();
  int list();
  int classify();
  int onOff();
  int shortInteger();
  int longInteger();
  int distance();
  int ltscale();
  int angle(bool orientation);
  int text();
  int textOrNone();
  int blockName();
  int ucsBase();
  int point2d();
  int point3d();

  // Stores a real, integer or point answer in the value buffer and writes
  // it; state 1 either way (with the refusal message).
  int writeValue(short type);
  void releaseText();
  OdString valuePrompt();

  int m_state;
  OdString m_name;
  bool m_skip;
  resbuf m_value;
};

// Pure parts, shared with the tests.
namespace hxmdsetvar {

// The range the host's refusal text reports ("min_max"); false when the
// text has no "_".
bool rangeFromErrorText(const OdString& text, int& minimum, int& maximum);
// The range SETVAR checks a 16-bit integer against: the fixed ranges of
// PSQUALITY, LOFTPARAM and LIGHTGLYPHDISPLAY, else the range of the host's
// variable table; false when the variable has none.
bool shortRange(const OdString& name, int& minimum, int& maximum);
// The state that reads a variable of that name holding that value.
int classifyValue(const OdString& name, const resbuf& value);
// The current value as SETVAR shows it.
OdString valueText(const OdString& name, const resbuf& value);
// The listing line of a variable in the short or wide form; empty when it
// cannot be read.
OdString listingLine(const OdString& name, bool wide);
bool isOnOffName(const OdString& name);

}  // namespace hxmdsetvar
