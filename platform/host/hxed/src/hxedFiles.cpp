// Files asked of the user: the host's file dialog, which the console asks
// on the command line, and the files the document manager needs (open,
// recover, DXF import, save, save as with the file format, DXF out).
#include <string>

#include "CLmSystem.h"
#include "HxApDocManager.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSession.h"
#include "hxedTexts.h"
#include "hxut.h"

using namespace hxed;

namespace {

std::wstring firstExtension(const wchar_t* ext) {
  std::wstring e = ext ? ext : L"";
  size_t end = e.find_first_of(L";, ");
  if (end != std::wstring::npos) e = e.substr(0, end);
  while (!e.empty() && (e[0] == L'*' || e[0] == L'.')) e.erase(0, 1);
  return e;
}

bool fileExists(const std::wstring& path) { return hxutPathExists(path.c_str()); }

}  // namespace

int hxedGetFileNavDialog(const wchar_t* title, const wchar_t* defaultName, const wchar_t* ext, const wchar_t*,
                         int flags, resbuf* result) {
  return hxedGetFileD(title, defaultName, ext, flags, result);
}

int hxedGetFileD(const wchar_t* title, const wchar_t* defaultName, const wchar_t* ext, int flags, resbuf* result) {
  if (!result) return RTERROR;
  const bool create = (flags & 1) != 0;
  std::wstring dflt = defaultName ? defaultName : L"";
  std::wstring prompt = std::wstring(L"\n") + (title && *title ? title : L"Enter file name");
  if (!dflt.empty()) prompt += L" <" + dflt + L">";
  prompt += L": ";
  for (;;) {
    wchar_t answer[2048] = {0};
    int r = hxedGetString(1, prompt.c_str(), answer, 2048);
    if (r != RTNORM) return r;
    std::wstring path = answer;
    while (!path.empty() && path.back() == L' ') path.pop_back();
    if (path.size() > 1 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    if (path.empty()) path = dflt;
    if (path.empty()) return RTNONE;
    if (hxutPathFindExtension(path).empty() && !firstExtension(ext).empty()) path += L"." + firstExtension(ext);
    if (create) {
      if (fileExists(path)) {
        CLmSystem* sys = CLmSystem::instance();
        int answerBox = sys ? sys->messageBox(sys->title(), odFormatWide(text::kFileExists, path.c_str()).c_str(),
                                              kHxMbYesNo | kHxMbDefButton2)
                            : kHxIdNo;
        if (answerBox != kHxIdYes) continue;
      }
    } else {
      wchar_t found[4096];
      if (hxedFindFile(path.c_str(), found, 4096) != RTNORM) {
        print(odFormatWide(text::kFileNotFound, path.c_str()));
        continue;
      }
      path = found;
    }
    result->restype = RTSTR;
    result->resval.rstring = odutNewString(path.c_str());
    result->rbnext = nullptr;
    return RTNORM;
  }
}

namespace {

struct FormatName {
  const wchar_t* keyword;
  HxApDocument::SaveFormat format;
};
const FormatName kFormats[] = {
    {L"R12", HxApDocument::kR12_dxf},     {L"2000", HxApDocument::kR2000_dwg}, {L"2004", HxApDocument::kR2004_dwg},
    {L"2007", HxApDocument::kR2007_dwg},  {L"2010", HxApDocument::kR2010_dwg}, {L"2013", HxApDocument::kR2013_dwg},
    {L"2018", HxApDocument::kR2018_dwg},
};

const wchar_t* formatKeyword(HxApDocument::SaveFormat f) {
  for (const auto& k : kFormats)
    if (k.format == f) return k.keyword;
  return L"2018";
}

bool askFile(const wchar_t* title, const OdString& dflt, const wchar_t* ext, int flags, OdString& path) {
  resbuf rb{};
  int r = hxedGetFileD(title, dflt.c_str(), ext, flags, &rb);
  if (r != RTNORM || rb.restype != RTSTR || !rb.resval.rstring) return false;
  path = rb.resval.rstring;
  odutDelString(rb.resval.rstring);
  return true;
}

bool askDocumentFile(HxApFileRequest& request) {
  switch (request.kind) {
    case HxApFileRequest::kOpen: return askFile(text::kOpenDrawing, request.defaultName, L"dwg;dxf", 0, request.path);
    case HxApFileRequest::kRecover:
      return askFile(text::kRecoverDrawing, request.defaultName, L"dwg;dxf", 0, request.path);
    case HxApFileRequest::kDxfImport:
      return askFile(text::kImportDxf, request.defaultName, L"dxf", 0, request.path);
    case HxApFileRequest::kDxfOut: return askFile(text::kSaveDxf, request.defaultName, L"dxf", 1, request.path);
    case HxApFileRequest::kSave: return askFile(text::kSaveDrawing, request.defaultName, L"dwg;dxf", 1, request.path);
    case HxApFileRequest::kSaveAs: {
      hxedInitGet(0, text::kFileFormatKeywords);
      wchar_t kw[64] = {0};
      int r = hxedGetKword(odFormatWide(text::kFileFormat, formatKeyword(request.format)).c_str(), kw, 64);
      if (r == RTNORM) {
        for (const auto& k : kFormats)
          if (std::wstring(kw) == k.keyword) request.format = k.format;
      } else if (r != RTNONE) {
        return false;
      }
      return askFile(text::kSaveDrawing, request.defaultName, L"dwg;dxf", 1, request.path);
    }
  }
  return false;
}

}  // namespace

namespace hxed {
void installFileAsker() { hxapSetFileAsker(&askDocumentFile); }
}  // namespace hxed
