# Project-wide helpers: compile settings of every target and the test registration.

# Settings shared by every library and executable of the project.
function(arv_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-trigraphs)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER
    QT_NO_JAVA_STYLE_ITERATORS QT_NO_KEYWORDS
    ARV_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    ARV_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    ARV_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    ARV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# arv_add_library(name SOURCES ... LIBS ...): one static library per area.
function(arv_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PCH" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  arv_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
endfunction()

# arv_add_test(tst_name SOURCES ... LIBS ... [NO_DATABASE])
# One Qt Test executable, run offscreen with a timeout; unless NO_DATABASE it
# needs the suite's database server, which the "database" fixture starts.
function(arv_add_test name)
  cmake_parse_arguments(A "NO_DATABASE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  arv_target_defaults(${name})
  target_link_libraries(${name} PRIVATE arv_test_support Qt6::Test ${A_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen" "ODBCSYSINI=${PROJECT_SOURCE_DIR}/.local/odbc"
          "ARV_TEST_PORT=${ARV_TEST_PORT}" "ARV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
  if(NOT A_NO_DATABASE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED database)
  endif()
endfunction()
