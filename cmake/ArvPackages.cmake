# The libraries the build needs, looked for before anything asks for them: on a
# machine without some of them the configure stops once, naming every Debian
# package missing and scripts/setup, which installs them all. The imported
# targets are global, so the folders that ask for them again find them made.

set(arv_pacotes_faltando "")

find_package(Qt6 QUIET COMPONENTS Core Gui Widgets PrintSupport Test)
if(NOT Qt6_FOUND)
  # Qt's Gui needs the OpenGL headers as well.
  list(APPEND arv_pacotes_faltando qt6-base-dev libgl1-mesa-dev)
endif()

find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  list(APPEND arv_pacotes_faltando pkg-config)
endif()

# prefix, pkg-config module, Debian package
set(arv_modulos
  ODBC odbc unixodbc-dev
  XLSXWRITER xlsxwriter libxlsxwriter-dev
  LIBZIP libzip libzip-dev
  GSF libgsf-1 libgsf-1-dev
  MARIADB libmariadb libmariadb-dev)
# Without pkg-config they cannot be looked for: scripts/setup installs them with it.
while(arv_modulos AND PKG_CONFIG_FOUND)
  list(POP_FRONT arv_modulos prefixo modulo pacote)
  pkg_check_modules(${prefixo} QUIET IMPORTED_TARGET GLOBAL ${modulo})
  if(NOT ${prefixo}_FOUND)
    list(APPEND arv_pacotes_faltando ${pacote})
  endif()
endwhile()

if(ARV_BUILD_BENCH)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    list(APPEND arv_pacotes_faltando libbenchmark-dev)
  endif()
endif()

if(arv_pacotes_faltando)
  list(REMOVE_DUPLICATES arv_pacotes_faltando)
  list(JOIN arv_pacotes_faltando " " arv_lista)
  message(FATAL_ERROR
    "The build needs Debian packages that are not installed: ${arv_lista}.\n"
    "Run scripts/setup (as root, or with sudo): it installs them with everything else the build "
    "and the tests need, and registers the ODBC driver the tests connect through. "
    "Or install them alone: apt-get install ${arv_lista}")
endif()
