# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic ticker_formats.cpp ticker_line.cpp ticker_scroll.cpp)
# The band that draws the line on a window.
set(folder_windows ticker_band.cpp)
