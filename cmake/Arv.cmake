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
  if(ARV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER
    QT_NO_JAVA_STYLE_ITERATORS QT_NO_KEYWORDS
    ARV_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    ARV_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    ARV_VERSION_PATCH=${PROJECT_VERSION_PATCH})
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
  # Recorded for the layer check (arv_check_layers).
  set_property(GLOBAL APPEND PROPERTY ARV_LIBRARIES ${name})
  arv_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
endfunction()

# The libraries a target reaches through its links, itself excluded: the
# dependencies its users get (INTERFACE_LINK_LIBRARIES, with a static library's
# private ones shown as $<LINK_ONLY:...>), walked to the end.
function(arv_link_closure target out)
  set(visto "")
  set(fila "")
  get_target_property(diretas ${target} INTERFACE_LINK_LIBRARIES)
  if(diretas)
    list(APPEND fila ${diretas})
  endif()
  while(fila)
    list(POP_FRONT fila dep)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
    if(dep IN_LIST visto OR NOT TARGET ${dep})
      continue()
    endif()
    get_target_property(alias ${dep} ALIASED_TARGET)
    if(alias)
      set(dep ${alias})
    endif()
    list(APPEND visto ${dep})
    get_target_property(mais ${dep} INTERFACE_LINK_LIBRARIES)
    if(mais)
      list(APPEND fila ${mais})
    endif()
  endwhile()
  set(${out} ${visto} PARENT_SCOPE)
endfunction()

# arv_forbid_links(target FORBIDDEN...): the build stops when the target reaches one
# of them through its links (the money engine never reaches widgets; one area's
# screens never reach another's).
function(arv_forbid_links target)
  arv_link_closure(${target} alcance)
  foreach(proibido IN LISTS ARGN)
    set(nome ${proibido})
    if(TARGET ${proibido})
      get_target_property(alias ${proibido} ALIASED_TARGET)
      if(alias)
        set(nome ${alias})
      endif()
    endif()
    if(nome IN_LIST alcance)
      message(FATAL_ERROR "${target} must not link ${proibido}, but reaches it through its libraries")
    endif()
  endforeach()
endfunction()

# arv_forbid_users(target [ALLOWED library...]): the build stops when a library of the
# project other than the allowed ones reaches the target through its links (an area
# whose screens only the session and the program open). Called after every library
# is added, so that a library added later is checked too.
function(arv_forbid_users target)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "ALLOWED")
  arv_refuse_unknown(arv_forbid_users ${A_UNPARSED_ARGUMENTS})
  get_property(bibliotecas GLOBAL PROPERTY ARV_LIBRARIES)
  foreach(b IN LISTS bibliotecas)
    if(b STREQUAL target OR b IN_LIST A_ALLOWED)
      continue()
    endif()
    arv_link_closure(${b} alcance)
    if(target IN_LIST alcance)
      message(FATAL_ERROR "${b} must not link ${target}, but reaches it through its libraries")
    endif()
  endforeach()
endfunction()

# No two of the project's libraries need each other: a library never reaches itself
# through its links. Static libraries would link a cycle without a word, so it is
# checked here, at configure time.
function(arv_check_layers)
  get_property(bibliotecas GLOBAL PROPERTY ARV_LIBRARIES)
  foreach(b IN LISTS bibliotecas)
    arv_link_closure(${b} alcance)
    if(b IN_LIST alcance)
      message(FATAL_ERROR "library cycle: ${b} reaches itself through its links")
    endif()
  endforeach()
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

