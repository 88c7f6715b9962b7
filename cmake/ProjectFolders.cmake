# zol_folders_below(FOLDER OUT): FOLDER and every folder below it that CMake
# has read so far, each before its own subfolders.
function(zol_folders_below folder out)
  set(found ${folder})
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zol_folders_below(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
