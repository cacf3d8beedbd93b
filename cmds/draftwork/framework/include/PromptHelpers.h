// The layer the module puts over the host's input functions for recurring
// questions: Yes/No in three styles, prefix matching of typed answers,
// printing a message while stopping a LISP caller, and an angle prompt
// that knows whether the user typed the angle.
#pragma once

#include "AfxColl.h"
#include "AtlStr.h"
#include "GePoint3d.h"
#include "HxEdInputPoint.h"
#include "OdArray.h"
#include "OdString.h"

// Watches the point (and angle) prompts of the current document for the
// span of one prompt: whether the answer was typed text, and the point of
// each successful point prompt (in UCS) when asked to keep it.
class CHxEdFunEx : public HxEdInputContextReactor {
 public:
  CHxEdFunEx();
  ~CHxEdFunEx() override;
  CHxEdFunEx(const CHxEdFunEx&) = delete;
  CHxEdFunEx& operator=(const CHxEdFunEx&) = delete;

  void endGetPoint(int status, const OdGePoint3d& point, const OdString& keyword) override;
  void endGetAngle(int status, double angle, const OdString& keyword) override;

  bool hasTypedText() const { return m_hasTypedText; }
  CString typedText() const { return m_hasTypedText ? m_typedText : CString(); }
  void setKeepUcsPoint(bool keep) { m_keepUcsPoint = keep; }
  const OdGePoint3d& lastPoint() const { return m_lastPoint; }

  // An angle as typed, without base angle and direction: when the user
  // typed it, the text is read again with ANGBASE 0 (restored after).
  int getAngleRaw(const wchar_t* prompt, double* angle);

 private:
  HxApDocument* m_doc = nullptr;
  bool m_hasTypedText = false;
  CString m_typedText;
  bool m_keepUcsPoint = false;
  OdGePoint3d m_lastPoint;
};

// An angle prompt; typed receives whether the angle was typed.
int edGetAngleKeepTyped(const wchar_t* prompt, double* angle, bool* typed);
// "%s[是(Y)/否(N)] <%s>: " with the question; 5100 with answer 1 (Yes) or 0
// (No), 5000 with the default on Enter, other statuses as they come; any
// other text is answered with a reminder and asked again.
int edGetYesNo(const wchar_t* question, bool defaultYes, int* answer, bool newline);
// 0 Yes, 1 No, -1 when the input failed; prefixes of YES and NO count.
int getYesNoString(const CString& prompt, bool defaultYes);
// 0 Yes, 1 No, -1 on any other end.
int getYesNoKeyword(const CString& prompt, bool defaultYes);
// Index of the first candidate the typed text begins (ignoring case); -1
// for an empty text or no match.
int findKeywordByPrefix(const CString& typed, const CStringArray& candidates);
// The same over SDK strings; an empty text matches the first candidate and
// "_" alone matches none.
int findOdKeywordByPrefix(const OdString& typed, const OdArray<OdString>& candidates);
// Prints the text as it stands and ends a LISP evaluation that started the
// command.
int edPrintAndStopLisp(const wchar_t* text);
// A keyword into a buffer of 255 characters.
int edGetKwordShort(const wchar_t* prompt, wchar_t* buffer);
