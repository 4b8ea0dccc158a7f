# Run by `cmake --install` before anything is installed: every program must be built, or the
# user learns the one command that builds and installs them all.
foreach(file ${PATREC_EXECUTABLES})
  if(NOT EXISTS "${file}")
    get_filename_component(name "${file}" NAME)
    message(FATAL_ERROR "${name} is not built yet. Build and install all the programs in one step "
      "with\n  cmake --build ${PATREC_BUILD_DIR} --target install\n"
      "(to another prefix: cmake --build ${PATREC_BUILD_DIR} && cmake --install ${PATREC_BUILD_DIR} --prefix <prefix>)")
  endif()
endforeach()
