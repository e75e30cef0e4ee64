# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic dpi_units.cpp file_list_format.cpp saver_settings.cpp)
# The registry profile and the record as the program holds it.
set(folder_windows registry_profile_store.cpp settings_record.cpp)
