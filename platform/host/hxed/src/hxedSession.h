// The editor's session state shared by its source files: the answer
// queue, the pending input controls, modifiers, the last input, the running
// commands and the display record.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HxEdCommandLine.h"
#include "hxedParse.h"
#include "resbuf.h"

namespace hxed {

// One answer in the queue; a pause marker takes one answer from the
// segment below.
struct QueuedAnswer {
  HxTypedAnswer answer;
  bool pause = false;
};

// Modifier prefixes a script writes in front of an answer.
enum Modifier : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4, kModPick = 8, kModMiddle = 16, kModHover = 32 };

struct ReadAnswer {
  bool cancelled = false;     // "^C" or no input left
  std::wstring text;          // without modifier prefixes
  unsigned modifiers = 0;
  bool blankAfter = false;
  int source = kHxInputUser;
};

struct Session {
  // Input: a stack of segments; code-fed answers form a segment above the
  // user's input.
  std::vector<std::deque<QueuedAnswer>> segments = std::vector<std::deque<QueuedAnswer>>(1);
  int initBits = 0;
  std::wstring initKeywords;
  bool initSet = false;
  std::wstring lastInput;        // hxedGetInput
  std::wstring lastRawText;      // raw text of the last answer read
  unsigned modifiers = 0;        // of the answer being read
  bool breakPending = false;     // hxedUsrBrk
  int consecutiveEofCancels = 0;
  bool inputRanOut = false;      // a prompt found no answer left
  bool middleHeld = false;       // hxedGrRead reported the middle button down

  // Commands.
  struct Running {
    std::wstring name;
    int source = kHxInputUser;
    bool transparent = false;
    bool cancelled = false;  // a cancel was read while it ran
    bool failed = false;     // its module ended it as failed
    std::wstring failure;    // and why
  };
  std::vector<Running> running;
  std::wstring lastCommand;
  std::vector<std::wstring> posted;
  int lispDepth = 0;
  int scriptDepth = 0;

  // Echo control: prompts of commands run from code with CMDECHO 0.
  int quiet = 0;
};

Session& session();

// Reads one answer after showing the prompt; handles modifier prefixes,
// cancel and the end of input, echoes the answer. Transparent commands
// ("'NAME") run here and the prompt is shown again.
// With joinLine, answers that ended with a blank are joined (with their
// blanks) up to the line end: a text prompt that allows blanks. Transparent
// commands are not looked for then.
// With promptShown the prompt is on the screen already and is not shown
// again (the first time round).
ReadAnswer readAnswer(const std::wstring& prompt, bool joinLine = false, bool promptShown = false);
// Asks the input supplier for more input; true when it queued some.
bool supplyInput(bool lookAhead);
bool hasInputSupplier();
// True when no segment from 0 to last (inclusive) holds an answer.
bool segmentsEmpty(size_t last);
// Puts an answer back in front of the input.
void unreadAnswer(const ReadAnswer& a);
// The pending hxedInitGet state, cleared for the next call.
struct InitGet {
  int bits = 0;
  HxKeywordList keywords;
};
InitGet takeInitGet();
// The unit settings now in force.
HxUnits currentUnits();
// Sets ERRNO.
void setErrno(int value);
// Output without the sink details.
void print(const std::wstring& text);
// Echo control for prompts.
bool echoOn();

// Runs a command found by name: undo group, lock, reactors, CMDACTIVE.
int runCommandByName(const std::wstring& name, bool transparent);
// The global names of the commands UNDEFINE took away.
std::set<std::wstring>& undefinedCommands();

}  // namespace hxed
