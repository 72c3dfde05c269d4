# Install rules shared by the programs of the package.
include(GNUInstallDirs)

# rivo_install_program(<target>): installs a program (its target named like its file) into the
# usual folder of programs, and lists it for the package's metadata and the package test.
function(rivo_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY RIVO_INSTALLED_PROGRAMS ${target})
endfunction()
