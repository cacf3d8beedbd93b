#include "OleAuto.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The byte length sits in the 32-bit word before the characters.
uint32_t* header(BSTR text) { return reinterpret_cast<uint32_t*>(text) - 1; }

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  size_t bytes = size_t(length) * sizeof(OLECHAR);
  if (bytes > 0x7FFFFFF0u) return nullptr;
  static_assert(alignof(OLECHAR) <= sizeof(uint32_t), "the characters follow the length word");
  void* block = std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR));
  if (!block) return nullptr;
  *static_cast<uint32_t*>(block) = uint32_t(bytes);
  BSTR out = reinterpret_cast<BSTR>(static_cast<uint32_t*>(block) + 1);
  if (text) std::wmemcpy(out, text, length);
  else std::wmemset(out, 0, length);
  out[length] = 0;
  return out;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, UINT(std::wcslen(text)));
}

void SysFreeString(BSTR text) {
  if (text) std::free(header(text));
}

UINT SysStringByteLen(BSTR text) { return text ? *header(text) : 0; }

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

void VariantInit(VARIANTARG* value) {
  if (!value) return;
  std::memset(static_cast<void*>(value), 0, sizeof(VARIANT));
  value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* value) {
  if (!value) return E_INVALIDARG;
  switch (value->vt) {
    case VT_BSTR: SysFreeString(value->bstrVal); break;
    case VT_UNKNOWN:
      if (value->punkVal) value->punkVal->Release();
      break;
    case VT_DISPATCH:
      if (value->pdispVal) value->pdispVal->Release();
      break;
    default: break;
  }
  VariantInit(value);
  return S_OK;
}

HRESULT VariantCopy(VARIANTARG* destination, const VARIANTARG* source) {
  if (!destination || !source) return E_INVALIDARG;
  if (destination == source) return S_OK;
  VariantClear(destination);
  std::memcpy(static_cast<void*>(destination), source, sizeof(VARIANT));
  switch (source->vt) {
    case VT_BSTR:
      destination->bstrVal = source->bstrVal ? SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal)) : nullptr;
      if (source->bstrVal && !destination->bstrVal) {
        VariantInit(destination);
        return E_OUTOFMEMORY;
      }
      break;
    case VT_UNKNOWN:
      if (destination->punkVal) destination->punkVal->AddRef();
      break;
    case VT_DISPATCH:
      if (destination->pdispVal) destination->pdispVal->AddRef();
      break;
    default: break;
  }
  return S_OK;
}
