set(folder_logic)
# The configuration sheet and its pages.
set(folder_windows about_page.cpp background_page.cpp color_swatch.cpp file_list_box.cpp file_list_string.cpp
    files_page.cpp folder_listing_keeper.cpp image_page.cpp import_failures_dialog.cpp main_dialog.cpp page_rules.cpp page_rules_apply.cpp photo_import_runner.cpp sheet_settings.cpp
    ticker_page.cpp transitions_page.cpp)
