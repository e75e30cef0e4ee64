# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic cstring.cpp ctime.cpp gdi.cpp)
# The window, dialog and application classes.
set(folder_windows app.cpp common_dialogs.cpp controls.cpp ddx.cpp ddx_functions.cpp dialog.cpp dialog_init.cpp
    code_page_text.cpp file_checks.cpp folder_creation.cpp product_data_folder.cpp photo_tool_location.cpp propsheet.cpp
    shell_folder.cpp wnd.cpp)
