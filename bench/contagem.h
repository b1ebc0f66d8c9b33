#pragma once

// What a benchmark sent the server per unit of work, as the server counts it:
// statements (Questions) and the commands behind them (Com_*), read from SHOW
// GLOBAL STATUS before and after the timed work. The suite's test server serves
// the benchmark alone, so the global counters are the benchmark's own.
//
// Round trips are the commands that wait for the server's answer: every
// statement, every prepare, every reset and ping. A close is sent without waiting
// and is shown apart. The driver sends a statement without values that returns
// rows as a prepare and its execution together, which the server counts as two:
// for such statements the figure is one too high.
#include "banco_teste.h"
#include "core/db/conexao.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

class ContagemServidor {
public:
    enum Contador { Questions, Prepare, Execute, Close, Reset, Commit, SetOption, Ping, kContadores };

    // The cost of one read of the counters is measured first and taken off every
    // difference.
    ContagemServidor() : conexao_(arv::teste::BancoTeste::atual().admin())
    {
        const auto a = ler();
        const auto b = ler();
        for (size_t i = 0; i < kContadores; ++i)
            leitura_[i] = b[i] - a[i];
    }

    void comecar() { inicio_ = ler(); }

    void parar()
    {
        const auto fim = ler();
        for (size_t i = 0; i < kContadores; ++i)
            soma_[i] += fim[i] - inicio_[i] - leitura_[i];
    }

    // Per unit over everything counted so far; shown in the benchmark's row and
    // kept under its name for imprimir().
    void registrar(benchmark::State &state, const std::string &nome, double unidades, const std::string &unidade)
    {
        if (unidades <= 0)
            return;
        const auto por = [&](double v) { return v / unidades; };
        const double idas = soma_[Questions] + soma_[Prepare] + soma_[Reset] + soma_[Ping];
        state.counters["comandos/" + unidade] = por(soma_[Questions]);
        state.counters["idas/" + unidade] = por(idas);
        Figura f;
        f.unidade = unidade;
        f.comandos = por(soma_[Questions]);
        f.idas = por(idas);
        f.preparos = por(soma_[Prepare]);
        f.execucoes = por(soma_[Execute]);
        f.fechamentos = por(soma_[Close]);
        f.confirmacoes = por(soma_[Commit]);
        f.opcoes = por(soma_[SetOption]);
        figuras()[nome] = f;
    }

    // One line per benchmark: its statements and round trips per unit of work.
    static void imprimir()
    {
        for (const auto &[nome, f] : figuras())
            std::printf("%s: %.1f statements, %.1f round trips per %s (prepares %.1f, executes %.1f, closes %.1f, "
                        "commits %.1f, set options %.1f)\n",
                        nome.c_str(), f.comandos, f.idas, f.unidade.c_str(), f.preparos, f.execucoes, f.fechamentos,
                        f.confirmacoes, f.opcoes);
    }

    // The raw differences, for a run outside the benchmark library.
    double soma(Contador c) const { return soma_[c]; }

    std::array<double, kContadores> ler()
    {
        const arv::db::Resultado r = conexao_.consultar(QStringLiteral(
            "SHOW GLOBAL STATUS WHERE Variable_name IN ('Questions', 'Com_stmt_prepare', 'Com_stmt_execute', "
            "'Com_stmt_close', 'Com_stmt_reset', 'Com_commit', 'Com_set_option', 'Com_ping')"));
        static const QStringList nomes = {QStringLiteral("Questions"),      QStringLiteral("Com_stmt_prepare"),
                                          QStringLiteral("Com_stmt_execute"), QStringLiteral("Com_stmt_close"),
                                          QStringLiteral("Com_stmt_reset"), QStringLiteral("Com_commit"),
                                          QStringLiteral("Com_set_option"), QStringLiteral("Com_ping")};
        std::array<double, kContadores> v{};
        for (const arv::db::Linha &l : r) {
            const qsizetype i = nomes.indexOf(l.campo(0).value_or(QString()));
            if (i >= 0)
                v[static_cast<size_t>(i)] = l.campo(1).value_or(QString()).toDouble();
        }
        return v;
    }

private:
    struct Figura {
        std::string unidade;
        double comandos = 0, idas = 0, preparos = 0, execucoes = 0, fechamentos = 0, confirmacoes = 0, opcoes = 0;
    };
    static std::map<std::string, Figura> &figuras()
    {
        static std::map<std::string, Figura> f;
        return f;
    }

    arv::db::Conexao conexao_;
    std::array<double, kContadores> inicio_{}, leitura_{}, soma_{};
};

// The counts of a benchmark whose loop holds nothing but the measured work: from
// its construction to the end of the benchmark function, per unit of work.
class ContandoLaco {
public:
    ContandoLaco(benchmark::State &state, std::string nome, double unidadesPorIteracao, std::string unidade)
        : state_(state), nome_(std::move(nome)), porIteracao_(unidadesPorIteracao), unidade_(std::move(unidade))
    {
        contagem_.comecar();
    }
    ~ContandoLaco()
    {
        contagem_.parar();
        contagem_.registrar(state_, nome_, static_cast<double>(state_.iterations()) * porIteracao_, unidade_);
    }
    ContandoLaco(const ContandoLaco &) = delete;
    ContandoLaco &operator=(const ContandoLaco &) = delete;

private:
    benchmark::State &state_;
    std::string nome_;
    double porIteracao_;
    std::string unidade_;
    ContagemServidor contagem_;
};
