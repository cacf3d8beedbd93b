// Shared fixture of the interpreter's tests: a fresh interpreter and the
// command-line output captured.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hxed.h"
#include "hxlisp.h"

class LispTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispReset();
    previous_ = hxedSetOutputSink([this](const std::wstring& text) { output_ += text; });
  }
  void TearDown() override {
    hxedSetOutputSink(previous_);
    hxlispReset();
  }
  // The printed value of the last expression, or "error: <message>".
  std::wstring eval(const std::wstring& text) {
    HxLispResult r = hxlispEval(text);
    return r.ok ? r.value : L"error: " + r.error;
  }
  std::wstring takeOutput() {
    std::wstring s;
    s.swap(output_);
    return s;
  }

  std::wstring output_;
  HxOutputSink previous_;
};
