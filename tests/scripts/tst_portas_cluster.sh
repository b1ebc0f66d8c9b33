#!/usr/bin/env bash
# The tests' cluster beside another clone's: its ports follow the test port unless
# ARV_CLUSTER_PORT names them, the build hands the cluster tests the same ports the
# scripts compute, and a busy port stops the cluster's start before anything is
# built, naming the variable.
#   tst_portas_cluster.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
ROOT="$1" BUILD_DIR="$2"
falhas=0
falha() { echo "FAIL: $caso: $*"; falhas=$((falhas + 1)); }
# The scripts' answer in a clean environment but for the settings given.
porta() { env -u ARV_TEST_PORT -u ARV_CLUSTER_PORT "$@" bash -c 'source "$0/scripts/lib.sh"; db_port cluster' "$ROOT"; }
portas() { env -u ARV_TEST_PORT -u ARV_CLUSTER_PORT "$@" bash -c \
  'source "$0/scripts/lib.sh"; source "$0/scripts/cluster.sh"; cluster_ports | tr "\n" " "' "$ROOT"; }

caso="defaults"; [ "$(porta)" = 3393 ] || falha "first port $(porta), not 3393"
caso="test port moved"; [ "$(porta ARV_TEST_PORT=4651)" = 4652 ] || falha "first port $(porta ARV_TEST_PORT=4651)"
caso="cluster port named"
[ "$(porta ARV_TEST_PORT=4651 ARV_CLUSTER_PORT=5000)" = 5000 ] || falha "first port $(porta ARV_CLUSTER_PORT=5000)"
caso="the block"
[ "$(portas ARV_TEST_PORT=4601)" = "$(seq 4602 4610 | tr '\n' ' ')" ] || falha "ports $(portas ARV_TEST_PORT=4601)"
caso="two clones with only their test and run ports apart"
a=" $(portas ARV_TEST_PORT=4601)" b=" $(portas ARV_TEST_PORT=4651)"
for p in $a; do case "$b" in *" $p "*) falha "both take $p";; esac; done
for p in 4600 4601 4650 4651; do case "$a$b" in *" $p "*) falha "a cluster takes the server port $p";; esac; done

# The ports the build gives the cluster tests are those the scripts compute from the
# build's test port and this environment's ARV_CLUSTER_PORT. Read from the test
# files the build wrote: ctest itself, run during the suite, would write over the
# suite's own log.
caso="the build's cluster tests"
teste=$(sed -n 's/^ARV_TEST_PORT:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
dado=$(grep -h 'cluster_start' "$BUILD_DIR/tests/cluster/CTestTestfile.cmake" | grep -o 'ARV_CLUSTER_PORT=[0-9]*' | head -n 1)
if [ -n "${ARV_CLUSTER_PORT:-}" ]; then esperado=$(porta ARV_TEST_PORT="$teste" ARV_CLUSTER_PORT="$ARV_CLUSTER_PORT")
else esperado=$(porta ARV_TEST_PORT="$teste"); fi
[ "$dado" = "ARV_CLUSTER_PORT=$esperado" ] || falha "the tests get '$dado', the scripts compute $esperado"

# A port of the block held by something else: the start stops before building.
caso="a busy port"
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
perl -MIO::Socket::INET -e '
  my $s = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 0, Listen => 1, ReuseAddr => 1) or die $!;
  open(my $f, ">", "$ARGV[0].new"); print $f $s->sockport, "\n"; close($f); rename "$ARGV[0].new", $ARGV[0];
  sleep 60;' "$tmp/porta" &
for _ in $(seq 1 100); do [ -s "$tmp/porta" ] && break; sleep 0.1; done
ocupada=$(cat "$tmp/porta")
verificar() { env -u ARV_TEST_PORT ARV_CLUSTER_PORT="$1" bash -c \
  'source "$0/scripts/lib.sh"; source "$0/scripts/cluster.sh"; cluster_check_ports' "$ROOT" 2>&1; }
saida=$(verificar $((ocupada - 4))); rc=$?
[ $rc != 0 ] || falha "the start went on"
case "$saida" in *"port $ocupada of the tests' cluster is in use"*ARV_CLUSTER_PORT*) ;; *) falha "told: $saida";; esac
caso="a free block"
saida=$(verificar $((ocupada + 1))); rc=$?
[ $rc = 0 ] || falha "refused: $saida"

[ $falhas = 0 ] && echo "PASS" || exit 1
