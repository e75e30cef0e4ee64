# The readers' contract (a photo's facts, then its rows), rows of red, green and blue, YCbCr
# rows, colour profiles and nclx colour descriptions, alpha laid over a background, and the
# size a picture is made at.
set(folder_logic alpha_over.cpp colour_planes.cpp colour_profile.cpp nclx_profile.cpp size_box.cpp ycbcr_rows.cpp)
set(folder_windows)
