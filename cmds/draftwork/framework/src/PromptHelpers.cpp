#include "PromptHelpers.h"

#include <cwchar>
#include <cwctype>

#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "HxEdJig.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"

CHxEdFunEx::CHxEdFunEx() {
  m_doc = hxDocManagerPtr()->curDocument();
  if (m_doc && m_doc->inputPointManager()) m_doc->inputPointManager()->addInputContextReactor(this);
}

CHxEdFunEx::~CHxEdFunEx() {
  if (m_doc && m_doc->inputPointManager()) m_doc->inputPointManager()->removeInputContextReactor(this);
}

void CHxEdFunEx::endGetPoint(int status, const OdGePoint3d& point, const OdString& keyword) {
  if (status == RTKWORD) {
    m_typedText = keyword.c_str();
    m_hasTypedText = true;
  } else {
    m_hasTypedText = false;
  }
  if (status == RTNORM && m_keepUcsPoint) {
    double w[3] = {point.x, point.y, point.z}, u[3] = {0, 0, 0};
    hxdbWcs2Ucs(w, u, false);
    m_lastPoint.set(u[0], u[1], u[2]);
  }
}

// The host reads an angle without a point prompt of its own: an answer
// that is text and no point counts as typed.
void CHxEdFunEx::endGetAngle(int status, double, const OdString&) {
  m_hasTypedText = false;
  if (status != RTNORM) return;
  HxEdJig jig;
  OdString raw;
  if (jig.acquireString(raw) != HxEdJig::kNormal) return;
  raw.trim();
  if (raw.isEmpty() || raw.find(L',') >= 0 || raw.find(L'{') >= 0) return;
  m_typedText = raw.c_str();
  m_hasTypedText = true;
}

int CHxEdFunEx::getAngleRaw(const wchar_t* prompt, double* angle) {
  int r = hxedGetAngle(nullptr, prompt, angle);
  if (r != RTNORM || !m_hasTypedText) return r;
  double base = edGetAngBase();
  edSetVarReal(L"ANGBASE", 0.0);
  double v = 0;
  if (hxdbRawAngToF(m_typedText.GetString(), -1, &v) == RTNORM && angle) *angle = v;
  edSetVarReal(L"ANGBASE", base);
  return RTNORM;
}

int edGetAngleKeepTyped(const wchar_t* prompt, double* angle, bool* typed) {
  CHxEdFunEx watch;
  int r = watch.getAngleRaw(prompt, angle);
  if (typed) *typed = watch.hasTypedText();
  return r;
}

int edGetYesNo(const wchar_t* question, bool defaultYes, int* answer, bool newline) {
  CString prompt;
  prompt.Format(ResText(25434, L"%s[是(Y)/否(N)] <%s>: ").load(), question ? question : L"", defaultYes ? L"Y" : L"N");
  for (;;) {
    hxedInitGet(RSG_OTHER, ResKeyword(10001, L"Yes No _Yes No").load());
    wchar_t buffer[260] = {0};
    int r = hxedGetKword(prompt.GetString(), buffer, 260);
    if (r == RTNONE) {
      if (answer) *answer = defaultYes ? 1 : 0;
      return RTNONE;
    }
    if (r != RTNORM) return r;
    if (wcscasecmp(buffer, L"Yes") == 0 || wcscasecmp(buffer, L"No") == 0) {
      if (answer) *answer = wcscasecmp(buffer, L"Yes") == 0 ? 1 : 0;
      return RTNORM;
    }
    hxutPrintf(L"%s", ResText(25435, L"\n请回答“是”或“否”。").load());
    hxedTerminalLsp(0);
    if (newline) hxutPrintf(L"\n");
  }
}

int getYesNoString(const CString& prompt, bool defaultYes) {
  const wchar_t* choices[2] = {L"YES", L"NO"};
  wchar_t buffer[260] = {0};
  while (hxedGetString(0, prompt.GetString(), buffer, 260) == RTNORM) {
    CString answer(buffer);
    if (answer.IsEmpty()) answer = defaultYes ? L"Yes" : L"No";
    answer.TrimLeft(L'_');
    int n = answer.GetLength();
    for (int i = 0; i < 2 && n > 0; ++i)
      if (n <= int(wcslen(choices[i])) && wcsncasecmp(choices[i], answer.GetString(), size_t(n)) == 0) return i;
    hxutPrintf(L"%s", ResText(25463, L"\n请回答“是”或“否”。\n").load());
    hxedTerminalLsp(0);
    buffer[0] = 0;
  }
  return -1;
}

int getYesNoKeyword(const CString& prompt, bool defaultYes) {
  hxedInitGet(0, ResKeyword(10001, L"Yes No _Yes No").load());
  wchar_t buffer[260] = {0};
  int r = hxedGetKword(prompt.GetString(), buffer, 260);
  if (r == RTNORM) return wcscmp(buffer, L"Yes") == 0 ? 0 : 1;
  if (r == RTNONE) return defaultYes ? 0 : 1;
  return -1;
}

int findKeywordByPrefix(const CString& typed, const CStringArray& candidates) {
  int n = typed.GetLength();
  if (n == 0) return -1;
  for (INT_PTR i = 0; i < candidates.GetSize(); ++i) {
    const CString& c = candidates.GetAt(i);
    if (n <= c.GetLength() && wcsncasecmp(c.GetString(), typed.GetString(), size_t(n)) == 0) return int(i);
  }
  return -1;
}

int findOdKeywordByPrefix(const OdString& typed, const OdArray<OdString>& candidates) {
  if (typed == OdString(L"_")) return -1;
  int n = typed.getLength();
  for (unsigned i = 0; i < candidates.size(); ++i) {
    const OdString& c = candidates[i];
    if (n <= c.getLength() && c.left(n).compareNoCase(typed.c_str()) == 0) return int(i);
  }
  return -1;
}

int edPrintAndStopLisp(const wchar_t* text) {
  int r = hxutPrintf(L"%s", text ? text : L"");
  hxedTerminalLsp(0);
  return r;
}

int edGetKwordShort(const wchar_t* prompt, wchar_t* buffer) { return hxedGetKword(prompt, buffer, 255); }
