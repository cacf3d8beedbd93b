#include "HxColorInput.h"

#include "AfxFileFind.h"
#include "CmColor.h"
#include "HxEdRegistry.h"
#include "MsXml6.h"
#include "ToolbeltTexts.h"
#include "Win32File.h"
#include "Win32String.h"
#include "hxcm.h"
#include "hxed.h"

namespace {

const wchar_t kKeywordDefault[] =
    L"Red Yellow Green Cyan Blue Magenta White True TRuecolor TRUecolour COlor BYLayer BYBlock "
    L"_Red Yellow Green Cyan Blue Magenta White True TRuecolor TRUecolour COlor BYLayer BYBlock";

// The last colour-book answer: the defaults of the next book prompt.
struct LastBook {
  OdString book;
  OdString color;
};

LastBook& last() {
  static LastBook l;
  return l;
}

OdString keywords() { return tbLoadKeywords(45000, kKeywordDefault); }

void say(unsigned id) { hxutPrintf(L"%s", tbLoadText(id).c_str()); }

// A message, then the end of input that LISP feeds (its result is not
// looked at: the prompt is asked again in every case).
void sayAndEnd(unsigned id) {
  say(id);
  hxedTerminalLsp(0);
}

// The name a book colour is shown and asked by.
OdString bookColorName(const OdCmColor& color) {
  return color.hasColorName() ? color.colorName() : color.colorNameForDisplay();
}

OdString typedAnswer() {
  wchar_t buf[132] = {0};
  hxedGetInput(buf, 132);
  buf[131] = 0;
  return OdString(buf);
}

bool isTrueColorKeyword(const OdString& k, bool ignoreCase) {
  for (const wchar_t* w : {L"True", L"TRuecolor", L"TRUecolour"})
    if (ignoreCase ? _wcsicmp(k.c_str(), w) == 0 : k == w) return true;
  return false;
}

bool same(const OdString& k, const wchar_t* w, bool ignoreCase) {
  return ignoreCase ? _wcsicmp(k.c_str(), w) == 0 : k == w;
}

// The default shown after the colour prompt for the colour as it is.
OdString currentDefault(const OdCmColor& color) {
  OdString name = color.colorNameForDisplay();
  OdString out;
  if (color.colorIndex() >= 1 && color.colorIndex() <= 7 && color.isByACI())
    out.format(L"<%d (%s)>: ", int(color.colorIndex()), name.c_str());
  else
    out = OdString(L"<") + name + L">: ";
  return out;
}

// Reads one book file: its name through the XML document; false when the
// document cannot be made, the file does not load or has no book name.
bool readBookName(const OdString& path, OdString& name) {
  IUnknown* unknown = nullptr;
  if (FAILED(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                              reinterpret_cast<void**>(&unknown))) ||
      !unknown)
    return false;
  OleRun(unknown);
  IXMLDOMDocument* doc = nullptr;
  HRESULT hr = unknown->QueryInterface(IID_IXMLDOMDocument, reinterpret_cast<void**>(&doc));
  unknown->Release();
  if (FAILED(hr) || !doc) return false;
  doc->put_async(VARIANT_FALSE);
  doc->put_validateOnParse(VARIANT_FALSE);
  doc->put_resolveExternals(VARIANT_FALSE);
  doc->put_preserveWhiteSpace(VARIANT_FALSE);
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_BSTR;
  source.bstrVal = SysAllocString(path.c_str());
  VARIANT_BOOL loaded = VARIANT_FALSE;
  doc->load(source, &loaded);
  VariantClear(&source);
  bool ok = false;
  if (loaded == VARIANT_TRUE) {
    BSTR query = SysAllocString(L"colorBook//bookName");
    IXMLDOMNode* node = nullptr;
    if (doc->selectSingleNode(query, &node) == S_OK && node) {
      BSTR text = nullptr;
      if (SUCCEEDED(node->get_text(&text))) {
        name = OdString(text ? text : L"");
        ok = true;
      }
      SysFreeString(text);
      node->Release();
    }
    SysFreeString(query);
  }
  doc->Release();
  return ok;
}