# arv_add_test(tst_name SOURCES ... [LIBS ...] [PROGRAMS ...] [TIMEOUT seconds] [PARTS n] [NO_DATABASE])
# One Qt Test executable, run offscreen with a timeout; unless NO_DATABASE it
# needs the suite's database server, which the "database" fixture starts.
# PARTS: the executable runs as n tests that ctest may run at once (tst_name_1 ..
# tst_name_n), each told its part in ARV_TEST_PARTE ("1/3"), for a test whose cases
# mostly wait out the program's timeouts: the test takes the cases of its part.
# PROGRAMS: the project's programs the test starts (workstation processes, the
# tools), built whenever the test is. The timeout is a guard against a hang: it
# leaves room for a machine four times slower than a quiet one, and Qt Test's own
# limit of a test function (five minutes unless told) is set to it, so that the
# guard is one and the same.
function(arv_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 A "NO_DATABASE" "TIMEOUT;PARTS" "SOURCES;LIBS;PROGRAMS")
  arv_refuse_unknown(arv_add_test ${A_UNPARSED_ARGUMENTS})
  arv_refuse_keywords(arv_add_test ${A_SOURCES} ${A_LIBS})
  if(NOT A_SOURCES)
    message(FATAL_ERROR "arv_add_test(${name}): no SOURCES")
  endif()
  add_executable(${name} ${A_SOURCES})
  arv_target_defaults(${name})
  target_link_libraries(${name} PRIVATE arv_test_support Qt6::Test ${A_LIBS})
  if(A_PROGRAMS)
    add_dependencies(${name} ${A_PROGRAMS})
  endif()
  # The "database" fixture runs the template builder: a test built alone
  # (scripts/build tst_name) runs under ctest with it built too.
  if(NOT A_NO_DATABASE)
    add_dependencies(${name} arv_preparar_modelo)
  endif()
  set_property(TARGET ${name} PROPERTY ARV_PROGRAMS ${A_PROGRAMS})
  set_property(GLOBAL APPEND PROPERTY ARV_TESTS ${name})
  if(A_PARTS)
    set(testes "")
    foreach(parte RANGE 1 ${A_PARTS})
      add_test(NAME ${name}_${parte} COMMAND ${name})
      set_tests_properties(${name}_${parte} PROPERTIES ENVIRONMENT "ARV_TEST_PARTE=${parte}/${A_PARTS}")
      list(APPEND testes ${name}_${parte})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(testes ${name})
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  math(EXPR limite_funcao "${A_TIMEOUT} * 1000")
  # The programs' files, which the executable finds before its first test (a
  # program missing then fails it at once, naming the program).
  set(arquivos "")
  foreach(p IN LISTS A_PROGRAMS)
    list(APPEND arquivos "$<TARGET_FILE:${p}>")
  endforeach()
  list(JOIN arquivos ":" arquivos)
  foreach(teste IN LISTS testes)
    set_tests_properties(${teste} PROPERTIES TIMEOUT ${A_TIMEOUT})
    set_property(TEST ${teste} APPEND PROPERTY ENVIRONMENT
                 ${ARV_TEST_ENVIRONMENT} "QTEST_FUNCTION_TIMEOUT=${limite_funcao}" "ARV_TEST_PROGRAMS=${arquivos}")
    if(NOT A_NO_DATABASE)
      set_tests_properties(${teste} PROPERTIES FIXTURES_REQUIRED database)
    endif()
  endforeach()
endfunction()

# Names another executable of the build to a test in the macro `define`, as its
# path from the test's own folder: an absolute path would make every clone's
# compile command differ, and the compiler cache then serves no other clone.
function(arv_test_executable test define target)
  target_compile_definitions(${test} PRIVATE
    ${define}="$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,$<TARGET_FILE_DIR:${test}>>")
endfunction()

# The targets defined in a directory and the directories below it.
function(arv_targets_below dir out)
  get_property(alvos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(abaixo DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS abaixo)
    arv_targets_below(${d} mais)
    list(APPEND alvos ${mais})
  endforeach()
  set(${out} ${alvos} PARENT_SCOPE)
endfunction()

# arv_check_test_programs(): the configuration stops when a test names one of the
# project's programs in its sources ("trabalhador_ocf", "/estacao_caixa") or its
# definitions ($<TARGET_FILE:...>) without listing it in PROGRAMS: built alone,
# it would start a program that is not there. The program's own name, VORNIX18,
# is also its windows' title, which tests compare as text: it counts through
# $<TARGET_FILE:...> only. Called once every test and program is added.
function(arv_check_test_programs)
  get_property(testes GLOBAL PROPERTY ARV_TESTS)
  arv_targets_below(${PROJECT_SOURCE_DIR} alvos)
  set(programas "")
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo STREQUAL "EXECUTABLE" AND NOT alvo IN_LIST testes)
      list(APPEND programas ${alvo})
    endif()
  endforeach()
  foreach(teste IN LISTS testes)
    get_target_property(declarados ${teste} ARV_PROGRAMS)
    get_target_property(pasta ${teste} SOURCE_DIR)
    get_target_property(fontes ${teste} SOURCES)
    set(nomeados "")
    foreach(fonte IN LISTS fontes)
      cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY ${pasta})
      if(fonte MATCHES "\\.(cpp|h)$" AND EXISTS ${fonte})
        file(READ ${fonte} texto)
        string(REGEX MATCHALL "\"/?[A-Za-z0-9_-]+\"" literais "${texto}")
        foreach(l IN LISTS literais)
          string(REGEX REPLACE "^\"/?(.*)\"$" "\\1" l "${l}")
          if(NOT l STREQUAL "VORNIX18")
            list(APPEND nomeados ${l})
          endif()
        endforeach()
      endif()
    endforeach()
    get_target_property(definicoes ${teste} COMPILE_DEFINITIONS)
    string(REGEX MATCHALL "TARGET_FILE:[A-Za-z0-9_-]+>" arquivos "${definicoes}")
    foreach(a IN LISTS arquivos)
      string(REGEX REPLACE "TARGET_FILE:(.*)>" "\\1" a "${a}")
      list(APPEND nomeados ${a})
    endforeach()
    foreach(p IN LISTS nomeados)
      if(p IN_LIST programas AND NOT p IN_LIST declarados)
        message(FATAL_ERROR "${teste} starts the program ${p}, which its arv_add_test does not list in PROGRAMS")
      endif()
    endforeach()
  endforeach()
endfunction()
