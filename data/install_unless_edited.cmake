# cmake -DSOURCE=file -DTARGET=file -P install_unless_edited.cmake
#
# Copies SOURCE to TARGET, unless TARGET differs from what was last put there: then it is the
# user's work (Kalvor saves over the name list). Delete TARGET to get the shipped file back.
set(record "${SOURCE}.installed")
if(EXISTS "${TARGET}")
  file(SHA256 "${TARGET}" present)
  set(installed "")
  if(EXISTS "${record}")
    file(READ "${record}" installed)
  endif()
  if(NOT present STREQUAL installed)
    return()
  endif()
endif()
cmake_path(GET TARGET PARENT_PATH folder)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
file(SHA256 "${SOURCE}" shipped)
file(WRITE "${record}" "${shipped}")
