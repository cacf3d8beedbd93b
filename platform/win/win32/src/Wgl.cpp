// The OpenGL binding of device contexts over EGL: contexts render into an
// off-screen buffer of the target's size, and presenting copies its pixels
// into the target's pixel buffer.
#include "Win32Wgl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "GdiInternal.h"

using namespace hxgdi;

namespace {

// The formats offered: 1 double-buffered for windows, 2 single-buffered
// for windows and bitmaps (GDI may draw on it too).
const int kFormats = 2;

PIXELFORMATDESCRIPTOR describe(int format) {
  PIXELFORMATDESCRIPTOR p{};
  p.nSize = sizeof p;
  p.nVersion = 1;
  p.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW |
              (format == 1 ? PFD_DOUBLEBUFFER : (PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI));
  p.iPixelType = PFD_TYPE_RGBA;
  p.cColorBits = 32;
  p.cRedBits = p.cGreenBits = p.cBlueBits = p.cAlphaBits = 8;
  p.cRedShift = 16;
  p.cGreenShift = 8;
  p.cBlueShift = 0;
  p.cAlphaShift = 24;
  p.cDepthBits = 24;
  p.cStencilBits = 8;
  p.iLayerType = PFD_MAIN_PLANE;
  return p;
}

struct Egl {
  bool tried = false;
  EGLDisplay dpy = EGL_NO_DISPLAY;
  EGLConfig cfg = nullptr;
};

struct Context {
  EGLContext ctx = EGL_NO_CONTEXT;
  EGLSurface pbuf = EGL_NO_SURFACE;
  int w = 0, h = 0;
  bool used = false;
  HDC dc = nullptr;  // the context it was last made current with
  int format = 0;
};

struct Wgl {
  std::mutex m;
  Egl egl;
  std::map<uintptr_t, std::unique_ptr<Context>> contexts;
  std::map<uintptr_t, int> formats;  // window or bitmap -> pixel format
  uintptr_t next = 0x7000000;
};

Wgl& W() {
  static Wgl* w = new Wgl();
  return *w;
}

thread_local HGLRC t_current = nullptr;
thread_local HDC t_currentDc = nullptr;

bool initEgl() {
  Egl& e = W().egl;
  if (e.tried) return e.dpy != EGL_NO_DISPLAY;
  e.tried = true;
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay dpy = EGL_NO_DISPLAY;
  if (getPlatformDisplay) dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (dpy == EGL_NO_DISPLAY) dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (dpy == EGL_NO_DISPLAY) return false;
  EGLint major = 0, minor = 0;
  if (!eglInitialize(dpy, &major, &minor)) return false;
  if (!eglBindAPI(EGL_OPENGL_API)) {
    eglTerminate(dpy);
    return false;
  }
  const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_RED_SIZE, 8,
                          EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24,
                          EGL_STENCIL_SIZE, 8, EGL_NONE};
  EGLint n = 0;
  if (!eglChooseConfig(dpy, attrs, &e.cfg, 1, &n) || n < 1) {
    eglTerminate(dpy);
    return false;
  }
  e.dpy = dpy;
  return true;
}

EGLContext makeEglContext(EGLContext share) {
  const EGLint attrs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  return eglCreateContext(W().egl.dpy, W().egl.cfg, share, attrs);
}

Context* ctxOf(HGLRC rc) {
  auto it = W().contexts.find(reinterpret_cast<uintptr_t>(rc));
  return it == W().contexts.end() ? nullptr : it->second.get();
}

// What a context draws into: a window (by handle) or a bitmap.
uintptr_t targetKey(Dc& d) {
  if (d.kind == DcKind::Memory) return reinterpret_cast<uintptr_t>(d.st.bitmap);
  return reinterpret_cast<uintptr_t>(d.hwnd) | 1u;
}

bool targetSize(Dc& d, int& w, int& h) {
  std::shared_ptr<Surface> s = surfaceOf(d);
  if (!s) return false;
  w = s->w;
  h = s->h;
  return w > 0 && h > 0;
}

// Copies the rendered image of the current context into a context's pixels
// (the GL image's first row is the bottom one).
void present(Context& c, Dc& d) {
  std::shared_ptr<Surface> s = surfaceOf(d);
  if (!s || c.w <= 0 || c.h <= 0) return;
  glFinish();
  std::vector<uint32_t> px(size_t(c.w) * size_t(c.h));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, c.w, c.h, GL_BGRA, GL_UNSIGNED_BYTE, px.data());
  s->begin();
  int w = std::min(c.w, s->w), h = std::min(c.h, s->h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* in = &px[size_t(c.h - 1 - y) * size_t(c.w)];
    uint32_t* out = s->row(y);
    for (int x = 0; x < w; ++x) out[x] = in[x] & 0xFFFFFFu;
  }
  s->end();
  if (s->cs) cairo_surface_mark_dirty(s->cs);
}

bool bind(Context& c, Dc& d) {
  int w, h;
  if (!targetSize(d, w, h)) return false;
  Egl& e = W().egl;
  if (c.pbuf == EGL_NO_SURFACE || c.w != w || c.h != h) {
    if (c.pbuf != EGL_NO_SURFACE) {
      eglMakeCurrent(e.dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroySurface(e.dpy, c.pbuf);
    }
    const EGLint attrs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    c.pbuf = eglCreatePbufferSurface(e.dpy, e.cfg, attrs);
    if (c.pbuf == EGL_NO_SURFACE) return false;
    c.w = w;
    c.h = h;
  }
  return eglMakeCurrent(e.dpy, c.pbuf, c.pbuf, c.ctx) == EGL_TRUE;
}

}  // namespace

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd) {
  if (!dcOf(dc) || !pfd) return 0;
  if (pfd->dwFlags & PFD_DRAW_TO_BITMAP) return 2;
  if ((pfd->dwFlags & PFD_DOUBLEBUFFER) || (pfd->dwFlags & PFD_DOUBLEBUFFER_DONTCARE)) return 1;
  return 2;
}

