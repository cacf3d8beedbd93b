// GDI of the headless host: device contexts that draw into 32-bit pixel
// buffers (DIB sections, compatible bitmaps, memory contexts, the client
// areas of the headless windows) through Cairo and FreeType, the objects
// they select (fonts, pens, brushes, bitmaps, regions, palettes), paths,
// clipping, blits, alpha blending and gradient fills.
//
// Pixel rules follow the display driver the drawing code was written for:
// thin (cosmetic) lines are drawn aliased and leave out their last pixel,
// fills cover the pixels whose centres lie inside the outline (the right
// and bottom edges of a rectangle stay out), geometric pens and fills are
// aliased, text is smoothed.
//
// Every context also records the calls made on it (hxDcRecord); tests that
// check what a window painted read that record.
//
// Text metrics: a context made by CreateDC, and a memory context made for
// no context or for one that does, measures with the real font (FreeType
// through fontconfig, face names mapped through the font substitution
// file). A window's context, and a memory context made compatible with
// one, measures with the window system's notional metrics, which its
// controls lay out with: a font of height h (|lfHeight|, 11 when 0) gives each
// character below U+1100 a width of (h + 1) / 2 pixels and every wider
// character h pixels; a weight of 600 or more adds one pixel per
// character; a line is h + 2 pixels high (tmHeight), of which 2 are
// internal leading.
#pragma once

#include <string>
#include <vector>

#include "Win32Types.h"

#define LF_FACESIZE 32
struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTW LOGFONT;
typedef LOGFONTW* LPLOGFONT;
typedef LOGFONTW* LPLOGFONTW;
struct NONCLIENTMETRICSW {
  UINT cbSize;
  int iBorderWidth;
  int iScrollWidth;
  int iScrollHeight;
  int iCaptionWidth;
  int iCaptionHeight;
  LOGFONTW lfCaptionFont;
  int iSmCaptionWidth;
  int iSmCaptionHeight;
  LOGFONTW lfSmCaptionFont;
  int iMenuWidth;
  int iMenuHeight;
  LOGFONTW lfMenuFont;
  LOGFONTW lfStatusFont;
  LOGFONTW lfMessageFont;
  int iPaddedBorderWidth;
};
typedef NONCLIENTMETRICSW NONCLIENTMETRICS;

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define ANSI_CHARSET 0
#define GB2312_CHARSET 134
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0
#define FF_SWISS (2 << 4)

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
typedef TEXTMETRICW TEXTMETRIC;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};
struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};
struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
struct RGBQUAD {
  BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
#define BI_RGB 0
#define DIB_RGB_COLORS 0

struct TRIVERTEX {
  LONG x;
  LONG y;
  USHORT Red, Green, Blue, Alpha;
};
struct GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
};
#define GRADIENT_FILL_RECT_H 0
#define GRADIENT_FILL_RECT_V 1

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3

// Stock objects
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

#define TRANSPARENT 1
#define OPAQUE 2
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_COPYPEN 13

// Raster operations
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define MERGECOPY 0x00C000CA
#define PATCOPY 0x00F00021
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

#define HALFTONE 4
#define COLORONCOLOR 3

// Region results and combine modes
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// Device capabilities
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define LOGPIXELSX 88
#define LOGPIXELSY 90

#define CLR_INVALID 0xFFFFFFFF
#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L

struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};

// Objects
HGDIOBJ GetStockObject(int index);
HFONT CreateFontIndirectW(const LOGFONTW* lf);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* lp);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBITMAP CreateCompatibleBitmap(HDC dc, int cx, int cy);
HBITMAP CreateBitmap(int cx, int cy, UINT planes, UINT bitsPerPel, const void* bits);
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* bmi, UINT usage, void** bits, HANDLE section, DWORD offset);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rc);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int wEllipse, int hEllipse);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
BOOL PtInRegion(HRGN rgn, int x, int y);
int GetRgnBox(HRGN rgn, LPRECT rc);
BOOL OffsetRgn(HRGN rgn, int dx, int dy);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
BOOL DeleteObject(HGDIOBJ obj);
int GetObjectW(HGDIOBJ obj, int size, LPVOID out);
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10
DWORD GetObjectType(HGDIOBJ obj);

