# The rooms of the photo import, lowest first; each uses only rooms before it and lists its
# own files in its sources.cmake. For the host build, every room's files as one list, by
# their paths under tools/photos.
set(photo_rooms metadata pixels system heif readers making import)
set(photo_logic)
set(photo_windows)
foreach(room IN LISTS photo_rooms)
  include(${CMAKE_CURRENT_LIST_DIR}/${room}/sources.cmake)
  list(TRANSFORM folder_logic PREPEND ${room}/)
  list(TRANSFORM folder_windows PREPEND ${room}/)
  list(APPEND photo_logic ${folder_logic})
  list(APPEND photo_windows ${folder_windows})
endforeach()
set(folder_logic ${photo_logic})
set(folder_windows ${photo_windows})
