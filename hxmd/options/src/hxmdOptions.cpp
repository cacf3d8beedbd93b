#include "hxmdOptions.h"

// The console has no update server, download dialog or information
// channel: each hook finds nothing to do.
void autoUpdateCheck() {}
void startUpdateDownload() {}
void startInformationPush() {}
