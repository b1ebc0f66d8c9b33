# The tests' three-node Galera cluster on loopback, sourced by scripts/db.
#   scripts/db start cluster      bootstrap it (a fresh one) or bring back the nodes that are down
#   scripts/db stop cluster       stop every node
#   scripts/db status cluster     all three nodes up and synced
#   scripts/db kill cluster N     kill node N at once (SIGKILL), as a crash would
# Ports from ARV_CLUSTER_PORT (P; by default the test port + 1): the nodes' SQL
# ports P, P+1, P+2; their group ports P+3, P+4, P+5; the incremental (P+6) and full
# (P+7) state transfer ports, which a node uses only while it joins: nodes join one
# at a time; HAProxy in front of the nodes on P+8 (node 1 active, the others as
# backups), as the README's deployment has it. cluster_portas lists them all.
# Test data only: a start with no node up builds the cluster from nothing.

cluster_dir() { echo "$LOCAL/db/cluster/n$1"; }
cluster_sock() { echo "$(cluster_dir "$1")/mysqld.sock"; }
cluster_client() { local n="$1"; shift; mariadb --no-defaults --protocol=socket --socket="$(cluster_sock "$n")" -u"$(id -un)" "$@"; }
cluster_ping() { mariadb-admin --no-defaults --protocol=socket --socket="$(cluster_sock "$1")" -u"$(id -un)" ping >/dev/null 2>&1; }
cluster_estado() { cluster_client "$1" -N -e "SHOW STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | awk '{print $2}'; }
# Every port the cluster and its proxy take, from its first.
cluster_portas() { local base; base=$(db_port cluster); seq "$base" $((base + 8)); }
# A port that something on this machine listens on, on loopback.
porta_ocupada() { timeout 2 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1"' _ "$1" 2>/dev/null; }
# Before a cluster is built: its ports must be free, or its nodes fail deep in their
# logs ("Address already in use"); another clone's cluster or server is the usual
# holder.
cluster_verificar_portas() {
  local p primeira ultima; primeira=$(cluster_portas | head -n 1); ultima=$(cluster_portas | tail -n 1)
  for p in $(cluster_portas); do
    porta_ocupada "$p" || continue
    die "port $p of the tests' cluster is in use: the cluster takes $primeira-$ultima, from ARV_CLUSTER_PORT (by default ARV_TEST_PORT + 1); set ARV_CLUSTER_PORT (or ARV_TEST_PORT) to leave them apart"
  done
}
cluster_vivos() { local n c=0; for n in 1 2 3; do cluster_ping "$n" && c=$((c + 1)); done; echo "$c"; }

cluster_config() {
  local n="$1" base; base=$(db_port cluster)
  local dir; dir=$(cluster_dir "$n")
  local lista="127.0.0.1:$((base + 3)),127.0.0.1:$((base + 4)),127.0.0.1:$((base + 5))"
  local provider
  provider=$(dpkg -L galera-4 2>/dev/null | grep -m1 '/libgalera_smm\.so$' || true)
  [ -n "$provider" ] || provider=/usr/lib/galera/libgalera_smm.so
  [ -f "$provider" ] || die "the Galera library is missing (Debian package galera-4)"
  mkdir -p "$dir/tmp"
  # Three nodes on one busy machine: a node short of processor time falls behind
  # the writers at once, and the default flow control (16 write sets) would hold
  # the cluster back; a node killed while it held it back leaves the others unable
  # to form their new component for up to a minute.
  cat > "$dir/my.cnf" <<CNF
[mysqld]
datadir=$dir/data
socket=$(cluster_sock "$n")
port=$((base + n - 1))
bind-address=127.0.0.1
pid-file=$dir/mysqld.pid
log-error=$dir/error.log
tmpdir=$dir/tmp
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_general_ci
skip-name-resolve
max_connections=300
innodb_buffer_pool_size=128M
innodb_log_file_size=48M
innodb_flush_log_at_trx_commit=0
binlog_format=ROW
default_storage_engine=InnoDB
innodb_autoinc_lock_mode=2
wsrep_on=ON
wsrep_provider=$provider
wsrep_cluster_name=arventis_teste
wsrep_cluster_address=gcomm://$lista
wsrep_node_name=n$n
wsrep_node_address=127.0.0.1
wsrep_provider_options="gmcast.listen_addr=tcp://127.0.0.1:$((base + 2 + n)); ist.recv_addr=127.0.0.1:$((base + 6)); gcache.size=256M; gcs.fc_limit=256"
wsrep_sst_method=rsync
wsrep_sst_receive_address=127.0.0.1:$((base + 7))
CNF
}

# The position a killed node N reached, read back by a recovery run of the server
# (empty when it could not tell: the node then takes the whole state). After a
# crash recovered from tc.log the recovery run may go on serving, and growing,
# instead of ending: it runs with no network, on a socket of its own, and is
# stopped once it has printed the position or after a minute, whichever is first.
cluster_posicao() {
  local n="$1" dir pid pos=""
  dir=$(cluster_dir "$n")
  rm -f "$dir/recover.log"
  mariadbd --defaults-file="$dir/my.cnf" --user="$(id -un)" --wsrep-recover --log-error="$dir/recover.log" \
    --skip-networking --socket="$dir/recover.sock" --pid-file="$dir/recover.pid" </dev/null >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    pos=$(sed -n 's/.*WSREP: Recovered position: *\([^ ]*\).*/\1/p' "$dir/recover.log" 2>/dev/null | tail -n 1)
    [ -n "$pos" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
  [ -n "$pos" ] || pos=$(sed -n 's/.*WSREP: Recovered position: *\([^ ]*\).*/\1/p' "$dir/recover.log" 2>/dev/null | tail -n 1)
  [ -n "$pos" ] || { echo "cluster node $n: no recovered position, the node takes the whole state" >&2; tail -n 20 "$dir/recover.log" >&2; }
  rm -f "$dir/recover.log" "$dir/recover.sock" "$dir/recover.pid"
  echo "$pos"
}

# Starts node N (a new cluster with --wsrep-new-cluster) and waits until it is synced.
cluster_subir() {
  local n="$1"; shift
  local dir; dir=$(cluster_dir "$n")
  cluster_config "$n"
  rm -f "$(cluster_sock "$n")"
  mkdir -p "$dir/data"
  # A node that was killed does not know how far it got: its position is read back
  # from its own tables, so that it takes only what it missed (incremental transfer).
  local inicio=()
  if [ -d "$dir/data/mysql" ] && grep -q '^seqno: *-1' "$dir/data/grastate.dat" 2>/dev/null; then
    local pos
    pos=$(cluster_posicao "$n")
    [ -n "$pos" ] && inicio=(--wsrep-start-position="$pos")
  fi
  # A node that needs the whole state takes it by rsync, whose daemon, started by a
  # server running as root, writes as "nobody": the data folder is that user's.
  if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$dir/data"; fi
  setsid mariadbd --defaults-file="$dir/my.cnf" --user="$(id -un)" "${inicio[@]}" "$@" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 1200); do
    [ "$(cluster_estado "$n")" = Synced ] && return 0
    sleep 0.1
  done
  tail -n 40 "$dir/error.log" >&2
  die "cluster node $n did not join"
}

cluster_parar() {
  local n="$1" pid
  cluster_ping "$n" || return 0
  mariadb-admin --no-defaults --protocol=socket --socket="$(cluster_sock "$n")" -u"$(id -un)" shutdown >/dev/null 2>&1 || true
  for _ in $(seq 1 300); do cluster_ping "$n" || break; sleep 0.1; done
  # The process may still be writing its state out after it stopped answering.
  pid=$(cat "$(cluster_dir "$n")/mysqld.pid" 2>/dev/null || true)
  if [ -n "$pid" ]; then for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done; fi
}

cluster_grants() {
  local pw=${ARV_DB_PASSWORD//\\/\\\\}; pw=${pw//\'/\'\'}
  local host
  {
    for host in 127.0.0.1 localhost; do
      echo "CREATE USER IF NOT EXISTS '$ARV_DB_USER'@'$host' IDENTIFIED BY '$pw';"
      echo "GRANT ALL PRIVILEGES ON \`arventis18\`.* TO '$ARV_DB_USER'@'$host';"
      echo "GRANT ALL PRIVILEGES ON \`arventis18\\_%\`.* TO '$ARV_DB_USER'@'$host';"
    done
  } | cluster_client 1
}

proxy_dir() { echo "$LOCAL/db/cluster/proxy"; }
proxy_pid() { cat "$(proxy_dir)/haproxy.pid" 2>/dev/null || true; }
proxy_vivo() { local pid; pid=$(proxy_pid); [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }

# HAProxy in front of the nodes: node 1 takes every connection while its check
# passes (the node is synced with the cluster: scripts/galera-check), nodes 2
# and 3 stand by. A node marked down has its sessions cut, so the workstations on
# it reconnect at once, to the next node.
proxy_start() {
  proxy_vivo && return 0
  command -v haproxy >/dev/null || die "HAProxy is missing (Debian package haproxy; scripts/setup installs it)"
  local base dir n; base=$(db_port cluster); dir=$(proxy_dir)
  # The health check signs in as this user, which may do nothing.
  for n in 1 2 3; do
    cluster_ping "$n" || continue
    echo "CREATE USER IF NOT EXISTS 'haproxy'@'127.0.0.1';" | cluster_client "$n"
    break
  done
  mkdir -p "$dir"
  # The configuration the project ships, with this machine's addresses: the
  # tests go through the same file a company installs.
  local check="$dir/galera-check" keep_user=1
  if [ -f "$dir/check.dir" ]; then rm -rf "$(cat "$dir/check.dir")" "$dir/check.dir"; fi
  if [ "$(id -u)" -eq 0 ]; then
    # As root HAProxy runs the check as its own user, who may not reach the
    # project's folder: the check is copied where every user may run it.
    check=$(mktemp -d /tmp/arventis-proxy.XXXXXX)/galera-check
    chmod 755 "$(dirname "$check")"
    dirname "$check" > "$dir/check.dir"
  else
    keep_user=0  # an ordinary user cannot change to HAProxy's user
  fi
  install -m 755 "$ROOT/scripts/galera-check" "$check"
  sed -e "s|^\( *\)bind .*|\1bind 127.0.0.1:$((base + 8))|" \
      -e "s|^\( *server n1\) [^ ]*|\1 127.0.0.1:$base|" \
      -e "s|^\( *server n2\) [^ ]*|\1 127.0.0.1:$((base + 1))|" \
      -e "s|^\( *server n3\) [^ ]*|\1 127.0.0.1:$((base + 2))|" \
      -e "s|^\( *external-check command\) .*|\1 $check|" \
      -e "s|^global\$|global\n    pidfile $dir/haproxy.pid|" \
      "$ROOT/deploy/haproxy/haproxy.cfg" > "$dir/haproxy.cfg"
  if [ $keep_user = 0 ]; then sed -i -e '/^ *user haproxy$/d' -e '/^ *group haproxy$/d' "$dir/haproxy.cfg"; fi
  haproxy -q -f "$dir/haproxy.cfg" || die "HAProxy did not start"
  for _ in $(seq 1 50); do proxy_vivo && return 0; sleep 0.1; done
  die "HAProxy did not start"
}

proxy_stop() {
  local pid; pid=$(proxy_pid)
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$(proxy_dir)/haproxy.pid"
  if [ -f "$(proxy_dir)/check.dir" ]; then
    rm -rf "$(cat "$(proxy_dir)/check.dir")" "$(proxy_dir)/check.dir"
  fi
}

cluster_start() {
  local n
  if [ "$(cluster_vivos)" = 0 ]; then
    # A proxy left over from an earlier cluster points at nodes that are gone.
    proxy_stop
    cluster_verificar_portas
    say "building the tests' Galera cluster on ports $(cluster_portas | head -n 1)-$(cluster_portas | tail -n 1)"
    for n in 1 2 3; do rm -rf "$(cluster_dir "$n")"; done
    mkdir -p "$(cluster_dir 1)"
    cluster_config 1
    mariadb-install-db --defaults-file="$(cluster_dir 1)/my.cnf" --datadir="$(cluster_dir 1)/data" --user="$(id -un)" \
        --auth-root-authentication-method=socket --skip-test-db --wsrep-on=OFF >"$(cluster_dir 1)/install.log" 2>&1 \
      || { cat "$(cluster_dir 1)/install.log" >&2; die "mariadb-install-db failed"; }
    cluster_subir 1 --wsrep-new-cluster
    cluster_grants
  fi
  # Nodes join one at a time: they share the state transfer ports.
  for n in 1 2 3; do
    cluster_ping "$n" && continue
    say "cluster node $n joining"
    cluster_subir "$n"
  done
  proxy_start
}

cluster_stop() {
  local n
  proxy_stop
  for n in 3 2 1; do cluster_parar "$n"; done
}

cluster_kill() {
  local n="${1:?node}" pid
  pid=$(cat "$(cluster_dir "$n")/mysqld.pid" 2>/dev/null || true)
  [ -n "$pid" ] || die "cluster node $n is not running"
  kill -9 "$pid"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
}

cluster_status() {
  local n
  for n in 1 2 3; do [ "$(cluster_estado "$n")" = Synced ] || return 1; done
  proxy_vivo
}
