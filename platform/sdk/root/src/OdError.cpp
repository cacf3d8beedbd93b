#include "OdError.h"

OdString OdError::description() const {
  if (!m_description.isEmpty()) return m_description;
  return OdString(odResultName(m_code));
}

const wchar_t* odResultName(OdResult res) {
  switch (res) {
#define HX_RESULT_NAME(n) \
  case n:                 \
    return L## #n;
    HX_RESULT_NAME(eOk)
    HX_RESULT_NAME(eNotImplementedYet)
    HX_RESULT_NAME(eNotApplicable)
    HX_RESULT_NAME(eInvalidInput)
    HX_RESULT_NAME(eOutOfMemory)
    HX_RESULT_NAME(eBufferTooSmall)
    HX_RESULT_NAME(eInvalidOpenState)
    HX_RESULT_NAME(eHandleExists)
    HX_RESULT_NAME(eNullHandle)
    HX_RESULT_NAME(eUnknownHandle)
    HX_RESULT_NAME(eNullObjectPointer)
    HX_RESULT_NAME(eNullObjectId)
    HX_RESULT_NAME(eNullEntityPointer)
    HX_RESULT_NAME(eIllegalEntityType)
    HX_RESULT_NAME(eKeyNotFound)
    HX_RESULT_NAME(eDuplicateKey)
    HX_RESULT_NAME(eInvalidIndex)
    HX_RESULT_NAME(eAlreadyInDb)
    HX_RESULT_NAME(eInvalidSymbolTableName)
    HX_RESULT_NAME(eWrongObjectType)
    HX_RESULT_NAME(eWrongDatabase)
    HX_RESULT_NAME(eObjectToBeDeleted)
    HX_RESULT_NAME(eEndOfFile)
    HX_RESULT_NAME(eNotOpenForRead)
    HX_RESULT_NAME(eNotOpenForWrite)
    HX_RESULT_NAME(eNotThatKindOfClass)
    HX_RESULT_NAME(eInvalidDxfCode)
    HX_RESULT_NAME(eInvalidResBuf)
    HX_RESULT_NAME(eBadDxfSequence)
    HX_RESULT_NAME(eFileNotFound)
    HX_RESULT_NAME(eCantOpenFile)
    HX_RESULT_NAME(eFileAccessErr)
    HX_RESULT_NAME(eWasErased)
    HX_RESULT_NAME(eWasNotErased)
    HX_RESULT_NAME(eOnLockedLayer)
    HX_RESULT_NAME(eDuplicateRecordName)
    HX_RESULT_NAME(eSelfReference)
    HX_RESULT_NAME(eNotInDatabase)
    HX_RESULT_NAME(eDegenerateGeometry)
    HX_RESULT_NAME(eBadDwgHeader)
    HX_RESULT_NAME(eNoDatabase)
    HX_RESULT_NAME(eNotInitializedYet)
    HX_RESULT_NAME(eCoordinateOutOfRange)
    HX_RESULT_NAME(eInvalidInputValue)
    HX_RESULT_NAME(eNoIntersections)
    HX_RESULT_NAME(eNotSupported)
#undef HX_RESULT_NAME
    default:
      return L"eUnknownError";
  }
}
