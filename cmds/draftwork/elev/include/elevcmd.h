// ELEV sets the default elevation and thickness of new entities; BROWSER
// (also URL) opens a web address in the program registered for web pages.
#pragma once

#include "OdString.h"
#include "RxCommand.h"

class CHxElevCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxElevCmd)
 public:
  OdUInt32 commandFlags() const override { return 1; }
  const wchar_t* idString() const override { return L"ELEVCMD"; }
  int execute() override;
};

class CHxBrowserCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxBrowserCmd)
 public:
  const wchar_t* idString() const override { return L"BROWSERCMD"; }
  int execute() override;
  // Starts the registered web-page program with the address: RTNORM when
  // it started, RTERROR (after a warning) otherwise.
  int openUrl(const wchar_t* address);
};

// A distance for a prompt default: in the unit (-1 LUNITS), scientific
// from a limit that depends on LUNITS, DIMZIN 1 for the call; RTNONE
// without a buffer (260 characters).
int formatDistanceForPrompt(double value, wchar_t* buffer, int unit);

// The command line that opens address with a template: the address
// quoted (unless it starts with a quote) replaces every "%1" in quotes, or
// else every %1, or else follows after a blank.
OdString browserCommandLine(const OdString& commandTemplate, const OdString& address);
