#pragma once
// Resource numbers of the saver program.
#define IDS_APP_TITLE 1
#define IDS_APP_TITLE_FRAMEWORK 57344
#define IDS_PERSONAL_MESSAGE 59142
#define IDS_PRODUCT_WEB_PAGE 59143
#define IDI_IMAGES 128
#define IDC_TRANSPARENT 129
