# tessarin_layer(<name> DEPS <targets...>)
# One library per folder under src/; it links only the layers named in DEPS.
function(tessarin_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(tessarin_${name} STATIC ${sources})
    target_include_directories(tessarin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessarin_${name} PUBLIC ${ARG_DEPS})
  else()
    # A layer with headers only so far.
    add_library(tessarin_${name} INTERFACE)
    target_include_directories(tessarin_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessarin_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tessarin_tests(<layer library> [LIBS extra...])
# Every tst_*.cpp in the calling folder becomes one Qt Test executable registered with CTest.
# Tests get a private HOME and XDG_* folders so nothing touches the real home folder, Trash or journal,
# and the C locale whatever the developer's is, so that they read English texts and plain numbers; a
# test that wants a language sets it itself.
function(tessarin_tests library)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/helpers/*.h)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${helpers} ${PROJECT_SOURCE_DIR}/tests/support/englishtexts.cpp)
    target_link_libraries(${name} PRIVATE ${library} Qt6::Test ${ARG_LIBS} tessarin_testsupport)
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home-${name})
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env
             --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES --unset=LC_NUMERIC --unset=LC_TIME
             --unset=LC_COLLATE --unset=LC_CTYPE LANG=C.UTF-8
             HOME=${home} XDG_DATA_HOME=${home}/.local/share XDG_CONFIG_HOME=${home}/.config
             XDG_STATE_HOME=${home}/.local/state
             XDG_CACHE_HOME=${home}/.cache XDG_RUNTIME_DIR=${home}/run QT_QPA_PLATFORM=offscreen
             TESSARIN_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures
             ${CMAKE_COMMAND} -DHOME=${home} -DEXE=$<TARGET_FILE:${name}> -P ${PROJECT_SOURCE_DIR}/cmake/RunTest.cmake)
    # A hang (a walk that loops, a read that never returns) fails within a minute; the slowest
    # test takes a few seconds, and about three times that under the sanitizers.
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
  endforeach()
endfunction()

# tessarin_gzip(<target> <file> <folder> <variable>)
# Compresses file at build time into folder/<name>.gz as Debian packages want it: gzip -9n, so
# that neither the name nor the time goes into the archive. The output path goes into variable;
# target builds it with every build.
function(tessarin_gzip target file folder variable)
  find_program(TESSARIN_GZIP gzip REQUIRED)
  get_filename_component(name ${file} NAME)
  set(output ${folder}/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${folder}/${name}
    COMMAND ${TESSARIN_GZIP} -9nf ${folder}/${name}
    DEPENDS ${file}
    COMMENT "Compressing ${name}")
  add_custom_target(${target} ALL DEPENDS ${output})
  set(${variable} ${output} PARENT_SCOPE)
endfunction()
