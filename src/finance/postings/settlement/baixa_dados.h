#pragma once

#include "core/db/aviso.h"
#include "core/db/celulas.h"
#include "core/db/consulta.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/cadeia_baixa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// Title settlement and bank reconciliation: the open-title list, the selection
// of a batch (each marked title carries the batch number and one work row with
// what it is paid with), its conclusion through the settlement chain, the
// reversal of one settlement, and the bank statement matched against open titles.
namespace arv::lancamentos::baixa {

// Processes of the settlement screen.
namespace prc {
inline constexpr qint32 Controle = 34501;
inline constexpr qint32 Fatura = 34502;
inline constexpr qint32 Duplicata = 34503;
inline constexpr qint32 Conciliacao = 34504;
inline constexpr qint32 Boleto = 34505;
inline constexpr qint32 Manutencao = 34599;
} // namespace prc

// Steps the screen acts on.
namespace pse {
inline constexpr qint32 ImportarExtrato = 4200;
inline constexpr qint32 VariosBoletos = 4260;
inline constexpr qint32 EstornoFatura = 9830;
inline constexpr qint32 EstornoDuplicata = 9831;
inline constexpr qint32 EstornoBoleto = 9832;
inline constexpr qint32 PorBaixa = 9833;
} // namespace pse

// The open-title list stops here and says so.
inline constexpr int kLimiteLista = 5900;
QString textoLimiteLista();

// Statuses a settlement gives.
inline constexpr qint32 kFaturaPagaNoVencimento = 940;
inline constexpr qint32 kFaturaPagaForaVencimento = 941;
inline constexpr qint32 kDuplicataBaixada = 933;

// "CREDITO" / "DEBITO" and the side they stand for.
Lado ladoDoTipo(const QString &tipo);
QString tipoDoLado(Lado lado);

// ---- open-title list ----

// The search panel as it stands. Texts are those of the boxes (a masked date box
// reads "__/__/____" when empty).
struct FiltroTitulos {
    Lado lado = Lado::Receber;
    bool soBoletos = false;            // bank-slip batch: operation 3 only
    QString janela = QStringLiteral("TUDO"); // due window
    QString colunaData;                // "Data Emissão", "Data Vencto", "Data Pagto"
    QString tipoData;                  // "ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"
    QString data, dataInicio, dataFim;
    std::optional<qint32> IDtRS;       // party type
    std::optional<qint32> CRS;         // party
    std::optional<qint32> CMZ;         // head-office group, with the whole group chosen
    bool grupo = false;                // "MATRIZ + FILIAL"
    QString nrNFFat;                   // invoice note number, date and model
    QString dtNFFat;
    std::optional<qint32> mDFat;
    QString nrLancamento, nrTitulo, valor, dtEmissao, dtVencimento;
    std::optional<qint32> CE;          // company
    QString ordem;                     // CMBORDENAR
};

// ---- party of the search ----

// The party chosen by the name its type's list shows (the trade name for the own
// companies, type 10), never a branch; the head-office group (CMZ) for clients and
// suppliers. Register by the party type's code; nullopt when the type has no
// register or no live party has that name.
struct ParteListada {
    QString CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL;
};
std::optional<qint32> codigoTipoParte(const QString &tipoRS); // the type's IDtRS; nullopt when none
std::optional<ParteListada> parteDoNome(const QString &tipoRS, const QString &nome);

// What a filter refuses before any statement runs (a number that is no number, ...).
std::optional<db::Aviso> checarFiltro(const FiltroTitulos &f);

// The list's statement: one row per title. `hoje` is the workstation's date.
db::Consulta consultaTitulosAbertos(db::Conexao &c, const FiltroTitulos &f, const QDate &hoje, int limite);

struct ListaTitulos {
    db::LinhasSobDemanda linhas;       // the 38 cells of the "NORMAL" layout, made when read
    int quantidade = 0;
    texto::Dinheiro total;             // titles' values
    texto::Dinheiro pago;              // payments recorded in the work rows
    bool excedeu = false;              // more titles than the list shows
    bool algumMarcado = false;         // some row carries "SIM"
    std::vector<std::optional<qint32>> OPFI; // each row's operation code, where the operation has a name
};
ListaTitulos listarTitulosAbertos(const FiltroTitulos &f, const QDate &hoje, int limite = kLimiteLista);

// ---- selection ----

// What a title is marked with.
struct Marcacao {
    Lado lado = Lado::Receber;
    qint32 titulo = 0;
    qint32 lote = 0;                   // nLOG of the screen's batch
    std::optional<texto::Dinheiro> valorPago;
    std::optional<qint32> cMOPAGO;
    std::optional<texto::Taxa> CFMPAGO;
    QDate pagamento;
    std::optional<qint32> OPFI;
    bool ajuste = false;               // "Ajustar Valor" (payables)
    std::optional<texto::Dinheiro> vMulta, vJuros, vOutros, vDesc, vAcre, vAjuste;
};
// Stamps the title with the batch and writes its work row (replacing any other),
// in one transaction; refused when the title is not live and open any more.
db::Verificacao marcarTitulo(const Marcacao &m, const db::Sessao &s);
// Takes the title out of whatever batch holds it and drops its work row.
void desmarcarTitulo(Lado lado, qint32 titulo);
// Leaving the screen: the work rows of its batch go; the stamps stay.
void descartarLote(qint32 lote);

// The values of a marked title's work row (the conclusion settles with them).
struct LinhaTrabalho {
    std::optional<texto::Dinheiro> valorPago;
    std::optional<qint32> cMOPAGO;
    std::optional<texto::Taxa> CFMPAGO;
    QDate pagamento;
    std::optional<qint32> OPFI;
    bool ajuste = false;
    std::optional<texto::Dinheiro> vMulta, vJuros, vOutros, vDesc, vAcre, vAjuste;
};

// Adjusted amount of the title being entered: its current value plus fine,
// interest and other charges less the discount.
struct ValoresAjuste {
    texto::Dinheiro acrescimo;         // fine + interest + other charges
    texto::Dinheiro ajuste;            // surcharge - discount
    texto::Dinheiro ajustado;          // value + ajuste
};
ValoresAjuste calcularAjuste(texto::Dinheiro valor, texto::Dinheiro juros, texto::Dinheiro multa,
                             texto::Dinheiro outros, texto::Dinheiro desconto);

// ---- conclusion ----

struct PedidoConclusao {
    Lado lado = Lado::Receber;
    qint32 lote = 0;
    std::optional<qint32> PSE;
    std::optional<qint32> cCTA;
    QString nomeConta;
    QString documento;
    QString observacao;
    std::vector<qint32> titulos;       // the selection as the screen shows it
};

struct ResultadoConclusao {
    bool gravada = false;
    std::optional<db::Aviso> aviso;    // refusal, or the titles left out
    qint32 NR_OPCX = 0;
    std::vector<qint32> baixados;
    std::vector<qint32> ignorados;     // settled or re-marked elsewhere meanwhile
};
// One transaction: every title is locked and settled once, with its own work row.
ResultadoConclusao concluirBaixa(const PedidoConclusao &p, const db::Sessao &s);
// The same on the caller's connection (inside its transaction when it has one).
ResultadoConclusao concluirBaixa(db::Conexao &c, const PedidoConclusao &p, const db::Sessao &s);

// Status a receivable takes when it is paid on the date given.
qint32 statusFaturaPaga(const QDate &pagamento, const QDate &vencimento);

// ---- look-up and reversal ----

// A title with the settlement it shows (the latest, when settled more than once).
struct TituloBaixado {
    Lado lado = Lado::Receber;
    qint32 numero = 0;
    qint32 lancamento = 0;
    QString NR_PAR;
    QString razaoSocial;
    QString documento;
    QDate vencimento, dataLancamento, previsao, pagamento;
    std::optional<texto::Dinheiro> valor, vOrig, vACRE, vDESC;
    std::optional<qint32> SPS;
    QString status;
    // The settlement (all empty when there is none).
    std::optional<qint32> nBAIXA, NR_OPCX, IDtBX, IDtOPCX;
    QString tipoBaixa, tipoOperacao, usuario, conta, agencia, banco, operacaoPagamento;
    QDate dataOperacao;
    QString horaOperacao;
    std::optional<texto::Taxa> CFMPAGO;
};
// The title by its number; with `nBAIXA` the given settlement of it.
std::optional<TituloBaixado> lerTituloBaixado(Lado lado, qint32 numero, std::optional<qint32> nBAIXA = std::nullopt);
// The title a settlement number settled, and its side.
std::optional<TituloBaixado> lerPorBaixa(qint32 nBAIXA);

// The look-up refuses a title that is missing ("Arquivo Não Localizado") or, for
// the reversal steps, still open (below 799), with its status text.
db::Verificacao CONSISTIR_STATUS_LANCAMENTO(qint32 pse, Lado lado, qint32 numero);

// The open status a title takes back when its settlement is reversed.
qint32 statusEstornado(Lado lado, const QDate &pagamento, const QDate &vencimento, bool ajustado, bool protestado);

struct PedidoEstorno {
    Lado lado = Lado::Receber;
    qint32 titulo = 0;
    qint32 nBAIXA = 0;                 // the settlement shown
    qint32 PSE = 0;
    std::optional<qint32> CES;
    QString justificativa;
};
struct ResultadoEstorno {
    bool feito = false;
    std::optional<db::Aviso> aviso;
    qint32 NR_REGEST = 0;
    qint32 SPS = 0;
};
// One transaction: the register row, then the settlement shown is undone (its
// movements with their details, its settled-title row, the title's work rows, the
// operation when no other settlement uses it, the adjustment and TED fee it met),
// and the title takes its open status back.
ResultadoEstorno ESTORNAR_BAIXA(const PedidoEstorno &p, const db::Sessao &s);
// The same on the caller's connection, inside the caller's transaction when it has one.
ResultadoEstorno ESTORNAR_BAIXA(db::Conexao &c, const PedidoEstorno &p, const db::Sessao &s);
QString textoEstornoConcluido();

// ---- bank statement ----

struct LinhaExtrato {
    int linha = 0;                     // line number in the file
    QString data;                      // as written
    QDate dataLida;
    QString descricao;
    QString valorTexto;                // as written
    texto::Dinheiro valor;             // signed: > 0 deposit, < 0 withdrawal
};
// A bank statement is a few thousand lines: the screen takes at most as many
// lines as its line counter held, from a file of at most 8 MiB.
inline constexpr int kLinhasMaximasExtrato = 32767;
inline constexpr qint64 kBytesMaximosExtrato = 8 * 1024 * 1024;

struct Extrato {
    std::vector<LinhaExtrato> linhas;
    QStringList erros;                 // "LINHA 4: ..." for each line that could not be read
    texto::Dinheiro depositos, saques; // the sums of the positive and of the negative lines
    std::optional<QString> recusa;     // why the whole file is refused (nothing else is set then)
};
// Reads the statement text: every line (the last one too, without a final line
// feed), CR stripped, blank lines skipped; a line that is not date;text;amount, or
// whose amount no money column holds, is reported by its number. More lines than
// kLinhasMaximasExtrato, or sums past the money type, refuse the file.
Extrato lerExtrato(const QByteArray &conteudo);
// The file, read only up to kBytesMaximosExtrato: a longer one is refused unread.
std::optional<Extrato> lerArquivoExtrato(const QString &caminho);
// The box of the lines that could not be read: the first few of them and how many there were.
QString textoLinhasNaoLidas(const QStringList &erros);
QString textoArquivoAusente();         // "POR FAVOR INFORMAR O ARQUIVO QUE DESEJA IMPORTAR !"

struct Casamento {
    bool achou = false;
    qint32 titulo = 0;
    QString NR_PAR, tipoRazao, razaoSocial;
};
// For each line, a title of its side (not deleted, whatever its status) with that
// amount and that date: a receivable's forecast payment date, a bill's own date.
// Each line is matched on its own, so a title may answer several lines; of many
// titles the lowest number answers. A line without a date is matched on the
// amount alone; a zero amount matches nothing. Many lines are read per query.
std::vector<Casamento> conciliarExtrato(const std::vector<LinhaExtrato> &linhas);

} // namespace arv::lancamentos::baixa
