# The Windows build: where the MinGW run-time DLLs are, and Wine as the emulator the tests run
# under when cross-compiling.

# rivo_mingw_dll(<variable> <name>): the full path of one of the compiler's run-time DLLs.
function(rivo_mingw_dll variable name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${path} PARENT_SCOPE)
endfunction()

rivo_mingw_dll(RIVO_LIBSTDCXX_DLL libstdc++-6.dll)
rivo_mingw_dll(RIVO_LIBGCC_DLL libgcc_s_seh-1.dll)
rivo_mingw_dll(RIVO_WINPTHREAD_DLL libwinpthread-1.dll)
set(RIVO_MINGW_DLLS ${RIVO_LIBSTDCXX_DLL} ${RIVO_LIBGCC_DLL} ${RIVO_WINPTHREAD_DLL})

if(CMAKE_CROSSCOMPILING)
  # wine_path(<variable> <unix path>): the path as a Windows program sees it (Wine's drive Z:).
  function(wine_path variable path)
    string(REPLACE "/" "\\" path "Z:${path}")
    set(${variable} ${path} PARENT_SCOPE)
  endfunction()
  get_filename_component(libstdcxx_dir ${RIVO_LIBSTDCXX_DLL} DIRECTORY)
  get_filename_component(winpthread_dir ${RIVO_WINPTHREAD_DLL} DIRECTORY)
  wine_path(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  wine_path(gcc_bin ${libstdcxx_dir})
  wine_path(pthread_bin ${winpthread_dir})
  set(RIVO_WINE_DLL_PATH "${qt_bin}\;${gcc_bin}\;${pthread_bin}")
  wine_path(RIVO_WINE_PLUGIN_PATH ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
  set(RIVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()

# The IPA fonts beside the programs of the build, as the installer puts them beside the
# installed ones: where Windows lacks the layouts' Japanese faces, a program run from the build,
# a test's included, measures and draws with the same faces as when installed. One copy, and a
# link to it in each folder that holds programs.
file(GLOB RIVO_IPA_FONTS
  /usr/share/fonts/opentype/ipafont-gothic/*.ttf /usr/share/fonts/opentype/ipafont-mincho/*.ttf
  /usr/share/fonts/opentype/ipaexfont-gothic/*.ttf /usr/share/fonts/opentype/ipaexfont-mincho/*.ttf)
file(COPY ${RIVO_IPA_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
file(GLOB test_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/tests/*)
foreach(folder app cli ${test_folders})
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
    file(CREATE_LINK ${CMAKE_BINARY_DIR}/fonts ${CMAKE_BINARY_DIR}/${folder}/fonts SYMBOLIC)
  endif()
endforeach()