// The colour prompt of hxedSetColorPrompt and hxedSetColorPromptExt: an
// index from 1 to 255, Enter for the colour as it is, or a keyword; the
// true-colour and book keywords go on to their own prompts. ignoreCase
// tells whether typed keywords are compared without regard to case.
bool askColorIndex(const OdString& prompt, OdCmColor& color, bool allowByLayerBlock, bool ignoreCase) {
  OdString kw = keywords();
  for (;;) {
    hxedInitGet(128, kw.c_str());
    int value = 0;
    int r = hxedGetInt(prompt.c_str(), &value);
    if (r == RTNORM) {
      if (value >= 1 && value <= 255) {
        color.setColorIndex(OdInt16(value));
        return true;
      }
      sayAndEnd(20009);
      continue;
    }
    if (r == RTNONE) {
      color.setColorIndex(color.colorIndex());
      return true;
    }
    if (r == RTCAN) return false;
    if (r != RTKWORD) continue;
    OdString answer = typedAnswer();
    if (isTrueColorKeyword(answer, ignoreCase)) return hxGetTrueColorFromInput(color);
    if (same(answer, L"COlor", ignoreCase)) return hxGetBookColorFromInput(color);
    if (!allowByLayerBlock && (same(answer, L"BYLayer", ignoreCase) || same(answer, L"BYBlock", ignoreCase))) {
      say(20010);
      continue;
    }
    // The colour names take BYLayer and BYBlock in any case too.
    if (hxcmGetColorFromACIName(color, answer.c_str()) == eOk) return true;
    sayAndEnd(20011);
  }
}

}  // namespace

bool hxGetBookPath(OdArray<OdString>& folders) {
  CHxEdRegistry profile;
  if (CHxEdRegistry::GetCurrentProfileKeyEx(profile) != 0) return false;
  CHxEdRegistry general;
  if (profile.openSubKey(L"General", general) != 0) return false;
  CString value;
  if (!general.GetValueS(L"ColorBookLocation", value)) return false;
  std::wstring text = value.GetString();
  size_t start = 0;
  while (start < text.size()) {
    size_t semi = text.find(L';', start);
    std::wstring segment = text.substr(start, semi == std::wstring::npos ? std::wstring::npos : semi - start);
    if (segment.empty()) break;
    segment += L'\\';
    DWORD need = ExpandEnvironmentStringsW(segment.c_str(), nullptr, 0);
    std::wstring expanded(need ? need : 1, L'\0');
    ExpandEnvironmentStringsW(segment.c_str(), expanded.data(), DWORD(expanded.size()));
    folders.append(OdString(expanded.c_str()));
    if (semi == std::wstring::npos) break;
    start = semi + 1;
  }
  return true;
}

bool EnumBookNames(OdArray<OdString>& names, OdArray<OdString>& paths) {
  OdArray<OdString> folders;
  hxGetBookPath(folders);
  for (const OdString& folder : folders) {
    CFileFind finder;
    BOOL more = finder.FindFile((folder + L"\\*.acb").c_str());
    while (more) {
      more = finder.FindNextFile();
      if (finder.IsDots()) continue;
      OdString path = folder + L"\\" + OdString(finder.GetFileName().GetString());
      paths.append(path);
      OdString name;
      if (!readBookName(path, name)) return false;
      names.append(name);
    }
  }
  return true;
}

bool hxGetEnvPath(OdString name, OdArray<OdString>& out) {
  wchar_t buf[512] = {0};
  if (hxedGetEnv(name.c_str(), buf, 512) != RTNORM) buf[0] = 0;
  buf[511] = 0;
  std::wstring value(buf);
  if (value.empty()) return false;
  size_t start = 0;
  for (size_t semi = value.find(L';'); semi != std::wstring::npos; semi = value.find(L';', start)) {
    out.append(OdString(value.substr(start, semi - start).c_str()));
    start = semi + 1;
  }
  if (start < value.size()) out.append(OdString(value.substr(start).c_str()));
  return true;
}

bool hxGetTrueColorFromInput(OdCmColor& color) {
  for (;;) {
    hxedInitGet(128, nullptr);
    int value = 0;
    int r = hxedGetInt(tbLoadText(20000).c_str(), &value);
    if (r == RTCAN) return false;
    if (r == RTNORM) {
      sayAndEnd(20001);
      continue;
    }
    if (hxcmGetColorFromRGBName(color, typedAnswer().c_str()) != kHxcmNotRgbTriple) return true;
    sayAndEnd(20001);
  }
}

