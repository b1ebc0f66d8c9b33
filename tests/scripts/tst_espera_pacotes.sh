#!/usr/bin/env bash
# The set-up beside another package install: it waits for the package system's
# locks, says which process holds them, gives up after its time naming that process,
# and configures a half-configured package only when no install is running. Run
# against lock files of a temporary folder and a stand-in dpkg.
#   tst_espera_pacotes.sh SOURCE_DIR
set -uo pipefail
ROOT="$1"
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FAIL: $caso: $*"; falhas=$((falhas + 1)); }

# The stand-in dpkg: "--audit" reports a package while the file "pendente" is there
# (taking a second while "lenta" is there, as on a loaded machine);
# "--configure -a" is recorded and configures it.
mkdir "$tmp/bin"
cat > "$tmp/bin/dpkg" <<SH
#!/bin/sh
case "\$1" in
  --audit) [ -e "$tmp/lenta" ] && sleep 1; [ -e "$tmp/pendente" ] && echo "The following packages are only half configured: demo" ;;
  --configure) echo configure >> "$tmp/chamadas"; rm -f "$tmp/pendente" ;;
esac
exit 0
SH
chmod +x "$tmp/bin/dpkg"
PATH="$tmp/bin:$PATH"

source "$ROOT/scripts/setup"
set +e
SUDO=""
DPKG_LOCKS=("$tmp/lock-frontend" "$tmp/lock")
touch "${DPKG_LOCKS[@]}"

# An install under way, as apt-get is seen: it holds an fcntl write lock on FILE (as
# apt and dpkg take theirs) for SECONDS and, with "configura", configures its
# package before it lets go. Its process id is in $instalacao.
segurar() {
  local arquivo="$1" segundos="$2" configura="${3:-}"
  rm -f "$tmp/segurando"
  (exec -a apt-get perl "$tmp/instalacao.pl" "$arquivo" "$segundos" "$configura" "$tmp/pendente" "$tmp/segurando") &
  instalacao=$!
  for _ in $(seq 1 100); do [ -e "$tmp/segurando" ] && return; sleep 0.1; done
  echo "FAIL: the stand-in install took no lock"; exit 1
}

cat > "$tmp/instalacao.pl" <<'PL'
use Fcntl;
my ($arquivo, $segundos, $configura, $pendente, $sinal) = @ARGV;
open(my $fh, ">>", $arquivo) or die "$arquivo: $!";
my $trava = pack("s s x![q] q q i x![q]", F_WRLCK, 0, 0, 0, 0);
fcntl($fh, F_SETLK, $trava) or die "lock: $!";
open(my $s, ">", $sinal); close($s);
sleep $segundos;
unlink $pendente if $configura;
PL

rodar() { rm -f "$tmp/chamadas"; configure_pending >"$tmp/saida" 2>&1; rc=$?; }
chamadas() { [ -e "$tmp/chamadas" ] && wc -l < "$tmp/chamadas" || echo 0; }

caso="nothing half-configured, nothing held"
rm -f "$tmp/pendente"; LOCK_WAIT=5; rodar
[ $rc = 0 ] || falha "exit $rc"
[ "$(chamadas)" = 0 ] || falha "dpkg --configure ran"

caso="half-configured, no install running"
touch "$tmp/pendente"; rodar
[ $rc = 0 ] || falha "exit $rc"
[ "$(chamadas)" = 1 ] || falha "dpkg --configure ran $(chamadas) times, not once"

caso="half-configured by the install under way, which ends"
touch "$tmp/pendente"; segurar "$tmp/lock-frontend" 2 configura; LOCK_WAIT=30; inicio=$SECONDS; rodar
wait "$instalacao"
[ $rc = 0 ] || falha "exit $rc: $(cat "$tmp/saida")"
[ "$(chamadas)" = 0 ] || falha "dpkg --configure ran while the install configured its package"
grep -q "another package install is running (process $instalacao: apt-get .*holding $tmp/lock-frontend" "$tmp/saida" \
  || falha "the holder is not told: $(cat "$tmp/saida")"
[ $((SECONDS - inicio)) -ge 1 ] || falha "it did not wait"

caso="left half-configured by an install that ended (dpkg's own lock)"
touch "$tmp/pendente"; segurar "$tmp/lock" 2; rodar
wait "$instalacao"
[ $rc = 0 ] || falha "exit $rc: $(cat "$tmp/saida")"
[ "$(chamadas)" = 1 ] || falha "dpkg --configure ran $(chamadas) times, not once after the install"

caso="an install that outlasts the wait, the audit itself slow"
touch "$tmp/pendente" "$tmp/lenta"; segurar "$tmp/lock-frontend" 30; LOCK_WAIT=2; inicio=$SECONDS; rodar
rm -f "$tmp/lenta"
[ $rc = 1 ] || falha "exit $rc, not 1"
[ "$(chamadas)" = 0 ] || falha "dpkg --configure ran while the install ran"
grep -q "error: $tmp/lock-frontend is still held after 2 s, by process $instalacao: apt-get" "$tmp/saida" \
  || falha "the holder is not named: $(cat "$tmp/saida")"
[ $((SECONDS - inicio)) -le 10 ] || falha "the wait was not bounded"
kill "$instalacao"; wait "$instalacao" 2>/dev/null

caso="the lists' lock of an update under way"
segurar "$tmp/lists-lock" 1; wait_package_locks 20 "$tmp/lists-lock" >"$tmp/saida" 2>&1; rc=$?
[ $rc = 0 ] || falha "exit $rc"
grep -q "process $instalacao: apt-get" "$tmp/saida" || falha "the holder is not told: $(cat "$tmp/saida")"

[ $falhas = 0 ] && echo "PASS" || exit 1
