# Makes the folder of 10 000 entries that the folder-scan tests read: p00000.pix to
# p09999.pix, where every name ending in 9 is a .txt file instead of a picture.
# Run as: cmake -DDIR=<folder> -P make_large_folder.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
set(files)
foreach(i RANGE 0 9999)
  string(LENGTH "${i}" digits)
  math(EXPR padding "5 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  if(i MATCHES "9$")
    list(APPEND files "${DIR}/p${zeros}${i}.txt")
  else()
    list(APPEND files "${DIR}/p${zeros}${i}.pix")
  endif()
endforeach()
file(TOUCH ${files})
