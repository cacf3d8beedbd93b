// Global memory, the clipboard, file drops, temporary file names, threads
// and the process list, as the Windows API gives them. The clipboard is an
// in-process store: what one part of the program puts on it, any other
// part reads back; a desktop clipboard is not reached.
#pragma once

#include <string>

#include "Win32Types.h"

// ---- global memory ----------------------------------------------------------------
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// A block of memory known by its handle; a lock gives its bytes. The
// handle stays valid until GlobalFree.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
// Null when freed; the handle itself when it is not a block of this kind.
HGLOBAL GlobalFree(HGLOBAL memory);

// ---- the clipboard ------------------------------------------------------------------
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16

// Registered formats get ids from 0xC000 on; the same name (case ignored)
// gives the same id.
UINT RegisterClipboardFormatW(LPCWSTR name);
int GetClipboardFormatNameW(UINT format, LPWSTR name, int maxCount);
// One opener at a time: OpenClipboard fails while another window holds it
// open. EmptyClipboard frees what the clipboard held and makes the opener
// its owner.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
// The clipboard takes the data: a global memory block for most formats, an
// HENHMETAFILE for CF_ENHMETAFILE, an HBITMAP for CF_BITMAP; it frees them
// when it is emptied. The clipboard must be open.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The data of a format while the clipboard is open; it stays the
// clipboard's. CF_UNICODETEXT, CF_TEXT and CF_OEMTEXT give each other's text
// when only one of them was set.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// The formats in the order they were set (0 starts, 0 ends).
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();
// Increases with every change of the contents.
DWORD GetClipboardSequenceNumber();

// ---- dropped files ------------------------------------------------------------------
HX_DECLARE_HANDLE(HDROP);
// The block behind an HDROP (a global memory handle): the offset of the
// file list, the drop point, and whether the names are wide. The list is
// the names one after another, each ended by a zero, and an empty name at
// the end.
struct DROPFILES {
  DWORD pFiles;
  LONG ptX, ptY;
  BOOL fNC;
  BOOL fWide;
};
// index 0xFFFFFFFF gives the number of files; otherwise the length of the
// name at index, copied when a buffer is given.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR file, UINT count);
void DragFinish(HDROP drop);
// A global memory block in the file-drop layout for the names (wide).
HGLOBAL hxMakeFileDrop(const std::wstring* names, size_t count);

// ---- temporary files, threads, processes ---------------------------------------------
// The folder for temporary files (with its trailing separator).
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
// A file name in folder made of the prefix (three characters used) and a
// hexadecimal number: unique 0 makes a new empty file with a name no file
// has; another value is used as the number, and no file is made. The
// number used, or 0 on failure (a name that does not fit MAX_PATH fails).
UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR name);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
void Sleep(DWORD milliseconds);

// The process list: one entry per running process with the name of its
// program.
#define TH32CS_SNAPPROCESS 0x00000002
struct PROCESSENTRY32W {
  DWORD dwSize;
  DWORD cntUsage;
  DWORD th32ProcessID;
  ULONG_PTR th32DefaultHeapID;
  DWORD th32ModuleID;
  DWORD cntThreads;
  DWORD th32ParentProcessID;
  LONG pcPriClassBase;
  DWORD dwFlags;
  WCHAR szExeFile[MAX_PATH];
};
HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry);
BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry);
BOOL CloseHandle(HANDLE handle);

// ---- for the host and tests ----------------------------------------------------------
// Frees what the clipboard holds and closes it (a new session).
void hxResetClipboard();
// Frees data of a clipboard format as the clipboard does: a global memory
// block, a bitmap (CF_BITMAP), or through the release installed for other
// handles (an enhanced metafile).
void hxReleaseClipboardData(UINT format, HANDLE data);
typedef void (*HxClipboardDataRelease)(UINT format, HANDLE data);
void hxSetClipboardDataRelease(HxClipboardDataRelease release);