int DescribePixelFormat(HDC dc, int format, UINT size, LPPIXELFORMATDESCRIPTOR pfd) {
  if (!dcOf(dc)) return 0;
  if (pfd && format >= 1 && format <= kFormats) {
    PIXELFORMATDESCRIPTOR p = describe(format);
    std::memcpy(pfd, &p, std::min<size_t>(size, sizeof p));
  } else if (pfd && format != 0) {
    return 0;
  }
  return kFormats;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
  Dc* d = dcOf(dc);
  if (!d || format < 1 || format > kFormats) return FALSE;
  if (d->kind == DcKind::Memory && format == 1) return FALSE;  // a bitmap takes no double buffer
  std::lock_guard<std::mutex> lock(W().m);
  uintptr_t k = targetKey(*d);
  auto it = W().formats.find(k);
  // A format is set once; setting the same one again is harmless.
  if (it != W().formats.end()) return it->second == format ? TRUE : FALSE;
  W().formats[k] = format;
  return TRUE;
}

int GetPixelFormat(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(W().m);
  auto it = W().formats.find(targetKey(*d));
  return it == W().formats.end() ? 0 : it->second;
}

HGLRC wglCreateContext(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return nullptr;
  std::lock_guard<std::mutex> lock(W().m);
  auto fmt = W().formats.find(targetKey(*d));
  if (fmt == W().formats.end()) return nullptr;
  if (!initEgl()) return nullptr;
  auto c = std::make_unique<Context>();
  c->ctx = makeEglContext(EGL_NO_CONTEXT);
  if (c->ctx == EGL_NO_CONTEXT) return nullptr;
  c->format = fmt->second;
  uintptr_t h = W().next;
  W().next += 4;
  W().contexts[h] = std::move(c);
  return reinterpret_cast<HGLRC>(h);
}

BOOL wglDeleteContext(HGLRC rc) {
  std::lock_guard<std::mutex> lock(W().m);
  Context* c = ctxOf(rc);
  if (!c) return FALSE;
  Egl& e = W().egl;
  if (t_current == rc) {
    eglMakeCurrent(e.dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    t_current = nullptr;
    t_currentDc = nullptr;
  }
  if (c->pbuf != EGL_NO_SURFACE) eglDestroySurface(e.dpy, c->pbuf);
  eglDestroyContext(e.dpy, c->ctx);
  W().contexts.erase(reinterpret_cast<uintptr_t>(rc));
  return TRUE;
}

BOOL wglMakeCurrent(HDC dc, HGLRC rc) {
  std::lock_guard<std::mutex> lock(W().m);
  Egl& e = W().egl;
  // Releasing a single-buffered context shows what it drew.
  if (Context* old = ctxOf(t_current)) {
    Dc* od = dcOf(t_currentDc);
    if (od && old->format == 2 && (t_current != rc || t_currentDc != dc)) present(*old, *od);
  }
  if (!rc) {
    if (e.dpy != EGL_NO_DISPLAY) eglMakeCurrent(e.dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    t_current = nullptr;
    t_currentDc = nullptr;
    return TRUE;
  }
  Context* c = ctxOf(rc);
  Dc* d = dcOf(dc);
  if (!c || !d) return FALSE;
  auto fmt = W().formats.find(targetKey(*d));
  if (fmt == W().formats.end() || fmt->second != c->format) return FALSE;
  if (!bind(*c, *d)) return FALSE;
  c->used = true;
  c->dc = dc;
  t_current = rc;
  t_currentDc = dc;
  return TRUE;
}

HGLRC wglGetCurrentContext() { return t_current; }
HDC wglGetCurrentDC() { return t_currentDc; }

PROC wglGetProcAddress(LPCSTR name) {
  if (!name || !t_current) return nullptr;
  return reinterpret_cast<PROC>(eglGetProcAddress(name));
}

BOOL wglShareLists(HGLRC src, HGLRC dst) {
  std::lock_guard<std::mutex> lock(W().m);
  Context* a = ctxOf(src);
  Context* b = ctxOf(dst);
  if (!a || !b || a == b || b->used) return FALSE;
  EGLContext shared = makeEglContext(a->ctx);
  if (shared == EGL_NO_CONTEXT) return FALSE;
  eglDestroyContext(W().egl.dpy, b->ctx);
  b->ctx = shared;
  return TRUE;
}

BOOL SwapBuffers(HDC dc) {
  std::lock_guard<std::mutex> lock(W().m);
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  uintptr_t key = targetKey(*d);
  // The context now current on this target, else the last one made
  // current with it.
  Context* c = nullptr;
  if (Dc* cd = dcOf(t_currentDc); cd && targetKey(*cd) == key) c = ctxOf(t_current);
  if (!c) {
    for (auto& [h, ctx] : W().contexts) {
      Dc* cd = dcOf(ctx->dc);
      if (cd && targetKey(*cd) == key && ctx->pbuf != EGL_NO_SURFACE) c = ctx.get();
    }
    if (!c) return FALSE;
    Egl& e = W().egl;
    EGLContext prevCtx = eglGetCurrentContext();
    EGLSurface prevDraw = eglGetCurrentSurface(EGL_DRAW), prevRead = eglGetCurrentSurface(EGL_READ);
    eglMakeCurrent(e.dpy, c->pbuf, c->pbuf, c->ctx);
    present(*c, *d);
    eglMakeCurrent(e.dpy, prevDraw, prevRead, prevCtx);
    return TRUE;
  }
  present(*c, *d);
  return TRUE;
}
