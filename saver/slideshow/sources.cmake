# Plain logic, also built natively under the sanitizers by tests/host.
set(folder_logic slideshow_timing.cpp)
# The slideshow window and what it needs of the program.
set(folder_windows back_buffer.cpp current_file_advance.cpp picture_dealer.cpp process_flags.cpp
    picture_stage.cpp screen_colours.cpp show_wnd.cpp slideshow_host.cpp)
