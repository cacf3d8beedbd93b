// Checks of a file name typed on the command line: a legal name, an
// existing folder, not a bare extension. A relative name becomes a full
// path; a refused name gets a message for the caller to print.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <cstddef>
#include <cstdint>

#include "OdArray.h"
#include "OdString.h"

namespace lmutads {

enum CheckFileResult : int32_t {
  kFileNameValid = 0,      // the full path is written
  kFileNameTilde = 1,      // the name begins with "~"
  kFileNameEmpty = 2,      // no name
  kFileNameInvalid = 3,    // an illegal name
  kFileFolderMissing = 4,  // the folder does not exist
  kFileSystemError = 5     // the current folder could not be read
};

// The size of the message buffers callers pass.
constexpr size_t kCheckFileMessageSize = 520;

// path holds 260 characters. The message is written only on refusal and
// never past messageSize characters (the terminator included). Relative
// names are taken from the process's current folder; messages show
// extension.
CheckFileResult HxEdCheckFileName(const wchar_t* name, wchar_t* path, wchar_t* message,
                                  const OdArray<OdString>& extensions, const wchar_t* extension,
                                  size_t messageSize = kCheckFileMessageSize);
// The same from folder (the current folder when empty); messages show the
// first listed extension.
CheckFileResult HxEdCheckFileName2(const wchar_t* name, wchar_t* path, OdArray<OdString>& extensions,
                                   const wchar_t* folder, wchar_t* message,
                                   size_t messageSize = kCheckFileMessageSize);

}  // namespace lmutads

#pragma GCC visibility pop
