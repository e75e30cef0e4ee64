#pragma once
// Who the product is: the names it shows, keeps its settings under and installs as (the
// company key is also the maker's name the resources show). Each
// name is a plain macro on a line of its own, so that resource scripts, the build files and
// the shell scripts (scripts/product-identity) read the same line; code uses the constants.
#define PIX_COMPANY_KEY "Tarvel Software"
#define PIX_PRODUCT_TITLE "Pictavo Velorin Screen Saver"
#define PIX_SETTINGS_SECTION "Pictavo Images Screen Saver"
#define PIX_INSTALLED_SAVER_NAME "Pictavo Velorin.SCR"
#define PIX_PICTURE_FOLDER_NAME "Orin_Pix"
#define PIX_FULL_SCREEN_TITLE "Pictavo Images"
#define PIX_WEB_PAGE "http://www.tarvel.com/pictavo"

#ifndef RC_INVOKED
// The registry key under "Software" that the application's profile functions use.
constexpr char kCompanyKey[] = PIX_COMPANY_KEY;
// The application title: the profile key under the company, and the sheet's caption.
constexpr char kProductTitle[] = PIX_PRODUCT_TITLE;
// The section that holds every setting, under the product's key.
constexpr char kSettingsSection[] = PIX_SETTINGS_SECTION;
// The saver file and the picture folder that Setup puts into the Windows directory.
constexpr char kInstalledSaverName[] = PIX_INSTALLED_SAVER_NAME;
constexpr char kPictureFolderName[] = PIX_PICTURE_FOLDER_NAME;
// Title of the full-screen window; a second full-screen start that finds it ends at once.
constexpr char kFullScreenTitle[] = PIX_FULL_SCREEN_TITLE;

// The product's whole settings tree under HKEY_CURRENT_USER, and the key of its settings.
constexpr char kProductSettingsKey[] = "Software\\" PIX_COMPANY_KEY "\\" PIX_PRODUCT_TITLE;
constexpr char kSettingsKeyPath[] = "Software\\" PIX_COMPANY_KEY "\\" PIX_PRODUCT_TITLE "\\" PIX_SETTINGS_SECTION;
// The product's folder under the user's local application data (or the temporary folder),
// for what it keeps there that can always be made again.
constexpr char kProductDataFolder[] = PIX_COMPANY_KEY "\\" PIX_PRODUCT_TITLE;
#endif