// Device contexts
HDC CreateCompatibleDC(HDC dc);
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* init);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);
int GetDeviceCaps(HDC dc, int index);
HWND WindowFromDC(HDC dc);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int mode);
int SetStretchBltMode(HDC dc, int mode);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetDCPenColor(HDC dc, COLORREF color);
UINT SetTextAlign(HDC dc, UINT align);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old);
BOOL GetViewportOrgEx(HDC dc, LPPOINT pt);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT old);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old);
BOOL LPtoDP(HDC dc, LPPOINT pts, int count);
BOOL DPtoLP(HDC dc, LPPOINT pts, int count);

// Clipping
int SelectClipRgn(HDC dc, HRGN rgn);
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, LPRECT rc);
int GetClipRgn(HDC dc, HRGN rgn);

// Text
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count, const INT* dx);
int GetTextFaceW(HDC dc, int count, LPWSTR face);

// Lines and shapes
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* pts, int count);
BOOL Polygon(HDC dc, const POINT* pts, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
BOOL PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop);
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int w, int h);
BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, DWORD rop);
BOOL TransparentBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
                    UINT transparent);
BOOL AlphaBlend(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
                BLENDFUNCTION fn);
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG nVertices, PVOID mesh, ULONG nMesh, ULONG mode);
BOOL GdiFlush();

#define CreateFontIndirect CreateFontIndirectW
#define CreateFont CreateFontW
#define GetObject GetObjectW
#define GetTextMetrics GetTextMetricsW
#define GetTextExtentPoint32 GetTextExtentPoint32W
#define TextOut TextOutW
#define ExtTextOut ExtTextOutW
#define GetTextFace GetTextFaceW
#define CreateDC CreateDCW


// ---- more of the same families -------------------------------------------------
#define PS_DASHDOTDOT 4
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000
struct EXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  DWORD elpStyleEntry[1];
};

#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

#define ALTERNATE 1
#define WINDING 2

#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define MAKEROP4(fore, back) (DWORD)((((back) << 8) & 0xFF000000) | (fore))

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define ETO_GLYPH_INDEX 0x0010
#define ETO_PDY 0x2000

#define BI_BITFIELDS 3
#define DIB_PAL_COLORS 1
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01
#define GRADIENT_FILL_TRIANGLE 2
struct GRADIENT_TRIANGLE {
  ULONG Vertex1;
  ULONG Vertex2;
  ULONG Vertex3;
};

#define MM_TEXT 1
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2

#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define NUMCOLORS 24
#define RASTERCAPS 38
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_METAFILE 5
#define RC_BITBLT 1
#define RC_PALETTE 0x0100
#define RC_DI_BITMAP 0x0080
#define RC_STRETCHBLT 0x0800

// Palettes (the screen is 32-bit: palettes map colours, they never change
// how pixels are stored).
struct PALETTEENTRY {
  BYTE peRed, peGreen, peBlue, peFlags;
};
struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define OBJ_PAL 5
#define OBJ_EXTPEN 11
HPALETTE CreatePalette(const LOGPALETTE* lp);
HPALETTE SelectPalette(HDC dc, HPALETTE pal, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries);
BOOL ResizePalette(HPALETTE pal, UINT count);
UINT GetNearestPaletteIndex(HPALETTE pal, COLORREF color);
COLORREF GetNearestColor(HDC dc, COLORREF color);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);

// Pens and brushes
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old);
BOOL GetBrushOrgEx(HDC dc, LPPOINT pt);
COLORREF GetDCBrushColor(HDC dc);
COLORREF GetDCPenColor(HDC dc);

// Bitmaps and device-independent pixels
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size);
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* bmi, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* bmi, UINT usage);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* bmi,
                       UINT usage);
#define CBM_INIT 0x04
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD cx, DWORD cy, int xSrc, int ySrc, UINT startScan, UINT scanLines,
                      const void* bits, const BITMAPINFO* bmi, UINT usage);
int StretchDIBits(HDC dc, int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc, const void* bits,
                  const BITMAPINFO* bmi, UINT usage, DWORD rop);
BOOL MaskBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, HBITMAP mask, int xMask, int yMask,
             DWORD rop);

