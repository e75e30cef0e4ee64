# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic ticker_formats.cpp ticker_line.cpp ticker_scroll.cpp)
set(folder_windows)
