# The saver's `Files` list grown without repeats, and the largest size a monitor draws pictures at.
set(folder_logic list_append.cpp monitor_maximum.cpp)
# Files read and written and the saver's settings.
set(folder_windows picture_file_io.cpp saver_profile.cpp)
