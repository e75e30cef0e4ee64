#pragma once
#include "framework/product_identity.h"

// The installer's texts, shown word for word.
constexpr char kMsgListMissing[] = "Unable to open the file IMAGES.LST. The Screen Saver cannot be installed.";
constexpr char kMsgInstallDone[] =
    "Setup is complete.  You will now be given to opportunity to configure the screen saver.";
constexpr char kStatusInstallDone[] = "Setup is complete!";
constexpr char kStatusCopying[] = "Copying the file ";
constexpr char kMsgConfirmRemove[] = "Are you sure you and to remove the Screen Saver from your system?";
constexpr char kMsgNotRemoved[] = "The Screen Saver was not removed.";
constexpr char kStatusUninstallDone[] = "Uninstall is complete!";
constexpr char kMsgRemoved[] = "The Screen Saver was removed from your system.";
// Follows the removal message: what Uninstall leaves on purpose.
constexpr char kMsgPhotosKept[] =
    "The pictures made from your photos were not removed: they are yours, in your Pictures folder.";

// Fixed names of what the installer reads and starts; the names it installs under are the
// product's (framework/product_identity.h).
constexpr char kImageListFile[] = "images.lst";
constexpr char kDisplayControlPanel[] = "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,@0,1";
