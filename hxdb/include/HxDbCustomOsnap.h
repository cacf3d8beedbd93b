// Custom object-snap modes that plug-in modules add to the host: a mode
// (keywords, the protocol class its entities implement, the marker and the
// tool-tip), and the process-wide manager of the registered modes.
#pragma once

#include <vector>

#include "HxDbRxClasses.h"
#include "OdResult.h"
#include "hxdbExport.h"

class OdRxClass;

class HXDB_API HxDbCustomOsnapMode {
 public:
  HxDbCustomOsnapMode();
  HxDbCustomOsnapMode(const HxDbCustomOsnapMode&);
  HxDbCustomOsnapMode& operator=(const HxDbCustomOsnapMode&);
  virtual ~HxDbCustomOsnapMode();
  virtual const OdChar* localModeString() const = 0;
  virtual const OdChar* globalModeString() const = 0;
  virtual const OdRxClass* getProtocolClass() const = 0;
  virtual HxGiGlyph* glyph() = 0;
  virtual const OdChar* tooltipString() const = 0;
};

class HXDB_API HxDbCustomOsnapManager {
 public:
  HxDbCustomOsnapManager();
  HxDbCustomOsnapManager(const HxDbCustomOsnapManager&);
  HxDbCustomOsnapManager& operator=(const HxDbCustomOsnapManager&);
  // eInvalidIndex (23) when the mode is registered already.
  virtual OdResult addCustomOsnapMode(HxDbCustomOsnapMode* pMode) = 0;
  // eDuplicateKey (22) when the mode is not registered.
  virtual OdResult removeCustomOsnapMode(HxDbCustomOsnapMode* pMode) = 0;
  virtual OdResult activateOsnapMode(const OdChar* keyword) = 0;
  virtual OdResult deactivateOsnapMode(const OdChar* keyword) = 0;
  virtual bool modeIsActive(const OdChar* keyword) = 0;
  // The host's object-snap marker size in pixels.
  virtual int osnapGlyphSize() const = 0;

 protected:
  ~HxDbCustomOsnapManager() = default;
};

class HXDB_API HxDbCustomOsnapManagerImpl : public HxDbCustomOsnapManager {
 public:
  HxDbCustomOsnapManagerImpl();
  HxDbCustomOsnapManagerImpl(const HxDbCustomOsnapManagerImpl&);
  HxDbCustomOsnapManagerImpl& operator=(const HxDbCustomOsnapManagerImpl&);
  virtual ~HxDbCustomOsnapManagerImpl();
  OdResult addCustomOsnapMode(HxDbCustomOsnapMode* pMode) override;
  OdResult removeCustomOsnapMode(HxDbCustomOsnapMode* pMode) override;
  OdResult activateOsnapMode(const OdChar* keyword) override;
  OdResult deactivateOsnapMode(const OdChar* keyword) override;
  bool modeIsActive(const OdChar* keyword) override;
  int osnapGlyphSize() const override;

  struct Entry {
    HxDbCustomOsnapMode* mode;
    bool active;
  };
  const std::vector<Entry>& entries() const { return m_entries; }

 private:
  Entry* find(const OdChar* keyword);
  std::vector<Entry> m_entries;
};

// The manager (made on first use, for the life of the process).
HXDB_API HxDbCustomOsnapManager* hxdbCustomOsnapManager();
// Number of registered modes.
HXDB_API int hxdbCustomOsnapModeSize();
// The protocol class of the mode at index (the mode in *mode), or null.
HXDB_API const OdRxClass* hxdbFindCustomOsnapMode(int index, HxDbCustomOsnapMode** mode);

// Keeps the host from vetoing the database writes of its scope. Guards
// nest: the check comes back when the outermost guard ends.
class HXDB_API HxDbDisableCheckSaveVeto {
 public:
  HxDbDisableCheckSaveVeto();
  ~HxDbDisableCheckSaveVeto();
  HxDbDisableCheckSaveVeto(const HxDbDisableCheckSaveVeto&) = delete;
  HxDbDisableCheckSaveVeto& operator=(const HxDbDisableCheckSaveVeto&) = delete;
};

// The SDK's current DGN underlay host; the underlay module is asked for
// once when there is none.
HXDB_API void* hxdbGetCurrentDgnHost();
