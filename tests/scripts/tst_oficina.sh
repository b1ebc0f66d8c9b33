#!/usr/bin/env bash
# What a newcomer meets first: "scripts/db status" says in words whether a server
# runs (and its exit status says it too); a build that fails on warnings keeps a
# folder of its own, so CI's run and scripts/test never recompile each other's
# objects; a configure without the packages names the Debian packages missing and
# scripts/setup.
#   tst_oficina.sh SOURCE_DIR
set -uo pipefail
ROOT="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FAIL: $caso: $*"; falhas=$((falhas + 1)); }

# The tests' server, which the "database" fixture started, is running.
caso="status of a running server"
saida=$("$ROOT/scripts/db" status test 2>&1); rc=$?
[ $rc = 0 ] || falha "exit $rc: $saida"
case "$saida" in *"'test' database server is running on port ${ARV_TEST_PORT:-3392}"*) ;; *) falha "told: '$saida'";; esac

# A copy of the scripts has no data directory of its own: no server there.
caso="status of a server that is not running"
mkdir -p "$tmp/clone"
cp -r "$ROOT/scripts" "$tmp/clone/"
saida=$("$tmp/clone/scripts/db" status run 2>&1); rc=$?
[ $rc = 1 ] || falha "exit $rc: $saida"
case "$saida" in *"'run' database server is not running (scripts/db start run"*) ;; *) falha "told: '$saida'";; esac
# A pid file left behind by a server that is gone is no running server.
mkdir -p "$tmp/clone/.local/db/run"
echo 999999999 > "$tmp/clone/.local/db/run/mysqld.pid"
saida=$("$tmp/clone/scripts/db" status run 2>&1); rc=$?
[ $rc = 1 ] || falha "exit $rc with a stale pid file: $saida"
case "$saida" in *"is not running"*) ;; *) falha "told with a stale pid file: '$saida'";; esac

# The build folder the scripts use, in a clean environment but for the settings given.
pasta() { env -u CI -u ARV_WERROR -u ARV_TOOLCHAIN -u ARV_BUILD_DIR "$@" \
  bash -c 'source "$0/scripts/lib.sh"; echo "$BUILD $ARV_WERROR"' "$ROOT" 2>&1; }
caso="warnings as errors in a folder of their own"
while read -r dir valor ajustes; do
  obtido=$(pasta $ajustes)
  [ "$obtido" = "$ROOT/$dir $valor" ] || falha "${ajustes:-no settings}: '$obtido', not '$ROOT/$dir $valor'"
done <<'CASOS'
build OFF
build-ci ON CI=true
build-ci ON ARV_WERROR=ON
build OFF CI=true ARV_WERROR=OFF
build-clang-ci ON CI=true ARV_TOOLCHAIN=clang
build-asan OFF ARV_TOOLCHAIN=asan
CASOS
obtido=$(pasta CI=true ARV_BUILD_DIR="$tmp/minha")
[ "$obtido" = "$tmp/minha ON" ] || falha "a folder named: '$obtido'"
saida=$(pasta ARV_WERROR=talvez); rc=$?
[ $rc != 0 ] || falha "ARV_WERROR=talvez taken: $saida"

# No pkg-config module to be found: the configure stops at once, in words that
# lead to the packages.
caso="configure without the packages"
mkdir -p "$tmp/vazio"
saida=$(env PKG_CONFIG_LIBDIR="$tmp/vazio" PKG_CONFIG_PATH="" \
  cmake -S "$ROOT" -B "$tmp/build" -G Ninja -DARV_BUILD_BENCH=OFF 2>&1); rc=$?
[ $rc != 0 ] || falha "the configure went on"
faltam=""
for palavra in unixodbc-dev libxlsxwriter-dev libzip-dev libgsf-1-dev libmariadb-dev scripts/setup; do
  case "$saida" in *"$palavra"*) ;; *) faltam+=" $palavra";; esac
done
[ -z "$faltam" ] || falha "not named:$faltam, in: $(tail -n 12 <<<"$saida")"

[ $falhas = 0 ] && echo "PASS" || exit 1
