// Drawing speed of the GDI on a 2048 x 2048 DIB section: short thin lines
// and text strings, as a drawing view draws them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Win32Gdi.h"

namespace {

struct Dib {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
  Dib(int w, int h) {
    BITMAPINFO bmi{};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bmp);
  }
  ~Dib() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

// A fixed pseudo-random sequence, so every run draws the same.
struct Lcg {
  uint32_t s = 12345;
  int next(int n) {
    s = s * 1664525u + 1013904223u;
    return int((s >> 8) % uint32_t(n));
  }
};

void BM_ShortLines100k(benchmark::State& state) {
  Dib dib(2048, 2048);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dib.dc, pen);
  for (auto _ : state) {
    Lcg r;
    PatBlt(dib.dc, 0, 0, 2048, 2048, BLACKNESS);
    for (int i = 0; i < 100000; ++i) {
      int x = r.next(2048), y = r.next(2048);
      MoveToEx(dib.dc, x, y, nullptr);
      LineTo(dib.dc, x + r.next(41) - 20, y + r.next(41) - 20);
    }
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  SelectObject(dib.dc, old);
  DeleteObject(pen);
}
BENCHMARK(BM_ShortLines100k)->Unit(benchmark::kMillisecond);

void BM_TextStrings10k(benchmark::State& state) {
  Dib dib(2048, 2048);
  HFONT font = CreateFontW(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  HGDIOBJ old = SelectObject(dib.dc, font);
  SetBkMode(dib.dc, TRANSPARENT);
  SetTextColor(dib.dc, RGB(255, 255, 0));
  std::vector<std::wstring> texts;
  for (int i = 0; i < 100; ++i) texts.push_back(L"Door " + std::to_wstring(i) + L" W=900");
  for (auto _ : state) {
    Lcg r;
    PatBlt(dib.dc, 0, 0, 2048, 2048, BLACKNESS);
    for (int i = 0; i < 10000; ++i) {
      const std::wstring& t = texts[size_t(i % 100)];
      ExtTextOutW(dib.dc, r.next(2000), r.next(2030), 0, nullptr, t.c_str(), UINT(t.size()), nullptr);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  SelectObject(dib.dc, old);
  DeleteObject(font);
}
BENCHMARK(BM_TextStrings10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
