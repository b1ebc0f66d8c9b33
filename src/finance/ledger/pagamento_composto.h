#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// Composite payment: one expense paid by several financial operations, line by line
// ("Pagar"), closed by "Encerrar" once nothing is left open.
namespace arv::lancamentos {

// A stored line of fin_pagamento_composto_arqreldados.
struct LinhaComposta {
    qint32 IDPagCp = 0;
    qint32 nPagCp = 0;
    int item = 0;
    Codigo tOPFI, fOPFI, OPFI, pOPFI;
    int tPar = 1;
    Codigo cMO;
    std::optional<texto::Taxa> CFMO;
    texto::Dinheiro vDado, vTroco, vTrocoDado;
    texto::Dinheiro vPago;              // the line's whole amount, in the posting's currency
    texto::Dinheiro vTotal, vLancado, vAberto;
    QDate vencimento;                   // DT_VCTO
    bool baixar = false;                // settled at once
    QDate pagamento;                    // DT_PGTO
    QString documento;
    Codigo cCTA;
};

// The live lines of a composite payment, in item order.
std::vector<LinhaComposta> lerLinhasComposto(db::Conexao &c, qint32 nPagCp);

// Sum of the amounts of its live lines: what has been given so far.
texto::Dinheiro valorJaDado(db::Conexao &c, qint32 nPagCp);
texto::Dinheiro valorJaDado(const Codigo &nPagCp); // on "ARVENTIS"; 0 when none is in progress

// The amounts display when the user leaves the amount box: the typed amount is
// checked against what is still open and the payment model is chosen.
struct AvaliacaoValor {
    bool aceito = true;
    std::optional<db::Aviso> aviso;     // "O Valor Dado ... E Maior Que o Valor Em Aberto ..."
    QString modelo;                     // "PAGAMENTO SIMPLES" or "PAGAMENTO COMPOSTO"
    texto::Dinheiro lancado;            // given so far, the typed amount included
    texto::Dinheiro aberto;             // still open after it
};
AvaliacaoValor avaliarValorDado(texto::Dinheiro total, texto::Dinheiro jaDado, texto::Dinheiro digitado,
                                bool compostoEmAndamento);

// A number as the over-amount message shows it: no grouping, no trailing zeros (150,5).
QString numeroSimples(texto::Dinheiro v);

// "Pagar": stores one line (and, for the first, the header). The line's amount is
// the amount to pay typed (TXTVALOR), or what was paid when settled at once; it is
// checked again, under the header's lock, against what is still open.
struct LinhaConfirmada {
    bool gravada = false;
    std::optional<db::Aviso> aviso;
    qint32 nPagCp = 0;
    int item = 0;
    qint32 IDPagCp = 0;
    texto::Dinheiro lancado;
    texto::Dinheiro aberto;
    bool completo() const { return gravada && aberto == texto::Dinheiro(); }
};
// Which writer a failure met: the header of a new payment, or the line.
enum class EtapaComposto { Cabecalho, Linha };
LinhaConfirmada confirmarLinhaComposta(const Lancamento &l, const db::Sessao &s, EtapaComposto *etapa = nullptr);
LinhaConfirmada confirmarLinhaComposta(db::Conexao &c, const Lancamento &l, const db::Sessao &s,
                                       EtapaComposto *etapa = nullptr);

} // namespace arv::lancamentos
