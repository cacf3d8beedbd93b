#include "entSelPlus.h"

#include <cwchar>

#include "OdString.h"
#include "hxdbUnits.h"
#include "hxed.h"

namespace {
entSelPlus* g_current = nullptr;
}

entSelPlus::entSelPlus() { g_current = this; }

entSelPlus::~entSelPlus() {
  m_inputCallback = nullptr;
  if (g_current == this) g_current = nullptr;
}

resbuf* entSelPlus::entSelPlusCallback(const wchar_t* input) {
  resbuf* rb = odutNewRb(RTENAME);
  entSelPlus* self = g_current;
  if (!self) return rb;
  if (input && OdString(input).compareNoCase(L"Box") == 0) {
    self->m_status = RTKWORD;
  } else if (self->m_inputCallback && self->m_inputCallback(input)) {
    self->m_status = RTNONE;
  } else {
    double v = 0;
    self->m_status = hxdbDisToF(input ? input : L"", -1, &v) == RTNORM ? RTNONE : RTREJ;
  }
  self->m_fired = true;
  return rb;
}

int entSelPlus::select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage,
                       ads_name result, const wchar_t* keywords, EntSelPlusInputFn inputCallback) {
  m_inputCallback = inputCallback;
  return select(prompt, modeSuffix, invalidMessage, result, keywords);
}

int entSelPlus::select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage,
                       ads_name result) {
  return select(prompt, modeSuffix, invalidMessage, result, nullptr);
}

int entSelPlus::select(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage,
                       ads_name result, const wchar_t* keywords) {
  const wchar_t* prompts[2] = {prompt ? prompt : L"", L""};
  OdString mode = L":S:?:$:K:N-P-B";
  if (modeSuffix && modeSuffix[0]) mode += modeSuffix;
  if (mode.getLength() > 259) mode = mode.left(259);
  HxSSCallback savedOther = nullptr, savedKeyword = nullptr;
  hxedSSGetOtherCallbackPtr(&savedOther);
  hxedSSGetKwordCallbackPtr(&savedKeyword);
  hxedSSSetOtherCallbackPtr(&entSelPlus::entSelPlusCallback);
  hxedSSSetKwordCallbackPtr(&entSelPlus::entSelPlusCallback);
  const wchar_t* list = keywords && keywords[0] ? keywords : L"Box _Box";
  int r;
  for (;;) {
    r = hxedSSGet(mode.c_str(), prompts, list, nullptr, result);
    if (m_fired) {
      r = m_status;
      if (r == RTKWORD) {
        ads_point first, second;
        int c;
        for (;;) {
          hxedInitGet(8, nullptr);
          c = hxedGetPoint(nullptr, L"\n指定第一个角点: ", first);
          if (c == RTNONE) hxutPrintf(L"窗口说明无效。\n");
          if (c == RTNORM || c == RTCAN) break;
        }
        if (c == RTNORM) {
          for (;;) {
            hxedInitGet(8, nullptr);
            c = hxedGetCorner(first, L"指定对角点: ", second);
            if (c == RTNONE) hxutPrintf(L"窗口说明无效。\n");
            if (c == RTNORM || c == RTCAN) break;
          }
        }
        if (c == RTCAN) {
          r = RTCAN;
        } else {
          if (result[0] || result[1]) hxedSSFree(result);
          r = hxedSSGet(L"_B", first, second, nullptr, result);
        }
      }
      m_fired = false;
    }
    if (r != RTREJ) {
      if (r == RTERROR) r = RTNONE;
      break;
    }
    hxutPrintf(L"%s", invalidMessage && invalidMessage[0]
                          ? invalidMessage
                          : L"\n*无效选择*\n需要点或窗口(W)/上一个(L)/窗交(C)/框(BOX)/全部(ALL)/栏选(F)/圈围(WP)/圈交(CP)/编组(G)");
    if (hxedTerminalLsp(0) == RTNORM) break;
  }
  hxedSSSetOtherCallbackPtr(savedOther);
  hxedSSSetKwordCallbackPtr(savedKeyword);
  return r;
}
