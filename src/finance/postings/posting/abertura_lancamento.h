#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/postings/posting/modos_lancamento.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::lancamentos {

// The statistics code an opener hands over with its names.
struct EstatisticaEntregue {
    QString cCSP, nomeCCSP;
    QString cCR, NOME_RECCOD;
    QString CCC, CENTRO_CUSTO;
    QString CAR, NOME_ARRECADACAO;
};

// What the exchange screen hands over with the revenue of an exchange operation.
struct DadosCambio {
    qint32 PRC = 0;          // its process and step
    qint32 PSE = 0;
    QString acao;            // the text of its action combo
    QString IDtRECEITA;      // revenue type
    QString cFACTOR;         // the factoring party
    QString razaoSocial;     // its name
    texto::Dinheiro vReceita;
    QDate dataOperacao;
    QString cMO;             // currency, rate and currency name
    texto::Taxa CFMO = texto::Taxa::deInteiro(1);
    QString moeda;
    EstatisticaEntregue estatistica;
    QString nTroca;          // exchange document number
    QString nCambio;         // exchange operation number
};

// What the reconciliation screen hands over with a batch of paid bank slips.
struct DadosLoteBoleto {
    qint32 PRC = prc::BOLETO_DUPLICATA;
    qint32 PSE = 0;
    QString acao;            // the text of its action combo
    qint32 nLOG = 0;         // the batch number of its selection
    QString moedaPago;       // currency name of the payment
    int quantidade = 0;      // slips selected
    QString razaoSocial;     // the party of the selected slip (meaningful with one slip)
    std::optional<QDate> vencimento;
    std::optional<QDate> pagamento;
};

// A supplier's NF-e received with its XML, posted at step 4219: the goods receipt
// it came with and the number its XML was imported under, which the validation
// checks against the receipt's purchase orders.
struct NotaXmlRecebida {
    qint32 RMR = 0;
    qint32 VNRXML = 0;
};

// An opener that hands a posting over and wants its result back (the exchange
// screen receives the new revenue's number; the reconciliation screen restarts).
class RetornoLancamento {
public:
    virtual ~RetornoLancamento() = default;
    virtual void lancamentoConcluido(const QString &numeroLancamento) = 0;
};

// How a screen opens the posting screen: the mode, and for the two hand-over
// modes the data and whom to hand the result back to.
struct AberturaLancamento {
    Modo modo = Modo::Despesa;
    QString acaoCmer;                    // maintenance modes: "ESTORNAR", "REIMPRIMIR", "REPARO"
    std::optional<DadosCambio> cambio;   // Modo::Cambio
    std::optional<DadosLoteBoleto> lote; // Modo::BoletoDuplicata
    RetornoLancamento *retorno = nullptr;
    std::optional<NotaXmlRecebida> notaXml; // step 4219, when the opener has one

    static AberturaLancamento em(Modo modo) { return AberturaLancamento{modo, {}, {}, {}, nullptr, {}}; }
    static AberturaLancamento manutencao(LadoLancamento lado, const QString &acao)
    {
        return AberturaLancamento{lado == LadoLancamento::Receita ? Modo::CmerReceita : Modo::CmerDespesa, acao, {}, {},
                                  nullptr, {}};
    }
    static AberturaLancamento doCambio(const DadosCambio &dados, RetornoLancamento *retorno)
    {
        return AberturaLancamento{Modo::Cambio, {}, dados, {}, retorno, {}};
    }
    static AberturaLancamento doLote(const DadosLoteBoleto &dados, RetornoLancamento *retorno)
    {
        return AberturaLancamento{Modo::BoletoDuplicata, {}, {}, dados, retorno, {}};
    }

    // The title the screen keeps as its context word (LBLOUTROFORM).
    QString titulo() const { return tituloDoModo(modo, acaoCmer); }
};

// Opens the posting screen modally in the opener's mode. moedaPadrao is the
// session's default currency name.
void abrirLancamento(const db::Sessao &sessao, const QString &moedaPadrao, const AberturaLancamento &abertura,
                     QWidget *pai);

} // namespace arv::lancamentos
