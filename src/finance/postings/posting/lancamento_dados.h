#pragma once

#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/casamento.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "finance/postings/posting/modos_lancamento.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::lancamentos {

// Reads of the posting screen ("ARVENTIS"). Every list comes with the key of
// each entry, so a choice never looks its row up again by name.

struct Item {
    QString texto;
    QString chave; // the key as decimal text
};
using Itens = std::vector<Item>;

// "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA" beside an empty list.
db::ComAviso<Itens> comAvisoSeVazia(Itens itens);

// ---- the lists -----------------------------------------------------------------------

Itens moedas();                                     // live currencies by name
Itens tiposDoLado(LadoLancamento lado);                        // revenue or expense types
// Payment types whose flag column ("SELR", "SELD", "PGBol") is "S", by name.
db::ComAviso<Itens> tiposPagamentoDoLado(const QString &colunaFlag);
Itens tiposPagamentoDoMarcador(const QString &opsel); // active types (760) of a list marker
Itens formasDoTipo(qint32 tOpfi);                    // live forms of a type
Itens operacoesComFlags(const QStringList &colunasFlag); // active operations (760) with every flag "S"
// The same names with the key of the operation of that name (empty when none).
Itens operacoesDeNomes(const Itens &nomes);
Itens prazosDaContagem(qint32 tpar);                 // live instalment terms of a count
Itens estatisticasDoPasso(qint32 pse);               // live statistics codes offered at a step
Itens modelosFiscaisDoPasso(qint32 pse);             // live fiscal models offered at a step
Itens naturezasServico();                            // natures of a service invoice
Itens modelosNotaFatura();                           // invoice-note models
// Party kinds of a side (flag "P_LD" expense, "P_LR" revenue).
db::ComAviso<Itens> tiposRazaoDoLado(const QString &colunaFlag);
// Parties of a kind, for the search panel's name list: names and codes.
db::ComAviso<Itens> razoesDoTipo(const QString &tipoRs);
// Registered card administrators, for the card frame of the payment.
Itens administradorasCartao();
// Bank accounts by status: 785 active, 786 closed, 0 all.
Itens contasBancarias(qint32 sps);

// ---- single reads ---------------------------------------------------------------------

// Name of a revenue or expense type ("NÃO OBTIDO-STR" / "VERIFICAR CAMPO NULO" as the lookup answers).
QString nomeTipoLancamento(LadoLancamento lado, const QString &idTipo);
// A fiscal model by its key: name and code mDF.
QString nomeModeloFiscal(const QString &idmdf);
QString codigoModeloFiscal(const QString &idmdf);
// Key of a term name, days of a type-1 form.
std::optional<int> diasDaForma(const QString &forma);

// The classification behind a statistics code, one side.
struct Classificacao {
    db::Campo CCC, CENTRO_CUSTO;
    db::Campo TPD, NOME_DESPCOD, cGD, NOME_GASTO, GRD, GRUPO_DESPESA, IDtDESPESA, TIPO_DESPESA;
    db::Campo cCR, NOME_RECCOD, CAR, NOME_ARRECADACAO, IDtRECEITA, TIPO_RECEITA;
};
std::optional<Classificacao> classificacaoEstatistica(qint32 ccsp, LadoLancamento lado);

// Account list of step 4220 by name: key, name, holder (partner or company), agency, bank.
db::Consulta consultaContasGrade(const QString &texto, texto::Casamento posicao, bool fisica);
std::vector<QStringList> contasGrade(const QString &texto, texto::Casamento posicao, bool fisica);

// The account picked in that list as the posting's party: its bank.
struct ContaComoParte {
    QString cCTA;
    QString razaoSocial; // "BANCO .:" ... " Conta .: " name "-" check digit
    QString crsBanco;
};
std::optional<ContaComoParte> contaComoParte(qint32 cCTA);

// A party picked in the search panel's name list, read again by its code among
// the register's live rows.
struct ParteEscolhida {
    QString CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL;
};
std::optional<ParteEscolhida> parteDoTipo(qint32 idtRS, qint32 crs);

// The species check of the utility steps: the provider's species must be the step's.
db::Verificacao OBTER_IDERS(qint32 idtRS, qint32 crs, qint32 pse);

// One stored receivable instalment with its posting, as the display reads it.
enum class BuscaGravada { NrReceita, NrFatura, Outra, NrDespesa, NrDuplicata };
std::optional<db::Linha> receitaGravada(BuscaGravada busca, qint64 numero);
// One stored payable bill with its posting, under the column names the receivable's
// display reads (its type as IDtReceita/TIPO_RECEITA, the posting date as DT_LCTO,
// the launch record as nLrec, the value as vRECEITA).
std::optional<db::Linha> despesaGravada(BuscaGravada busca, qint64 numero);
QString nomePrazo(const QString &pOpfi);


} // namespace arv::lancamentos
