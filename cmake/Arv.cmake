# Project-wide helpers: compile settings of every target and the test registration.

# A helper called with a word it does not know stops the configuration: a typo
# such as "SOURCE" or "LIB" must not silently drop files or libraries.
function(arv_refuse_unknown helper)
  if(ARGN)
    message(FATAL_ERROR "${helper}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# A misspelt keyword after a list keyword lands in the list ("SOURCES a.cpp LIB x"
# makes LIB a source): a word in capitals is no file and no library name.
function(arv_refuse_keywords helper)
  foreach(word IN LISTS ARGN)
    if(word MATCHES "^[A-Z][A-Z_]*$")
      message(FATAL_ERROR "${helper}: unknown argument ${word} (a misspelt keyword?)")
    endif()
  endforeach()
endfunction()

# Settings shared by every library and executable of the project.
function(arv_target_defaults target)
  arv_refuse_unknown(arv_target_defaults ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-trigraphs)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER
    QT_NO_JAVA_STYLE_ITERATORS QT_NO_KEYWORDS
    ARV_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    ARV_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    ARV_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    ARV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# arv_add_library(name SOURCES ... LIBS ... [PCH ...]): one static library per area.
function(arv_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;LIBS;PCH")
  arv_refuse_unknown(arv_add_library ${A_UNPARSED_ARGUMENTS})
  arv_refuse_keywords(arv_add_library ${A_SOURCES} ${A_LIBS} ${A_PCH})
  if(NOT A_SOURCES)
    message(FATAL_ERROR "arv_add_library(${name}): no SOURCES")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  arv_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
endfunction()

# What every test executable finds in its environment: offscreen widgets, the
# project's ODBC driver entry, the suite's server, the sources (db/ files) and the
# list where database tests write their set-up time (scripts/test prints it).
set(ARV_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ODBCSYSINI=${PROJECT_SOURCE_DIR}/.local/odbc"
  "ARV_TEST_PORT=${ARV_TEST_PORT}"
  "ARV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "ARV_SETUP_LOG=${PROJECT_BINARY_DIR}/Testing/preparacao.txt")

# arv_add_test(tst_name SOURCES ... [LIBS ...] [TIMEOUT seconds] [NO_DATABASE])
# One Qt Test executable, run offscreen with a timeout; unless NO_DATABASE it
# needs the suite's database server, which the "database" fixture starts.
function(arv_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 A "NO_DATABASE" "TIMEOUT" "SOURCES;LIBS")
  arv_refuse_unknown(arv_add_test ${A_UNPARSED_ARGUMENTS})
  arv_refuse_keywords(arv_add_test ${A_SOURCES} ${A_LIBS})
  if(NOT A_SOURCES)
    message(FATAL_ERROR "arv_add_test(${name}): no SOURCES")
  endif()
  add_executable(${name} ${A_SOURCES})
  arv_target_defaults(${name})
  target_link_libraries(${name} PRIVATE arv_test_support Qt6::Test ${A_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${ARV_TEST_ENVIRONMENT}")
  if(NOT A_NO_DATABASE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED database)
  endif()
endfunction()
