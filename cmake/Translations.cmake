# The program's translations: lupdate reads the texts of every library of the
# program and of main.cpp into data/translations/zol_<language>.ts, and lrelease
# compiles each into a .qm at build time, embedded under :/i18n. Included after
# every layer's add_subdirectory(), so that a library added to any layer is read
# too.
#
# `cmake --build build --target update_translations` refreshes the .ts files.

set(ZOL_LANGUAGES de fr es it pt_BR pl ru zh_CN)

include(${CMAKE_CURRENT_LIST_DIR}/ProjectFolders.cmake)

# The sources of every library and program of the tree, the tests, the
# benchmark and the desktop data left out.
function(zol_program_sources out)
  set(found)
  zol_folders_below(${PROJECT_SOURCE_DIR} folders)
  foreach(folder IN LISTS folders)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative MATCHES "^(tests|bench|data)(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        # Files the build generates (moc's, rcc's) hold no text of the program.
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
        if(source MATCHES "\\.(cpp|h)$" AND NOT generated)
          list(APPEND found ${source})
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

zol_program_sources(zol_translated_sources)

set(zol_ts_files)
foreach(language IN LISTS ZOL_LANGUAGES)
  list(APPEND zol_ts_files ${PROJECT_SOURCE_DIR}/data/translations/zol_${language}.ts)
endforeach()

# The window and the command line both live in zol_ui, which the program and
# the tests link: the .qm files go with it. Locations relative to the .ts
# files, so that they name no one's checkout.
qt_add_translations(zol_ui
  TS_FILES ${zol_ts_files}
  SOURCES ${zol_translated_sources}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  LUPDATE_OPTIONS -locations relative -no-ui-lines -no-obsolete
  LRELEASE_OPTIONS -silent)
