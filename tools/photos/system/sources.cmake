# The saver's `Files` list grown without repeats.
set(folder_logic list_append.cpp)
# Files read and written, output that never leaves half a file and the saver's settings.
set(folder_windows picture_file_io.cpp safe_output.cpp saver_profile.cpp)
