#pragma once
// Resource numbers of the installer.
#define IDD_SETUP 102
#define IDI_SETUP 128
#define IDC_STATUS 1000
#define IDC_UNINSTALL 1001
// String resources 2 to 19 hold the names of the distribution's eighteen pictures.
#define IDS_FIRST_PICTURE 2
#define IDS_LAST_PICTURE 19
