# moc follows every #include it can resolve, and AUTOMOC hands it the compiler's own include
# folders. With clang's, moc read much of the standard library for each file: 4.4 s for a test
# file, where 0.6 s gives the same output without them (gcc's lead it to far fewer headers).
# Every AUTOMOC target runs moc through a wrapper that leaves those folders out:
# zorvik_moc_without_system_headers(<directory>) sets it on the targets of <directory> and of the
# folders below it.
list(TRANSFORM CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES PREPEND "-I" OUTPUT_VARIABLE zorvik_system_include_options)
list(JOIN zorvik_system_include_options " " zorvik_system_include_options)
set(zorvik_moc_wrapper ${CMAKE_BINARY_DIR}/moc-without-system-headers)
file(GENERATE OUTPUT ${zorvik_moc_wrapper}
  CONTENT "#!/usr/bin/env bash
# Runs moc without the compiler's own include folders (written by cmake/QtMoc.cmake).
skipped=' ${zorvik_system_include_options} '
arguments=()
for argument in \"$@\"; do
  [[ $skipped == *\" $argument \"* ]] || arguments+=(\"$argument\")
done
exec $<TARGET_FILE:Qt6::moc> \"\${arguments[@]}\"
"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(zorvik_moc_without_system_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${zorvik_moc_wrapper})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zorvik_moc_without_system_headers(${subdirectory})
  endforeach()
endfunction()
