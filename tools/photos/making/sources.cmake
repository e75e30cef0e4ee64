# The picture made of a photo for the screen: decoded, resized, turned upright, in its
# colours, and written as JPEG.
set(folder_logic jpeg_photo_writer.cpp orientation_turn.cpp row_resizer.cpp screen_picture.cpp)
set(folder_windows)
