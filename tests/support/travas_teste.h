#pragma once

#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::teste {

// Takes a lock of the server's own (GET_LOCK) that other test executables hold
// for a moment. While it waits it looks at the holder: one whose connection has
// sat idle for `paradoSegundos` no longer works towards giving it back (a
// stopped or hung process), and the wait ends at once with an error naming the
// lock, the holder and what it last ran, instead of at the test's timeout. A
// holder still at work is waited for, with a note on stdout once the wait grows
// long.
void tomarTrava(db::Conexao &c, const QString &nome, int paradoSegundos = 60);
void largarTrava(db::Conexao &c, const QString &nome);

// The holder of a lock as a message names it; empty when nobody holds it.
QString donoDaTrava(db::Conexao &c, const QString &nome);

// The sets of test databases, numbered from 1: set n's lock and the prefix of
// its databases' names.
QString travaDoConjunto(int n);
QString prefixoDoConjunto(int n);

// Takes set n for the connection's life when no other process holds it and no
// connection of another process still works in its databases (a program that a
// test started and left running); false otherwise, holding nothing.
bool tomarConjunto(db::Conexao &c, int n);

} // namespace arv::teste
