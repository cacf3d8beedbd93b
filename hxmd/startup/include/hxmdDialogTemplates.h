// The dialog templates of the general command library: each dialog's frame
// and controls with their captions, registered with the window system for
// any module while the library is loaded.
#pragma once

// Dialog template ids.
const unsigned kHxmdPurgeDialog = 40020;
const unsigned kHxmdAboutDialog = 42700;
const unsigned kHxmdApploadDialog = 42650;
const unsigned kHxmdApploadLoadedPage = 42651;
const unsigned kHxmdApploadHistoryPage = 42652;
const unsigned kHxmdStartupSuiteDialog = 42653;
const unsigned kHxmdRefEditDialog = 42850;
const unsigned kHxmdRefEditIdentifyPage = 42851;
const unsigned kHxmdRefEditSettingsPage = 42852;
const unsigned kHxmdOverlapDialog = 45053;
const unsigned kHxmdOverlapSettingsDialog = 45040;

void hxmdRegisterDialogTemplates();
void hxmdUnregisterDialogTemplates();
