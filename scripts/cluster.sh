# The tests' three-node Galera cluster on loopback, sourced by scripts/db.
#   scripts/db start cluster      bootstrap it (a fresh one) or bring back the nodes that are down
#   scripts/db stop cluster       stop the proxy, the responders and every node
#   scripts/db status cluster     says each node's state and what the proxy holds UP; exit 0 when all
#                                 three nodes are up and synced, and UP in the proxy
#   scripts/db kill cluster N     kill node N at once (SIGKILL), as a crash would
# Ports from ARV_CLUSTER_PORT (P; by default the test port + 1): the nodes' SQL ports P, P+1, P+2; their group
# ports P+3, P+4, P+5; the incremental (P+6) and full (P+7) state transfer ports,
# which a node uses only while it joins: nodes join one at a time; HAProxy in front
# of the nodes on P+8 (node 1 active, the others as backups), as the README's
# deployment has it, checking each node's status responder on 127.0.0.2 at the
# node's own port; HAProxy's stats socket is .local/db/cluster/proxy/admin.sock.
# cluster_ports lists them all.
# Test data only: a start with no node up builds the cluster from nothing.

cluster_dir() { echo "$LOCAL/db/cluster/n$1"; }
cluster_sock() { echo "$(cluster_dir "$1")/mysqld.sock"; }
cluster_client() { local n="$1"; shift; mariadb --no-defaults --protocol=socket --socket="$(cluster_sock "$n")" -u"$(id -un)" "$@"; }
cluster_ping() { mariadb-admin --no-defaults --protocol=socket --socket="$(cluster_sock "$1")" -u"$(id -un)" ping >/dev/null 2>&1; }
cluster_state() { cluster_client "$1" -N -e "SHOW STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | awk '{print $2}'; }
# Every port the cluster and its proxy take, from its first.
cluster_ports() { local base; base=$(db_port cluster); seq "$base" $((base + 8)); }
# A port that something on this machine listens on, on loopback.
port_in_use() { timeout 2 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1"' _ "$1" 2>/dev/null; }
# Before a cluster is built: its ports must be free, or its nodes fail deep in their
# logs ("Address already in use"); another clone's cluster or server is the usual
# holder.
cluster_check_ports() {
  local p first last; first=$(cluster_ports | head -n 1); last=$(cluster_ports | tail -n 1)
  for p in $(cluster_ports); do
    port_in_use "$p" || continue
    die "port $p of the tests' cluster is in use: the cluster takes $first-$last, from ARV_CLUSTER_PORT (by default ARV_TEST_PORT + 1); set ARV_CLUSTER_PORT (or ARV_TEST_PORT) to leave them apart"
  done
}
cluster_alive() { local n c=0; for n in 1 2 3; do cluster_ping "$n" && c=$((c + 1)); done; echo "$c"; }

cluster_config() {
  local n="$1" base; base=$(db_port cluster)
  local dir; dir=$(cluster_dir "$n")
  local nodes="127.0.0.1:$((base + 3)),127.0.0.1:$((base + 4)),127.0.0.1:$((base + 5))"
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
wsrep_cluster_address=gcomm://$nodes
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
cluster_position() {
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
cluster_node_start() {
  local n="$1"; shift
  local dir; dir=$(cluster_dir "$n")
  cluster_config "$n"
  rm -f "$(cluster_sock "$n")"
  mkdir -p "$dir/data"
  # A node that was killed does not know how far it got: its position is read back
  # from its own tables, so that it takes only what it missed (incremental transfer).
  local start_at=()
  if [ -d "$dir/data/mysql" ] && grep -q '^seqno: *-1' "$dir/data/grastate.dat" 2>/dev/null; then
    local pos
    pos=$(cluster_position "$n")
    [ -n "$pos" ] && start_at=(--wsrep-start-position="$pos")
  fi
  # A node that needs the whole state takes it by rsync, whose daemon, started by a
  # server running as root, writes as "nobody": the data folder is that user's.
  if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$dir/data"; fi
  setsid mariadbd --defaults-file="$dir/my.cnf" --user="$(id -un)" "${start_at[@]}" "$@" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 1200); do
    [ "$(cluster_state "$n")" = Synced ] && return 0
    sleep 0.1
  done
  tail -n 40 "$dir/error.log" >&2
  die "cluster node $n did not join"
}

cluster_node_stop() {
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

SUPERVISE="$ROOT/deploy/arventis-supervise"

# Each node's status responder, as a company runs one on every node
# (arventis-galera-status, deploy/galera-status): 200 while its node is synced,
# 503 otherwise. The three share this machine, so each answers on 127.0.0.2 at
# its own node's port and the cluster takes no port more. Each runs under the
# project's supervising loop and stays up while its node is down, as on a node.
status_dir() { echo "$LOCAL/db/cluster/status"; }
status_bin() { echo "$BUILD/src/tools/arventis-galera-status"; }

status_start() {
  local n="$1" dir; dir=$(status_dir)
  "$SUPERVISE" status "$dir/n$n.pid" && return 0
  [ -x "$(status_bin)" ] || die "build first: $(status_bin) is missing (scripts/build arventis-galera-status)"
  mkdir -p "$dir"
  # The node's own socket; the user README creates, with no password and no rights.
  printf '[client]\nuser=arventis_status\nsocket=%s\n' "$(cluster_sock "$n")" > "$dir/n$n.cnf"
  "$SUPERVISE" start "$dir/n$n.pid" "$dir/n$n.log" "$(status_bin)" \
    --listen "127.0.0.2:$(( $(db_port cluster) + n - 1 ))" --defaults-file "$dir/n$n.cnf"
}

status_stop() { "$SUPERVISE" stop "$(status_dir)/n$1.pid"; }

proxy_dir() { echo "$LOCAL/db/cluster/proxy"; }
# HAProxy's answer to a command of its stats socket.
proxy_cmd() { echo "$1" | socat -t 5 stdio "unix-connect:$(proxy_dir)/admin.sock" 2>/dev/null; }
proxy_alive() { "$SUPERVISE" status "$(proxy_dir)/supervise.pid" && proxy_cmd "show info" | grep -q '^Pid: '; }
# The nodes HAProxy holds UP after a passed check, one name a line.
proxy_up() { proxy_cmd "show stat" | awk -F, '$1 == "arventis" && $2 ~ /^n[0-9]$/ && $18 == "UP" && $37 == "L7OK" {print $2}'; }

# HAProxy in front of the nodes: node 1 takes every connection while its
# responder says it is synced, nodes 2 and 3 stand by. A node marked down has
# its sessions cut, so the workstations on it reconnect at once, to the next
# node. It runs under the supervising loop, as README's machine without
# systemd runs it: a proxy that ends is back a second later.
proxy_start() {
  proxy_alive && return 0
  command -v haproxy >/dev/null || die "HAProxy is missing (Debian package haproxy; scripts/setup installs it)"
  command -v socat >/dev/null || die "socat is missing (Debian package socat; scripts/setup installs it)"
  local base dir n; base=$(db_port cluster); dir=$(proxy_dir)
  proxy_stop
  mkdir -p "$dir"
  # The configuration the project ships, with this machine's addresses and
  # paths: the tests go through the same file a company installs. HAProxy in
  # the foreground tells each node's state change to the loop's log.
  local servers=()
  for n in 1 2 3; do
    servers+=(-e "s|^\( *server n$n\) [^ ]*\(.*\)\$|\1 127.0.0.1:$((base + n - 1))\2 addr 127.0.0.2 port $((base + n - 1))|")
  done
  sed -e "s|^\( *\)bind .*|\1bind 127.0.0.1:$((base + 8))|" "${servers[@]}" \
      -e "s|^\( *stats socket\) [^ ]*|\1 $dir/admin.sock|" \
      "$ROOT/deploy/haproxy/haproxy.cfg" > "$dir/haproxy.cfg"
  # An ordinary user can neither change to HAProxy's user nor shut it in a chroot.
  if [ "$(id -u)" -ne 0 ]; then
    sed -i -e '/^ *user haproxy$/d' -e '/^ *group haproxy$/d' -e '/^ *chroot /d' "$dir/haproxy.cfg"
  fi
  haproxy -c -q -f "$dir/haproxy.cfg" || die "HAProxy refused $dir/haproxy.cfg"
  "$SUPERVISE" start "$dir/supervise.pid" "$dir/haproxy.log" "$(command -v haproxy)" -db -f "$dir/haproxy.cfg"
  for _ in $(seq 1 50); do proxy_alive && break; sleep 0.1; done
  proxy_alive || { tail -n 20 "$dir/haproxy.log" >&2; die "HAProxy did not start"; }
}

# Waits until HAProxy holds UP every node that is synced, and only those.
proxy_wait() {
  local n synced up
  for _ in $(seq 1 300); do
    synced=""; for n in 1 2 3; do [ "$(cluster_state "$n")" = Synced ] && synced+="n$n "; done
    up=$(proxy_up | tr '\n' ' ')
    [ "$up" = "$synced" ] && return 0
    sleep 0.1
  done
  proxy_cmd "show stat" | cut -d, -f1,2,18,37,38,57 >&2
  die "HAProxy holds up '$up', the synced nodes are '$synced'"
}

proxy_stop() {
  local dir pid; dir=$(proxy_dir)
  "$SUPERVISE" stop "$dir/supervise.pid"
  # A proxy started as a daemon by an earlier version of this script, with its
  # external check copied to /tmp.
  pid=$(cat "$dir/haproxy.pid" 2>/dev/null || true)
  if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = haproxy ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$dir/haproxy.pid"
  if [ -f "$dir/check.dir" ]; then rm -rf "$(cat "$dir/check.dir")" "$dir/check.dir"; fi
}

# The responders' user: it may sign in over a node's socket and do nothing else.
cluster_status_user() {
  local n
  for n in 1 2 3; do
    cluster_ping "$n" || continue
    echo "CREATE USER IF NOT EXISTS 'arventis_status'@'localhost';" | cluster_client "$n"
    return 0
  done
}

cluster_start() {
  local n
  if [ "$(cluster_alive)" = 0 ]; then
    # A proxy left over from an earlier cluster points at nodes that are gone.
    proxy_stop
    cluster_check_ports
    say "building the tests' Galera cluster on ports $(cluster_ports | head -n 1)-$(cluster_ports | tail -n 1)"
    for n in 1 2 3; do rm -rf "$(cluster_dir "$n")"; done
    mkdir -p "$(cluster_dir 1)"
    cluster_config 1
    mariadb-install-db --defaults-file="$(cluster_dir 1)/my.cnf" --datadir="$(cluster_dir 1)/data" --user="$(id -un)" \
        --auth-root-authentication-method=socket --skip-test-db --wsrep-on=OFF >"$(cluster_dir 1)/install.log" 2>&1 \
      || { cat "$(cluster_dir 1)/install.log" >&2; die "mariadb-install-db failed"; }
    cluster_node_start 1 --wsrep-new-cluster
    cluster_grants
  fi
  # Nodes join one at a time: they share the state transfer ports.
  for n in 1 2 3; do
    cluster_ping "$n" && continue
    say "cluster node $n joining"
    cluster_node_start "$n"
  done
  # The responders' user first, then the responders, then the proxy that asks them.
  cluster_status_user
  for n in 1 2 3; do status_start "$n"; done
  proxy_start
  proxy_wait
}

cluster_stop() {
  local n
  proxy_stop
  for n in 1 2 3; do status_stop "$n"; done
  for n in 3 2 1; do cluster_node_stop "$n"; done
}

cluster_kill() {
  local n="${1:?node}" pid
  pid=$(cat "$(cluster_dir "$n")/mysqld.pid" 2>/dev/null || true)
  [ -n "$pid" ] || die "cluster node $n is not running"
  kill -9 "$pid"
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
}

cluster_status() {
  local n state up base ok=0; base=$(db_port cluster)
  for n in 1 2 3; do
    state=$(cluster_state "$n" || true)
    say "cluster node $n (port $((base + n - 1))): ${state:-not running}"
    [ "$state" = Synced ] || ok=1
  done
  if proxy_alive; then
    up=$(proxy_up | tr '\n' ' ' || true)
    say "proxy (port $((base + 8))): nodes UP: ${up:-none}"
    [ "$up" = "n1 n2 n3 " ] || ok=1
  else
    say "proxy (port $((base + 8))): not running"
    ok=1
  fi
  return $ok
}
