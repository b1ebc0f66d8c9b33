#pragma once

#include "banco_teste.h"
#include "core/db/conexao.h"

#include <QString>

#include <cstdio>
#include <map>

// The server's statement counters around a unit of work: how many statements and
// round trips one unit costs, printed beside a benchmark's ratio. The counters
// are the server's global ones, so nothing else may use the suite's server while
// a benchmark runs.
class Contadores {
public:
    // Runs preparar() and then unidade() `vezes` times, reading the counters around
    // each unidade() only, and prints the mean per unit.
    template <typename P, typename U>
    static void imprimir(const char *nome, int vezes, P preparar, U unidade)
    {
        arv::db::Conexao c = arv::teste::BancoTeste::atual().admin();
        // What one reading of the counters costs by itself, taken off each unit.
        const std::map<QString, qint64> marco = ler(c);
        const std::map<QString, qint64> leitura = diferenca(marco, ler(c));
        std::map<QString, qint64> soma;
        for (int i = 0; i < vezes; ++i) {
            preparar();
            const std::map<QString, qint64> antes = ler(c);
            unidade();
            for (const auto &[k, v] : diferenca(antes, ler(c)))
                soma[k] += v - (leitura.count(k) ? leitura.at(k) : 0);
        }
        const auto porUnidade = [&](const char *k) { return static_cast<double>(soma[QString::fromLatin1(k)]) / vezes; };
        // Each statement is one round trip, and a prepare answered apart another (the
        // driver may send a statement without values with its prepare, in one).
        std::printf("%s: %.1f statements (Questions), at most %.1f round trips per unit;", nome,
                    porUnidade("Questions"), porUnidade("Questions") + porUnidade("Com_stmt_prepare"));
        for (const auto &[k, v] : soma)
            if (k.startsWith(u"Com_") && v != 0)
                std::printf(" %s %.1f", qPrintable(k), static_cast<double>(v) / vezes);
        std::printf("\n");
    }

    template <typename U>
    static void imprimir(const char *nome, int vezes, U unidade)
    {
        imprimir(nome, vezes, [] {}, unidade);
    }

private:
    static std::map<QString, qint64> diferenca(const std::map<QString, qint64> &antes,
                                               const std::map<QString, qint64> &depois)
    {
        std::map<QString, qint64> d;
        for (const auto &[k, v] : depois)
            d[k] = v - (antes.count(k) ? antes.at(k) : 0);
        return d;
    }

    static std::map<QString, qint64> ler(arv::db::Conexao &c)
    {
        std::map<QString, qint64> r;
        for (const arv::db::Linha &l : c.consultar(QStringLiteral(
                 "SHOW GLOBAL STATUS WHERE Variable_name = 'Questions' OR Variable_name LIKE 'Com\\_%'")))
            r[l.campo(0).value_or(QString())] = l.campo(1).value_or(QString()).toLongLong();
        return r;
    }
};
