#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::lancamentos {

// The rules of the posting screen that depend only on its mode, its action word
// and its step, kept as tables so each one reads (and is tested) row by row.

// Side of a posting (LBLMLACTO): which tables the engine writes.
enum class LadoLancamento { Nenhum, Receita, Despesa };
QString textoLado(LadoLancamento lado);          // "RECEITA", "DESPESA"; empty for none
LadoLancamento ladoDoTexto(QStringView texto);

// The contexts the posting screen serves; each opener picks one.
enum class Modo {
    Receita,           // control panel, receivables
    Cobranca,
    ReceberAntecipado,
    LancamentoFatura,
    SocioReceita,      // control panel, partners' revenues
    SocioDespesa,      // control panel, partners' expenses
    ReceitaDiaDia,
    Despesa,           // control panel, payables
    PagamentoGeral,
    DfDespesa,         // expenses with fiscal documents
    RhDespesa,         // main menu, HR expenses
    TranspDespesa,
    DespesaDiaDia,
    Cambio,            // exchange screen hands its revenue over
    BoletoDuplicata,   // reconciliation screen hands a batch of paid slips over
    CmerReceita,       // maintenance of stored receivables (with an action word)
    CmerDespesa,       // maintenance of stored payables (with an action word)
};

// Process words (LBLPROCESSO) of the screen.
namespace palavra {
inline constexpr QStringView INICIAR = u"INICIAR";
inline constexpr QStringView SEL_RAZAO = u"SEL_RAZAO";
inline constexpr QStringView INFORMAR = u"INFORMAR";
inline constexpr QStringView PESQUISAR = u"PESQUISAR";
inline constexpr QStringView INCLUIR = u"INCLUIR";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
inline constexpr QStringView LANCAR_RECEITA = u"LANCAR_RECEITA";
inline constexpr QStringView LANCAR_DESPESA = u"LANCAR_DESPESA";
inline constexpr QStringView LANCAR_BOLETO = u"LANCAR_BOLETO";
inline constexpr QStringView SEL = u"SEL";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
inline constexpr QStringView CONFIRMAR = u"CONFIRMAR";
inline constexpr QStringView AT_PAGTO = u"AT.PAGTO";
inline constexpr QStringView ESTORNAR = u"ESTORNAR"; // the reversal button of a stored posting
} // namespace palavra

// Process codes of the modes (LBLPRC).
namespace prc {
inline constexpr qint32 RECEITA = 35002;
inline constexpr qint32 COBRANCA = 35003;
inline constexpr qint32 RECEBER_ANTECIPADO = 35007;
inline constexpr qint32 LANCAMENTO_FATURA = 35010;
inline constexpr qint32 SOCIO_RECEITA = 35301;
inline constexpr qint32 SOCIO_DESPESA = 35302;
inline constexpr qint32 RECEITA_DIA_DIA = 66002;
inline constexpr qint32 DESPESA = 35102;
inline constexpr qint32 PAGAMENTO_GERAL = 35103;
inline constexpr qint32 DF_DESPESA = 35109;
inline constexpr qint32 RH_DESPESA = 35113;
inline constexpr qint32 TRANSP_DESPESA = 35111;
inline constexpr qint32 DESPESA_DIA_DIA = 66102;
inline constexpr qint32 CMER_RECEITA = 35099;
inline constexpr qint32 CMER_DESPESA = 35199;
inline constexpr qint32 BOLETO_DUPLICATA = 34505;
} // namespace prc

// One row of the mode table.
struct LinhaModo {
    Modo modo;
    QStringView titulo;       // the opener's title; the two maintenance rows compare its first 12 characters
    qint32 prc;               // 0: the opener's process
    QStringView linhaTitulo;  // LBLMDADOS; empty: left as it is
    LadoLancamento lado;                // Nenhum: left as it is
    QStringView processoAcao; // process word after an action is chosen; empty: unchanged
};

const std::vector<LinhaModo> &tabelaModos();
const LinhaModo &linhaDoModo(Modo modo);
// The first row the title matches (exact text; the maintenance rows by its first
// 12 characters); nullptr when none does.
const LinhaModo *modoDoTitulo(const QString &titulo);
// The title an opener hands over for a mode ("CMER-DESPESA-" and the action word).
QString tituloDoModo(Modo modo, const QString &acaoCmer = QString());
// Action word of a maintenance title: from its 14th character, at most 10.
QString acaoCmerDoTitulo(const QString &titulo);
// The two modes an opener fills from its own controls.
bool modoDeAcesso(const QString &titulo); // title begins with "ACESSO-OPFI-"

// What the side of a posting sets on the screen.
struct AjustesLado {
    bool estatisticaReceita = false; // FRAESTATISTICA_RECEITA shown
    bool estatisticaDespesa = false; // FRAESTATISTICA_DESPESA shown
    QStringView legendaValor;        // LBLMVALOR
    QStringView operacao;            // LBLOPERACAO
};
std::optional<AjustesLado> ajustesDoLado(LadoLancamento lado);

// Process word after an action of the mode's process was chosen; nullopt keeps
// the current word (the two hand-over modes, and step 4231 of general payment).
std::optional<QString> processoDaAcao(qint32 prc, qint32 pse);

// Buttons shown besides "AJUDA" and "&Sair" for a process word and code.
QStringList botoesDoProcesso(const QString &processo, qint32 prc);
// The buttons hidden first, by objectName.
QStringList botoesDaTela();