// Mapping
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE old);
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE old);
BOOL GetWindowOrgEx(HDC dc, LPPOINT pt);
BOOL GetWindowExtEx(HDC dc, LPSIZE size);
BOOL GetViewportExtEx(HDC dc, LPSIZE size);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT old);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT pt);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int GetROP2(HDC dc);
int GetStretchBltMode(HDC dc);
UINT GetTextAlign(HDC dc);
int SetTextCharacterExtra(HDC dc, int extra);
int SetArcDirection(HDC dc, int dir);

// Shapes
BOOL PolyPolygon(HDC dc, const POINT* pts, const INT* counts, int polygons);
BOOL PolyPolyline(HDC dc, const POINT* pts, const DWORD* counts, DWORD polylines);
BOOL PolylineTo(HDC dc, const POINT* pts, DWORD count);
BOOL PolyBezier(HDC dc, const POINT* pts, DWORD count);
BOOL PolyBezierTo(HDC dc, const POINT* pts, DWORD count);
BOOL Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL ArcTo(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
BOOL PaintRgn(HDC dc, HRGN rgn);
BOOL InvertRgn(HDC dc, HRGN rgn);

// Paths
BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL AbortPath(HDC dc);
BOOL CloseFigure(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokePath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
BOOL FlattenPath(HDC dc);
BOOL SelectClipPath(HDC dc, int mode);
HRGN PathToRegion(HDC dc);
#define PT_CLOSEFIGURE 0x01
#define PT_LINETO 0x02
#define PT_BEZIERTO 0x04
#define PT_MOVETO 0x06
int GetPath(HDC dc, LPPOINT pts, BYTE* types, int count);

// Regions
HRGN CreatePolygonRgn(const POINT* pts, int count, int mode);
HRGN CreatePolyPolygonRgn(const POINT* pts, const INT* counts, int polygons, int mode);
HRGN CreateEllipticRgnIndirect(const RECT* rc);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL RectInRegion(HRGN rgn, const RECT* rc);
struct RGNDATAHEADER {
  DWORD dwSize;
  DWORD iType;
  DWORD nCount;
  DWORD nRgnSize;
  RECT rcBound;
};
struct RGNDATA {
  RGNDATAHEADER rdh;
  char Buffer[1];
};
#define RDH_RECTANGLES 1
DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data);
HRGN ExtCreateRegion(const void* xform, DWORD size, const RGNDATA* data);
int OffsetClipRgn(HDC dc, int dx, int dy);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rc);

// Text
struct ABC {
  int abcA;
  UINT abcB;
  int abcC;
};
BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size);
BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, LPINT widths);
BOOL GetCharABCWidthsW(HDC dc, UINT first, UINT last, ABC* abc);
#define GetTextExtentExPoint GetTextExtentExPointW
#define GetCharWidth32 GetCharWidth32W
#define GetCharABCWidths GetCharABCWidthsW
// Font families installed (fontconfig), enumerated as the font dialogs
// want them: one call per family with its LOGFONTW and a metric record.
struct ENUMLOGFONTEXW {
  LOGFONTW elfLogFont;
  WCHAR elfFullName[64];
  WCHAR elfStyle[LF_FACESIZE];
  WCHAR elfScript[LF_FACESIZE];
};
typedef int (*FONTENUMPROCW)(const LOGFONTW* lf, const TEXTMETRICW* tm, DWORD type, LPARAM lParam);
#define TRUETYPE_FONTTYPE 0x0004
int EnumFontFamiliesExW(HDC dc, LPLOGFONTW lf, FONTENUMPROCW proc, LPARAM lParam, DWORD flags);
#define EnumFontFamiliesEx EnumFontFamiliesExW

