// The options service and the hooks of the online update, handed to the
// host at load.
#pragma once

#include "CLmSystem.h"

class CHxOptions : public CLmOptions, public CLmUnknown {
 public:
  ~CHxOptions() override = default;
};

// The update check in the form the host starts by itself.
void autoUpdateCheck();
// Starts the background download of an update.
void startUpdateDownload();
// Starts the information push.
void startInformationPush();
