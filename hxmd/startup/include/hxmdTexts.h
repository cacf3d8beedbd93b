// Texts of the general command library. Every prompt, message and keyword
// list is read at the moment of use, by string id, from one of two
// resource libraries: the ordinary texts from hxadres, keyword lists and
// the localised command names from the keyword library hxadkwlres. The
// text written in the code is the default, used when the library has no
// string of that id:
//
//   hxutPrintf(L"%s", ResText(30132, L"\n没有操作可放弃").load());
//   hxedInitGet(0, KwlText(10221, L"All Last _All Last").load());
//
// Each text must stand as one literal on the line of its id: the resource
// libraries are gathered from these lines at build time.
#pragma once

#include "OdaCommon.h"

// A text buffer: the characters of the loaded text, the default and the id.
// The buffer lives with its caller (as a rule a local of the function that
// shows the text); the text returned by load lives as long as the buffer.
class ResText {
 public:
  static const int kCapacity = 1000;

  ResText(OdInt32 id, const wchar_t* defaultText) : m_default(defaultText), m_id(id) { m_chars[0] = 0; }
  ResText(const ResText&) = delete;
  ResText& operator=(const ResText&) = delete;

  // The text of the id from hxadres: at most 999 characters; the default
  // text (or the empty text without one) when the library has no such
  // string or it is empty.
  const wchar_t* load();
  OdInt32 id() const { return m_id; }

 protected:
  const wchar_t* loadFrom(void* module);

  wchar_t m_chars[kCapacity];
  const wchar_t* m_default;
  OdInt32 m_id;
};

// The same from the keyword library hxadkwlres: keyword lists ("local
// keywords _global keywords") and localised command names.
class KwlText : public ResText {
 public:
  KwlText(OdInt32 id, const wchar_t* defaultText) : ResText(id, defaultText) {}
  const wchar_t* load();
};

// The handles of the two libraries, loaded when the library is mapped and
// never freed by it (null when a library is missing: the look-up then
// reads the host program's own strings, where an id that is not found gives
// the default again).
void*& hxmdResourceLibrary();
void*& hxmdKeywordLibrary();

// Makes module (null: hxadres as DllMain loaded it) the host's current
// resource module for dialogs, menus and cursors; pop restores the module
// current before. Nothing without the host's system object.
void pushResourceOverride(void* module);
void popResourceOverride();
