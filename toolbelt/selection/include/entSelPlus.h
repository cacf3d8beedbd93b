// One-pick selection that also takes typed input: the keyword Box (a box
// selection with two corner prompts), keywords the caller handles through a
// callback, and typed numbers. One selection runs at a time.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "resbuf.h"

typedef int (*EntSelPlusInputFn)(const wchar_t* input);

class entSelPlus {
 public:
  entSelPlus();
  virtual ~entSelPlus();
  entSelPlus(const entSelPlus&) = delete;
  entSelPlus& operator=(const entSelPlus&) = delete;

  int select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result,
             const wchar_t* keywords);
  int select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result,
             const wchar_t* keywords, EntSelPlusInputFn inputCallback);
  int select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result);
  static resbuf* entSelPlusCallback(const wchar_t* input);

 private:
  bool m_fired = false;
  int m_status = RTNONE;
  EntSelPlusInputFn m_inputCallback = nullptr;
};

#pragma GCC visibility pop
