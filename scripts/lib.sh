# Shared by the project's scripts: paths and small helpers.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LOCAL="$ROOT/.local"
# ARV_TOOLCHAIN picks the compiler of a build: gcc (default, build/), clang (clang 14,
# build-clang/) or asan (clang 14 with AddressSanitizer and UBSan, build-asan/).
ARV_TOOLCHAIN="${ARV_TOOLCHAIN:-gcc}"
case "$ARV_TOOLCHAIN" in
  gcc) build_default="$ROOT/build";;
  clang) build_default="$ROOT/build-clang";;
  asan) build_default="$ROOT/build-asan";;
  *) printf 'error: ARV_TOOLCHAIN is gcc, clang or asan, not %s\n' "$ARV_TOOLCHAIN" >&2; exit 1;;
esac
# CI's builds fail on any warning (ARV_WERROR=ON, the default when CI=true); elsewhere
# warnings are printed only, so that a newer compiler's new ones stop no one's build.
case "${ARV_WERROR:-}" in
  "") [ "${CI:-}" = true ] && ARV_WERROR=ON || ARV_WERROR=OFF;;
  ON|on|1|TRUE|true|YES|yes) ARV_WERROR=ON;;
  OFF|off|0|FALSE|false|NO|no) ARV_WERROR=OFF;;
  *) printf 'error: ARV_WERROR is ON or OFF, not %s\n' "$ARV_WERROR" >&2; exit 1;;
esac
# -Werror is a compile flag of every object: a build folder holds one setting of it,
# the failing one in a folder of its own (build-ci/, build-clang-ci/, build-asan-ci/),
# so that CI's run and scripts/test in one clone never rebuild each other's objects.
[ "$ARV_WERROR" = OFF ] || build_default="$build_default-ci"
BUILD="${ARV_BUILD_DIR:-$build_default}"
export ODBCSYSINI="$LOCAL/odbc"
export ODBCINI="$LOCAL/odbc/odbc.ini"

say() { printf '== %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Database instance: "run" for the application, "test" for the test suite, "cluster"
# for the tests' Galera cluster (the first of its ports), "bench" for benchmarks that
# need a server that flushes every commit, as a company's does. The cluster's ports
# follow the test port, so two clones with their test ports apart build their clusters apart.
db_port() { case "$1" in run) echo "${ARV_RUN_PORT:-3391}";; test) echo "${ARV_TEST_PORT:-3392}";;
  cluster) echo "${ARV_CLUSTER_PORT:-$(( $(db_port test) + 1 ))}";; bench) echo "${ARV_BENCH_PORT:-3402}";;
  *) die "unknown instance $1";; esac; }
db_dir() { echo "$LOCAL/db/$1"; }
db_sock() { echo "$(db_dir "$1")/mysqld.sock"; }
# As the server's administrator: the account of this system user, through the socket.
db_client() { local inst="$1"; shift; mariadb --no-defaults --protocol=socket --socket="$(db_sock "$inst")" -u"$(id -un)" "$@"; }
# The installation folder of the program run by scripts/run (its settings files).
run_home() { echo "$LOCAL/home"; }

# The application's database user; the password is a setting with this default.
ARV_DB_USER="${ARV_DB_USER:-arventis}"
ARV_DB_PASSWORD="${ARV_DB_PASSWORD:-arventis18}"