// ---- what was drawn ----------------------------------------------------------
// One recorded drawing call. `op` names the call ("FillRect", "DrawText",
// "TextOut", "LineTo", "Polygon", "RoundRect", "BitBlt", ...); coordinates
// are device coordinates of the context (viewport origin applied).
struct HxGdiOp {
  std::string op;
  RECT rc{};                 // rectangle of the call (text: its rectangle)
  std::vector<POINT> pts;    // points of lines and polygons
  COLORREF color = 0;        // fill (brush) colour, pixel or text colour; CLR_NONE for a hollow brush
  COLORREF pen = 0;          // outline colour of lines and shapes; CLR_NONE for a null pen
  COLORREF bkColor = 0;      // background colour (text)
  int bkMode = 0;            // background mode (text)
  std::wstring text;         // text drawn
  UINT flags = 0;            // DrawText format, raster operation, frame state
  HFONT font = nullptr;      // font selected for text
  std::vector<HxGdiOp> nested;  // a blit from a memory context: what was drawn there
};
// The calls drawn on a context so far.
const std::vector<HxGdiOp>& hxDcRecord(HDC dc);
// Every text drawn in a record (nested blits included), in order.
std::vector<std::wstring> hxRecordTexts(const std::vector<HxGdiOp>& ops);
// Text extent with the window system's notional metrics, for a font (null:
// the default GUI font).
SIZE hxTextExtent(HFONT font, const wchar_t* text, int count = -1);
// Line height of a font in the notional metrics (null: the default GUI font).
int hxNotionalLineHeight(HFONT font);
// Size of a bitmap (0 x 0 for an invalid handle).
SIZE hxBitmapSize(HBITMAP bitmap);
// Rounded corners of a region made by CreateRoundRectRgn (0 x 0 otherwise).
SIZE hxRegionCorner(HRGN rgn);

// ---- the pixels --------------------------------------------------------------
// A 32-bit view of the pixels a context draws into (the selected bitmap of a
// memory context, a window's client area, the screen): row 0 is the top
// row; a pixel is 0x00RRGGBB (blue in the first byte). Null bits for a
// context without pixels. Valid until the next drawing call on it.
struct HxPixels {
  int width = 0;
  int height = 0;
  int stride = 0;            // bytes from one row to the next (negative for a bottom-up DIB)
  unsigned char* bits = nullptr;  // first byte of the top row
  unsigned int at(int x, int y) const {
    return *reinterpret_cast<const unsigned int*>(bits + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x) * 4) & 0xFFFFFFu;
  }
};
HxPixels hxDcPixels(HDC dc);
HxPixels hxBitmapPixels(HBITMAP bitmap);
// The client area of a window as drawn through its contexts (created at
// the client size on first use; null bits for a window never drawn into).
HxPixels hxWindowPixels(HWND hwnd);
// Writes what a context shows (or a bitmap) as a PNG file; false when it
// cannot be written.
bool hxSavePng(HDC dc, const wchar_t* path);
bool hxSaveBitmapPng(HBITMAP bitmap, const wchar_t* path);

// ---- for the window system -----------------------------------------------------
// A context on a window's client area (width x height pixels, client
// coordinates), or on the screen for a null window. It measures text with
// the notional metrics.
HDC hxGdiCreateWindowDC(HWND hwnd, int width, int height);
// Ends a window context, handing its record over.
std::vector<HxGdiOp> hxGdiReleaseWindowDC(HDC dc);
// Forgets the pixels of a destroyed window.
void hxGdiWindowDestroyed(HWND hwnd);
// Starts a record entry with the context's state (font, colours, pen and
// brush colours) and adds a finished one; drawing calls made while a
// context is quiet (HxGdiQuiet) draw pixels but add nothing to its record.
HxGdiOp hxGdiNewOp(HDC dc, const char* name);
void hxGdiAddOp(HDC dc, HxGdiOp op);
struct HxGdiQuiet {
  explicit HxGdiQuiet(HDC dc);
  ~HxGdiQuiet();
  HxGdiQuiet(const HxGdiQuiet&) = delete;
  HxGdiQuiet& operator=(const HxGdiQuiet&) = delete;
  HDC dc;
};
// Whether a context records its calls (true by default except on a DIB
// section, whose pixels are what its users read); answers the old setting.
bool hxGdiSetRecording(HDC dc, bool on);
// Makes an object permanent, as stock objects are (DeleteObject keeps it).
void hxGdiMakeStock(HGDIOBJ obj);
// Called with every object and context handle as it is deleted.
typedef void (*HxGdiHook)(void* handle);
void hxSetGdiDeleteHook(HxGdiHook hook);
// The font substitution file (face name -> installed family) used before
// fontconfig is asked; by default support/hxfont.map beside the programs
// or in the source tree.
void hxGdiSetFontMapFile(const wchar_t* path);