// Status code of the rows of a new posting; nullopt leaves the code as it was.
// The two dates are compared as the boxes show them.
std::optional<QString> statusNovo(LadoLancamento lado, bool baixarAgora, const QString &dataPago, const QString &dataVcto);

// Party kind preset for the party choice of a new posting.
struct PresetTipoRazao {
    QString texto;     // text of CMBTIPO_RS ("CONTA" stands for a current account)
    QStringList itens; // list of CMBTIPO_RS
    bool habilitado = true;
};
PresetTipoRazao presetTipoRazao(qint32 prc, qint32 pse);

// Help lines of the layout.
namespace ajuda {
extern const QString H1, H2, H3, H4, H5, H6, H7, H8;
extern const QString RAZAO_ESCOLHIDA; // after a party was picked in the grid
} // namespace ajuda
// Help line of "SEL_RAZAO" by step.
QString ajudaSelRazao(qint32 pse);

// ---- layout by action word ------------------------------------------------------

// When a row of the layout applies.
enum class Condicao {
    Sempre,
    Passo4220,           // the step is 4220 (an expense informed for a current account)
    PassoNao4220,
    PassoNem4220Nem4229,
};
bool condicaoAtende(Condicao c, qint32 pse);

// One control the action shows or enables (by objectName).
struct AjusteControle {
    QStringView controle;
    std::optional<bool> visivel;
    std::optional<bool> habilitado;
    Condicao quando = Condicao::Sempre;
};

struct AbaVisivel {
    int pagina;
    Condicao quando = Condicao::Sempre;
};

// The layout of one action word over the common part (everything hidden).
struct LeiauteAcao {
    QStringView palavra;
    std::vector<AbaVisivel> abas;
    int paginaAtual;
    QStringView ajuda; // empty: the help line is left as it is (SEL_RAZAO sets it by step)
    std::vector<AjusteControle> controles;
};

const std::vector<LeiauteAcao> &tabelaLeiautes();
// nullptr for a word without a layout of its own (only the common part runs).
const LeiauteAcao *leiauteDaPalavra(const QString &palavra);

// Pages of TABGERAL.
namespace pagina {
inline constexpr int RAZAO = 0, LANCAMENTO = 1, ESTATISTICA = 2, DOCUMENTO = 3, ESTORNAR = 4, PAGAMENTO = 5,
                     PESQUISA = 6, RESULTADO = 7, INFO = 8;
inline constexpr int TOTAL = 9;
} // namespace pagina
// Caption and frame objectName of each page.
QStringView legendaAba(int pagina);
QStringView quadroDaAba(int pagina);
// Sub-frames hidden with a page by the common part.
QStringList subquadrosDaAba(int pagina);

// Fiscal-document frames of the document page: FRADOCUMENTO_SEL and FRADOCUMENTO_SEL_SERVICO.
struct QuadrosDocumento {
    bool fiscal = false;
    bool servico = false;
};
// bothCases false: the first case only (process 35109).
QuadrosDocumento regraDocumento(qint32 prc, qint32 pse, bool ambosCasos);

// Which operation frames a stored posting shows, by its operation code.
QStringList quadrosDaOperacaoGravada(const QString &opfi);
// The reversal page of a stored posting.
bool regraEstorno(qint32 prc, qint32 pse);

// Search captions of "INFORMAR" in the maintenance modes.
struct LegendasPesquisa {
    std::optional<QString> lado;    // caption of LBLMLACTO
    std::optional<QString> selecao; // caption of LBLMSELECAO
};
LegendasPesquisa legendasInformar(qint32 prc, qint32 pse);

// ---- fiscal model by step ---------------------------------------------------------

struct ModeloDoPasso {
    std::optional<QString> mdf; // key IDmDF written to LBLMDF; nullopt: unchanged
    bool carregaNatureza = false; // also loads the natures of a service invoice
    bool carregaModelos = false;  // loads the models of the step for the user's choice
};
ModeloDoPasso modeloDoPasso(qint32 prc, qint32 pse);

// ---- payment choices ---------------------------------------------------------------

// Frames that the choice of a financial operation shows.
enum class QuadroOperacao { Nenhum, Boleto, CartaoCredito, ContaCorrente, Cheque, Documento };
QuadroOperacao quadroDaOperacao(qint32 opfi);
// Caption and prompt of the document frame of operations 18, 21 and 25.
struct DocumentoOperacao {
    QString legenda;
    QString instrucao;
};
std::optional<DocumentoOperacao> documentoDaOperacao(qint32 opfi);

// Due-date rule of a payment type other than "1".
struct RegraTipoPagamento {
    QStringList colunasOperacao; // flag columns of the operation list; empty: none loaded
    bool listaTiposPDF = false;  // the operation list holds the type names with marker "P_DF"
    bool operacaoHabilitada = true;
    bool operacaoIgualTipo = false;  // the operation combo takes the type's name
    bool executaOperacao = false;    // ... and its choice runs at once
    int diasVencimento = 0;          // days after the session date
    bool vencimentoHabilitado = true;
    bool parcelado = false;          // type "3": instalment plan instead of a due date
};
RegraTipoPagamento regraTipoPagamento(qint32 tOpfi, LadoLancamento lado, qint32 prc);

} // namespace arv::lancamentos
