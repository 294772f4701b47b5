# The tests' temporary folder: `cmake -D FOLDER=... -P temporary_folder.cmake` empties it before the tests run;
# with -D CHECK=ON it fails, naming what is there, unless the tests have left it empty.
if(CHECK)
  file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
  if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "The tests left these in their temporary folder:\n  ${left}")
  endif()
else()
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
endif()