bool hxGetBookColorFromInput(OdCmColor& color) {
  LastBook& remembered = last();
  if (!color.bookName().isEmpty()) {
    remembered.book = color.bookName();
    remembered.color = bookColorName(color);
  }
  bool withDefaults = !remembered.book.isEmpty();
  OdArray<OdString> names, paths;
  EnumBookNames(names, paths);

  OdString book;
  for (;;) {
    OdString prompt = withDefaults ? tbLoadText(20002) + L"<" + remembered.book + L">:" : tbLoadText(20003);
    wchar_t buf[132] = {0};
    if (hxedGetString(1, prompt.c_str(), buf, 132) == RTCAN) return false;
    buf[131] = 0;
    OdString answer(buf);
    if (answer.isEmpty() && withDefaults) {
      book = remembered.book;
      break;
    }
    int typed = answer.getLength();
    if (typed >= 4)
      for (const OdString& name : names) {
        int compared = name.getLength() < typed ? name.getLength() : typed;
        if (CompareStringW(0, NORM_IGNORECASE, name.c_str(), compared, answer.c_str(), typed) == CSTR_EQUAL) {
          book = name;
          break;
        }
      }
    if (!book.isEmpty()) break;
    sayAndEnd(20004);
  }

  for (;;) {
    OdString prompt = withDefaults ? tbLoadText(20005) + L"<" + remembered.color + L">:" : tbLoadText(20006);
    wchar_t buf[132] = {0};
    if (hxedGetString(1, prompt.c_str(), buf, 132) == RTCAN) return false;
    buf[131] = 0;
    OdString colorName(buf);
    if (colorName.isEmpty()) {
      if (!withDefaults) {
        sayAndEnd(20007);
        continue;
      }
      colorName = remembered.color;
    }
    if (hxcmGetColorFromColorBookName(color, book.c_str(), colorName.c_str()) == eOk) {
      remembered.book = color.bookName();
      remembered.color = bookColorName(color);
      return true;
    }
    sayAndEnd(20007);
  }
}

bool hxedSetColorPrompt(wchar_t* prefix, OdCmColor& color, bool allowByLayerBlock) {
  OdString prompt = OdString(prefix ? prefix : L"") + tbLoadText(20008) + currentDefault(color);
  return askColorIndex(prompt, color, allowByLayerBlock, false);
}

bool hxedSetColorPromptEx(wchar_t* prefix, OdCmColor& color, bool allowByLayerBlock, int& negative,
                          bool allowNegative) {
  OdString kw = keywords();
  for (;;) {
    hxedInitGet(128, kw.c_str());
    OdString prompt = OdString(prefix ? prefix : L"") + tbLoadText(20012);
    int value = 0;
    int r = hxedGetInt(prompt.c_str(), &value);
    if (r == RTNORM) {
      int magnitude = value < 0 ? -value : value;
      bool accepted = (value > 0 && value < 256) || (allowNegative && magnitude > 0 && magnitude < 256);
      if (accepted) {
        if (value < 0) negative = -1;
        color.setColorIndex(OdInt16(magnitude));
        return true;
      }
      sayAndEnd(20013);
      continue;
    }
    if (r == RTNONE) {
      color.setColorIndex(OdCmEntityColor::kACIbyLayer);
      return true;
    }
    if (r == RTCAN) return false;
    if (r != RTKWORD) continue;
    OdString answer = typedAnswer();
    if (isTrueColorKeyword(answer, false)) return hxGetTrueColorFromInput(color);
    if (answer == L"COlor") return hxGetBookColorFromInput(color);
    if (!allowByLayerBlock && (answer == L"BYLayer" || answer == L"BYBlock")) {
      sayAndEnd(20014);
      continue;
    }
    if (hxcmGetColorFromACIName(color, answer.c_str()) == eOk) return true;
    sayAndEnd(20015);
  }
}

bool hxedSetColorPromptExt(const wchar_t* defaultText, OdCmColor& color, bool allowByLayerBlock) {
  OdString shown;
  if (defaultText) shown.format(L"%s%s%s", L"<", defaultText, L">: ");
  else shown = currentDefault(color);
  OdString prompt;
  prompt.format(L"\n%s%s", tbLoadText(20008).c_str(), shown.c_str());
  return askColorIndex(prompt, color, allowByLayerBlock, true);
}
