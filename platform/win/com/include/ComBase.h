// The component object model in one process: the base interfaces, object
// creation through a class store, and the calls that start and run an
// object.
#pragma once

#include "Win32Types.h"

typedef LONG SCODE;
typedef DWORD LCID;
typedef LONG DISPID;

#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER)
#define COINIT_APARTMENTTHREADED 0x2
#define COINIT_MULTITHREADED 0x0

#define REGDB_E_CLASSNOTREG ((HRESULT)0x80040154L)
#define CLASS_E_NOAGGREGATION ((HRESULT)0x80040110L)
#define CO_E_CLASSSTRING ((HRESULT)0x800401F3L)
#define DISP_E_MEMBERNOTFOUND ((HRESULT)0x80020003L)

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct ITypeInfo;
struct VARIANT;
struct DISPPARAMS;
struct EXCEPINFO;

struct IDispatch : IUnknown {
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argError) = 0;
};

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

HRESULT CoInitialize(void* reserved);
HRESULT CoInitializeEx(void* reserved, DWORD flags);
void CoUninitialize();
// A new object of the class through its factory; aggregation is refused.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// Puts an object into its running state; objects here are always running.
HRESULT OleRun(IUnknown* object);

// The class store: a library registers each class it serves with its
// ProgID (may be null) and a factory that makes a new object and answers
// the asked interface.
typedef HRESULT (*HxComFactory)(REFIID riid, void** object);
bool hxComRegisterClass(REFCLSID clsid, LPCOLESTR progId, HxComFactory factory);
bool hxComUnregisterClass(REFCLSID clsid);
