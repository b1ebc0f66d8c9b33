/*
 * Builds the partner expense screen, wires its controls and decides what each mode shows. The
 * constructor lays out three tabs (partner, expense, payment) and connects the handlers; iniciar()
 * then puts the screen in its first mode. LBLPROCESSO holds the current mode, and
 * CARREGAR_COMBO(), MOSTRAR_OBJETOS() and MOSTRAR_BOTOES() each read it to fill lists, reveal
 * panels and offer buttons. Data from the opener is kept in abertura_ and in labels that the save
 * later reads back. Handlers run inside guardar() under a procedure number and name.
 */
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"

#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/texto_invalido.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;
namespace modo = despesa_socio::modo;

namespace {

// The partner's and the expense's fields: the user may copy what they show.
constexpr kit::Rotulo kCampo{.selecionavel = true};
constexpr kit::Lista kLista{.largura = 14};
// The length limit comes from the key filters' own constant, so the box and the filters agree on
// how long a value may be.
constexpr kit::Caixa kCaixaValor{.maximo = ui::filtros::LARGURA_VALOR,
                                 .alinhamento = Qt::AlignRight | Qt::AlignVCenter};

// Shared by the start modes and LANCAR_DESPESA, in both of which the user still has to choose a
// step.
const QString kAjudaInicio = QStringLiteral("SELECIONE UMA DAS OPÇOES DE LANÇAMENTO E SIGA A TELA DE AJUDA");

} // namespace

// Creates the controls, copies the opener's data and wires the screen, but enters no mode:
// iniciar() must follow. Several members borrow from others: GRIDRAZAO from pesquisa, the payment
// frames from pagamento, the payment lists from seletor. C++ initialises members in the order the
// class declares them, so each lender must be declared before its borrowers, whatever the order
// written here.
FINANCEIRO_FRMSOCIO_DESPESAS::FINANCEIRO_FRMSOCIO_DESPESAS(const db::Sessao &sessao, const QString &moedaPadrao,
                                                           const AberturaDespesaSocio &abertura, QWidget *pai)
    : ui::Tela(u'F', 492, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", kLista)),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", {.quebra = true})),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("STATUS DO PROCESSO"))),
      LBLSTATUSRS(kit::rotulo(this, "LBLSTATUSRS")),
      LBLSTATUSESTATISTICA(kit::rotulo(this, "LBLSTATUSESTATISTICA")),
      LBLSTATUSNOTAFISCAL(kit::rotulo(this, "LBLSTATUSNOTAFISCAL")),
      LBLSTATUSFIN(kit::rotulo(this, "LBLSTATUSFIN")),
      LBLMSGAJUDA(kit::rotulo(this, "LBLMSGAJUDA", {.quebra = true})),
      LBLSELECIONADO(kit::rotulo(this, "LBLSELECIONADO")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(kit::lista(this, "CMBTIPORAZAO", kLista)),
      FRAOPCSTRAZAO(kit::quadro(this, "FRAOPCSTRAZAO", QStringLiteral("OPÇOES  CONSUTA"))),
      OPTPESQ_NOME(kit::opcao(this, "OPTPESQ_NOME", QStringLiteral("NOME"))),
      OPTPESQ_DOCUMENTO(kit::opcao(this, "OPTPESQ_DOCUMENTO", QStringLiteral("DOCUMENTO"))),
      OPTPESQFONE(kit::opcao(this, "OPTPESQFONE", QStringLiteral("FONE"))),
      pesquisa(nomeado(new partes::PesquisaPartes(this), "pesquisa")),
      GRIDRAZAO(pesquisa->GRIDDADOS),
      FRATELEFONE(kit::quadro(this, "FRATELEFONE", QStringLiteral("TELEFONE"))),
      CMBFONE(kit::lista(this, "CMBFONE", kLista)),
      // Nine places: a mobile number has nine digits, a fixed line eight.
      MSKTEL(kit::caixaMascara(this, "MSKTEL", u"_____.____")),
      LBLMTEL(kit::legenda(this, QStringLiteral("INFORME O TELEFONE E TECLE ENTER"), "LBLMTEL")),
      FRADOC(kit::quadro(this, "FRADOC", QStringLiteral("DOCUMENTO"))),
      CMBDOC(kit::lista(this, "CMBDOC", kLista)),
      MSKCNPJ(kit::caixaMascara(this, "MSKCNPJ", ui::mascara::CNPJ)),
      MSKCPF(kit::caixaMascara(this, "MSKCPF", ui::mascara::CPF)),
      TXTDOC(kit::caixa(this, "TXTDOC", {.maximo = 20})),
      LBLMDOC(kit::legenda(this, QStringLiteral("INFORME O DOCUMENTO"), "LBLMDOC", {.quebra = true})),
      FRADETALHE(kit::quadro(this, "FRADETALHE", QStringLiteral("SOCIO"))),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL", kCampo)),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kCampo)),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO", kCampo)),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO", kCampo)),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO", kCampo)),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO", kCampo)),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE", kCampo)),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO", kCampo)),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE", kCampo)),
      LBLddd(kit::rotulo(this, "LBLddd", kCampo)),
      LBLemail(kit::rotulo(this, "LBLemail", kCampo)),
      LBLCEP(kit::rotulo(this, "LBLCEP", kCampo)),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCampo)),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF", kCampo)),
      LBLIERG(kit::rotulo(this, "LBLIERG", kCampo)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCampo)),
      FRACONTA(kit::quadro(this, "FRACONTA", QStringLiteral("CONTA CORRENTE"))),
      FRADESPESA(kit::quadro(this, "FRADESPESA", QStringLiteral("DADOS DA DESPESA"))),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"))),
      CMBCCSP(kit::lista(this, "CMBCCSP", kLista)),
      FRAESCRITURACAO(kit::quadro(this, "FRAESCRITURACAO", QStringLiteral("MES/ANO DE ESCRITURAÇÃO"))),
      CMBMES(kit::lista(this, "CMBMES", kLista)),
      CMBANO(kit::lista(this, "CMBANO", kLista)),
      FRADOCUMENTO(kit::quadro(this, "FRADOCUMENTO", QStringLiteral("DOCUMENTO"))),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO", {.maximo = 60})),
      MSKDT_DESPESA(kit::caixaMascara(this, "MSKDT_DESPESA")),
      FRADOCUMENTO_FISCAL(kit::quadro(this, "FRADOCUMENTO_FISCAL", QStringLiteral("DOCUMENTO FISCAL"))),
      CMBMODELOFISCAL(kit::lista(this, "CMBMODELOFISCAL", kLista)),
      LBLmDF(kit::rotulo(this, "LBLmDF", kCampo)),
      CMBMOEDA_ORIGINAL(kit::lista(this, "CMBMOEDA_ORIGINAL", kLista)),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA", kCampo)),
      LBLCFMO(kit::rotulo(this, "LBLCFMO", kCampo)),
      TXTvDESPESA(kit::caixa(this, "TXTvDESPESA", kCaixaValor)),
      TXTOBSERVACAO(kit::caixa(this, "TXTOBSERVACAO", {.maximo = 255})),
      LBLNR_DESPESA(kit::rotulo(this, "LBLNR_DESPESA", kCampo)),
      LBLCFDTHR_EMISSAO(kit::rotulo(this, "LBLCFDTHR_EMISSAO", kCampo)),
      FRACHAVEACESSO(kit::quadro(this, "FRACHAVEACESSO", QStringLiteral("CHAVE DE ACESSO"))),
      FRACTRL(kit::quadro(this, "FRACTRL")),
      // The payment page's own controls under this screen's names.
      pagamento(this, cadastros::PerfilSeletor::DespesaSocio),
      FRAOPFI(pagamento.FRAOPFI), FRAOPFI_OPERACAO(pagamento.FRAOPFI_OPERACAO),
      seletor(pagamento.seletor), CMBTIPO_OPFI(seletor->CMBTIPO_OPFI), CMBFORMA_OPFI(seletor->CMBFORMA_OPFI),
      CMBOPERACAO_FINANCEIRA(seletor->CMBOPFI), CMBPARCELA(seletor->CMBPARCELA), CMBPRAZO_OPFI(seletor->CMBPRAZO_OPFI),
      FRAOPFI_VENCTO(pagamento.FRAOPFI_VENCTO), MSKDT_VCTO(pagamento.MSKDT_VCTO),
      FRAOPFI_PARCELA(pagamento.FRAOPFI_PARCELA), FRAOPFI_CtaCC(pagamento.FRAOPFI_CtaCC),
      CMBCONTA_CORRENTE(pagamento.CMBCONTA_CORRENTE), TXTNRDOCBANCARIO(pagamento.TXTNRDOCBANCARIO),
      FRAOPFI_CtaCartao(pagamento.FRAOPFI_CtaCartao),
      CMBADMINISTRADORA(kit::lista(this, "CMBADMINISTRADORA", kLista)),
      TXTNRORPAG(kit::caixa(this, "TXTNRORPAG", {.maximo = 20})),
      FRAOPFI_DOCUMENTOOP(pagamento.FRAOPFI_DOCUMENTOOP),
      LBLMDOCUMENTOOP(kit::rotulo(this, "LBLMDOCUMENTOOP", kCampo)),
      LBLMSGDOCUMENTOOP(kit::rotulo(this, "LBLMSGDOCUMENTOOP", kCampo)),
      TXTNRDOCUMENTOOP(kit::caixa(this, "TXTNRDOCUMENTOOP", {.maximo = 20})),
      FRAOPFI_BOLETO(pagamento.FRAOPFI_BOLETO),
      TXTcBARRABOLETO(kit::caixa(this, "TXTcBARRABOLETO", {.maximo = 60})),
      FRAOPFI_XML(pagamento.FRAOPFI_XML),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRAOPFI_XML_DETALHE(pagamento.FRAOPFI_XML_DETALHE),
      LBLPARCELA(kit::rotulo(this, "LBLPARCELA", kCampo)),
      LBLnDup(kit::rotulo(this, "LBLnDup", kCampo)),
      LBLDATAVENCIMENTO(kit::rotulo(this, "LBLDATAVENCIMENTO", kCampo)),
      LBLVLLIQUIDO(kit::rotulo(this, "LBLVLLIQUIDO", kCampo)),
      BTCONFIRMA_COBRA(kit::botao(this, "BTCONFIRMA_COBRA", QStringLiteral("Confirmar"))),
      BTCANCELAR_COBR(kit::botao(this, "BTCANCELAR_COBR", QStringLiteral("Cancelar"))),
      GRIDDESPESA(nomeado(new ui::Grade(this), "GRIDDESPESA")),
      BTPAGAR(kit::botao(this, "BTPAGAR", QStringLiteral("Lançar Despesas"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("Salvar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BtAbortar(kit::botao(this, "BtAbortar", QStringLiteral("Ab&ortar"))),
      BTCARREGARRAZAO(kit::botao(this, "BTCARREGARRAZAO", QStringLiteral("Selecionar Razão"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair"))),
      moedaPadrao_(moedaPadrao),
      abertura_(abertura)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("DESPESA DE SOCIO"));
    // Two template procedures keep the names this screen records them under.
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(ui::proc::CMBSEL_Click), QStringLiteral("CMBSEL_Click "));
    renomearProcedimento(ui::proc::CARREGAR_COMBO, etiqueta(ui::proc::CARREGAR_COMBO),
                         QStringLiteral("CARREGAR_COMBO "));
    // The search's grid gets a name of its own, apart from this screen's instalment grid, which is
    // called GRIDDADOS.
    GRIDRAZAO->setObjectName(QStringLiteral("GRIDRAZAO"));
    LBLOUTROFORM = abertura.titulo;
    // This title steers behaviour later: BtSalvar_Click() closes the screen for FISCAL_CONTABIL,
    // and typing a value offers BTPAGAR only for origins outside a fixed list.
    gTITULO_ORIGEM = abertura.titulo;
    LBLOUTROPROCESSO = abertura.processo;
    // The number is kept as text and read back with codigoDe(). Without one,
    // CARREGAR_GRIDDUPLICATA() loads no instalments.
    if (abertura.VNRXML)
        LBLVNRXML = QString::number(*abertura.VNRXML);
    if (abertura.IDtDespesa)
        LBLIDtDespesa = QString::number(*abertura.IDtDespesa);
    // Layout comes before wiring, so nothing set while the controls are being built reaches one of
    // this screen's handlers.
    montarTela();
    ligarEventos();
}

FINANCEIRO_FRMSOCIO_DESPESAS::~FINANCEIRO_FRMSOCIO_DESPESAS() = default;

// Builds the partner tab: search options, phone and document filters, results, and the chosen
// partner's details. The controls were created as children of the screen; adding them to a frame's
// layout moves them under that frame, and the page returned belongs to TABGERAL.
QWidget *FINANCEIRO_FRMSOCIO_DESPESAS::montarAbaRazao()
{
    cadastros::montarOpcoesRazao(FRAOPCSTRAZAO, CMBTIPORAZAO, {OPTPESQ_NOME, OPTPESQ_DOCUMENTO, OPTPESQFONE});

    auto *fone = new QHBoxLayout(FRATELEFONE);
    fone->addWidget(CMBFONE);
    fone->addWidget(MSKTEL);
    fone->addWidget(LBLMTEL, 1);
    auto *doc = new QHBoxLayout(FRADOC);
    doc->addWidget(CMBDOC);
    doc->addWidget(MSKCNPJ);
    doc->addWidget(MSKCPF);
    doc->addWidget(TXTDOC);
    doc->addWidget(LBLMDOC, 1);

    auto *detalhe = new QGridLayout(FRADETALHE);
    const std::pair<const char *, QLabel *> linhas[] = {
        {"RAZÃO SOCIAL", LBLRAZAOSOCIAL}, {"TIPO", LBLTIPORAZAO},      {"ENDEREÇO", LBLENDERECO},
        {"NUMERO", LBLNUMERO},            {"COMPLEMENTO", LBLCOMPLEMENTO}, {"BAIRRO", LBLBAIRRO},
        {"CIDADE", LBLCIDADE},            {"UF", LBLUFDESTINO},         {"CEP", LBLCEP},
        {"DDD", LBLddd},                  {"TELEFONE", LBLTELEFONE},    {"E-MAIL", LBLemail},
        {"CLASSE", LBLCLASSE},            {"CNPJ/CPF", LBLCNPJCPF},     {"IE/RG", LBLIERG},
        {"CONTATO", LBLCONTATO_PRINCIPAL}};
    int i = 0;
    for (const auto &[legenda, valor] : linhas) {
        // Three caption and value pairs fill each row. COMPLEMENTO, at index 4, lands on row 4 / 3
        // = 1 with its caption in column (4 % 3) * 2 = 2 and its value in column 3.
        detalhe->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), i / 3, (i % 3) * 2);
        detalhe->addWidget(valor, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // Only the value columns 1, 3 and 5 stretch. The first takes twice the share, as it holds the
    // partner's legal name.
    detalhe->setColumnStretch(1, 2);
    detalhe->setColumnStretch(3, 1);
    detalhe->setColumnStretch(5, 1);
    QFont destaque = LBLRAZAOSOCIAL->font();
    destaque.setBold(true);
    LBLRAZAOSOCIAL->setFont(destaque);

    auto *razao = new QVBoxLayout(FRARAZAOSOCIAL);
    razao->addWidget(FRAOPCSTRAZAO);
    // The search's input frame is placed apart from the search widget, so that the phone and
    // document filters sit between it and the results.
    razao->addWidget(pesquisa->FRAGRID);
    razao->addWidget(FRATELEFONE);
    razao->addWidget(FRADOC);
    razao->addWidget(pesquisa, 1);
    razao->addWidget(FRADETALHE);
    razao->addStretch(0);
    // Maximum keeps the details no taller than their content needs; the spare height goes to the
    // results, which have the stretch factor.
    FRADETALHE->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *pagina = new QWidget(TABGERAL);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARAZAOSOCIAL, 1);
    v->addWidget(FRACONTA);
    return pagina;
}

// Builds the expense tab on a grid of four columns, two caption and value pairs to a row. The
// frames of the upper rows span two columns each, so they line up with the pairs beneath.
QWidget *FINANCEIRO_FRMSOCIO_DESPESAS::montarAbaDespesa()
{
    (new QHBoxLayout(FRAESTATISTICA))->addWidget(CMBCCSP);
    auto *escrit = new QHBoxLayout(FRAESCRITURACAO);
    escrit->addWidget(CMBMES);
    escrit->addWidget(CMBANO);
    auto *documento = new QGridLayout(FRADOCUMENTO);
    documento->addWidget(kit::legenda(this, QStringLiteral("DATA")), 0, 0);
    documento->addWidget(MSKDT_DESPESA, 0, 1);
    documento->addWidget(kit::legenda(this, QStringLiteral("NUMERO")), 0, 2);
    documento->addWidget(TXTDOCUMENTO, 0, 3);
    auto *fiscal = new QHBoxLayout(FRADOCUMENTO_FISCAL);
    fiscal->addWidget(CMBMODELOFISCAL, 1);
    fiscal->addWidget(LBLmDF);

    auto *despesa = new QGridLayout(FRADESPESA);
    despesa->addWidget(FRAESTATISTICA, 0, 0, 1, 2);
    despesa->addWidget(FRAESCRITURACAO, 0, 2, 1, 2);
    despesa->addWidget(FRADOCUMENTO, 1, 0, 1, 2);
    despesa->addWidget(FRADOCUMENTO_FISCAL, 1, 2, 1, 2);
    despesa->addWidget(kit::legenda(this, QStringLiteral("MOEDA")), 2, 0);
    despesa->addWidget(CMBMOEDA_ORIGINAL, 2, 1);
    auto *taxa = new QHBoxLayout;
    taxa->addWidget(LBLSIGLA);
    taxa->addWidget(kit::legenda(this, QStringLiteral("TAXA")));
    taxa->addWidget(LBLCFMO);
    taxa->addStretch(1);
    despesa->addLayout(taxa, 2, 2, 1, 2);
    despesa->addWidget(kit::legenda(this, QStringLiteral("VALOR DA DESPESA")), 3, 0);
    despesa->addWidget(TXTvDESPESA, 3, 1);
    despesa->addWidget(kit::legenda(this, QStringLiteral("NR DESPESA")), 3, 2);
    despesa->addWidget(LBLNR_DESPESA, 3, 3);
    despesa->addWidget(kit::legenda(this, QStringLiteral("OBSERVAÇÃO")), 4, 0);
    despesa->addWidget(TXTOBSERVACAO, 4, 1, 1, 3);
    despesa->addWidget(kit::legenda(this, QStringLiteral("EMITIDO POR -DATA-HORA")), 5, 0);
    despesa->addWidget(LBLCFDTHR_EMISSAO, 5, 1, 1, 3);
    despesa->addWidget(FRACHAVEACESSO, 6, 0, 1, 2);
    despesa->addWidget(FRACTRL, 6, 2, 1, 2);
    despesa->setColumnStretch(1, 1);
    despesa->setColumnStretch(3, 1);
    // Row 7 holds nothing and takes the spare height, which keeps the rows above packed at the
    // top.
    despesa->setRowStretch(7, 1);
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(FRADESPESA);
    return pagina;
}

// The frames belong to pagamento, which lays out the operation and due date itself; this method
// fills the others with this screen's controls. The page is put together last, by montarPagina(),
// from frames that are already filled.
QWidget *FINANCEIRO_FRMSOCIO_DESPESAS::montarAbaPagamento()
{
    pagamento.montarOperacao();
    pagamento.montarVencimento();
    auto *parcela = new QHBoxLayout(FRAOPFI_PARCELA);
    parcela->addWidget(kit::legenda(this, QStringLiteral("NR DE PARCELAS")));
    parcela->addWidget(CMBPARCELA);
    parcela->addWidget(CMBPRAZO_OPFI, 1);
    auto *cc = new QGridLayout(FRAOPFI_CtaCC);
    cc->addWidget(CMBCONTA_CORRENTE, 0, 0);
    cc->addWidget(TXTNRDOCBANCARIO, 0, 1);
    cc->addWidget(
        kit::legenda(this, QStringLiteral("SELECIONE A CONTA CORRENTE E INFORME O NUMERO DO PROTOCOLO DA OPERAÇÃO")), 1,
        0, 1, 2);
    auto *cartao = new QGridLayout(FRAOPFI_CtaCartao);
    cartao->addWidget(kit::legenda(this, QStringLiteral("ADMINISTRADORA")), 0, 0);
    cartao->addWidget(CMBADMINISTRADORA, 0, 1);
    ui::eventos::semDigitacao(CMBADMINISTRADORA);
    cartao->addWidget(kit::legenda(this, QStringLiteral("NR ORPAG.:")), 1, 0);
    cartao->addWidget(TXTNRORPAG, 1, 1);
    cartao->addWidget(
        kit::legenda(this, QStringLiteral("SELECIONE A ADMINISTRADORA E INFORME O NUMERO DO PROTOCOLO DA OPERAÇÃO")), 2,
        0, 1, 2);
    auto *docop = new QGridLayout(FRAOPFI_DOCUMENTOOP);
    docop->addWidget(LBLMDOCUMENTOOP, 0, 0);
    docop->addWidget(TXTNRDOCUMENTOOP, 0, 1);
    docop->addWidget(LBLMSGDOCUMENTOOP, 1, 0, 1, 2);
    auto *boleto = new QGridLayout(FRAOPFI_BOLETO);
    boleto->addWidget(kit::legenda(this, QStringLiteral("INFORME O CODIGO DE BARRAS ")), 0, 0);
    boleto->addWidget(TXTcBARRABOLETO, 0, 1);
    boleto->addWidget(kit::legenda(this, QStringLiteral("FAÇA A LEITURA DO CODIGO DE BARRA  DO BOLETO")), 1, 0, 1, 2);

    auto *detalhe = new QGridLayout(FRAOPFI_XML_DETALHE);
    const std::pair<const char *, QLabel *> cols[] = {{"PARCELA", LBLPARCELA},
                                                      {"nDup", LBLnDup},
                                                      {"VENCIMENTO", LBLDATAVENCIMENTO},
                                                      {"Valor Liquido", LBLVLLIQUIDO}};
    int c = 0;
    for (const auto &[legenda, valor] : cols) {
        detalhe->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), 0, c);
        detalhe->addWidget(valor, 1, c);
        ++c;
    }
    // After the loop c is 4, so the two buttons stand in columns 4 and 5, on the row of the
    // values.
    detalhe->addWidget(BTCONFIRMA_COBRA, 1, c);
    detalhe->addWidget(BTCANCELAR_COBR, 1, c + 1);
    auto *xml = new QVBoxLayout(FRAOPFI_XML);
    // Both instalment lists keep their detail column in view.
    GRIDDADOS->fixarPrimeiraColuna();
    GRIDDESPESA->fixarPrimeiraColuna();
    xml->addWidget(GRIDDADOS, 1);
    xml->addWidget(FRAOPFI_XML_DETALHE);

    return pagamento.montarPagina(TABGERAL);
}

// Assembles the window: the status lights, the three tabs and the button row, then the typing
// rules and the partner search. It runs once, from the constructor, since a QFrame-like container
// takes a single layout.
void FINANCEIRO_FRMSOCIO_DESPESAS::montarTela()
{
    // One heading names the four lights beneath it; each light takes a quarter of it.
    auto *cabecalho = kit::legenda(FRASTATUS, QStringLiteral("   RAZAO SOCIAL   ESTATISTICA      DOCUMENTO      FINANCEIRO"),
                                   "LBLMSTATUS");
    // Adding 3 before dividing rounds up, so four lights are never narrower together than the
    // heading: a width of 401 gives 404 / 4 = 101, and 4 * 101 covers it.
    const int luz = (cabecalho->sizeHint().width() + 3) / 4;
    auto *status = new QGridLayout(FRASTATUS);
    status->setHorizontalSpacing(0);
    status->addWidget(cabecalho, 0, 0, 1, 4);
    int c = 0;
    for (QLabel *l : {LBLSTATUSRS, LBLSTATUSESTATISTICA, LBLSTATUSNOTAFISCAL, LBLSTATUSFIN}) {
        l->setAutoFillBackground(true);
        // Six pixels less than the quarter, and centred in its cell, so neighbouring lights don't
        // touch.
        l->setFixedSize(luz - 6, fontMetrics().height());
        status->addWidget(l, 1, c++, Qt::AlignCenter);
    }
    // The loop leaves c at 4, the first column past the lights. The chosen step goes there, the
    // help text spans all five columns, and column 4 takes the spare width so the lights stay
    // beneath their heading.
    status->addWidget(LBLSELECIONADO, 1, c, 1, 1);
    status->addWidget(LBLMSGAJUDA, 2, 0, 1, c + 1);
    status->setColumnStretch(c, 1);

    // The pages are handed over in the order partner, expense, payment. The tab constants
    // RazaoSocial, Despesa and Pagamento are used as indexes elsewhere, so this order and theirs
    // must stay the same.
    cadastros::montarCorpoDespesa(
        corpo(), {FRAOPCAO, CMBSEL, CMBOPCAO, LBLAJUDA, FRASTATUS, TABGERAL, GRIDDESPESA},
        {montarAbaRazao(), montarAbaDespesa(), montarAbaPagamento()},
        {BTCARREGARRAZAO, BTPAGAR, BtSalvar, BtConcluir, BtAbortar, BTCANCELAR, BTAJUDA, BtSair});
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // Every letter typed arrives in capitals; the value takes digits and ",".
    for (QWidget *w : std::initializer_list<QWidget *>{TXTDOCUMENTO, TXTOBSERVACAO, TXTDOC, TXTNRORPAG,
                                                       TXTNRDOCUMENTOOP, TXTcBARRABOLETO})
        ui::filtros::maiusculas(w);
    ui::marcarCaixaValor(TXTvDESPESA);
    for (QComboBox *cb : {CMBOPCAO, CMBTIPORAZAO, CMBFONE, CMBDOC, CMBCCSP, CMBMES, CMBANO, CMBMODELOFISCAL,
                          CMBMOEDA_ORIGINAL})
        ui::eventos::semDigitacao(cb);
    CMBFONE->addItems({QStringLiteral("CELULAR"), QStringLiteral("RESIDENCIAL"), QStringLiteral("COMERCIAL")});
    // Whether help can be opened is settled once, here; MOSTRAR_BOTOES() later shows the button
    // without enabling it.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    // The partner register and its search: by name in the frame, by phone and
    // document through conditions.
    partes::RegistroPartes registro;
    registro.tabela = QStringLiteral("SIS_RS_SOCIO");
    registro.temNomeFilial = false;
    pesquisa->definirRegistro(registro);
    // Every matching partner is listed.
    pesquisa->definirLimite(0);
    // The match mode is read when a search runs; choosing it searches nothing.
    pesquisa->definirPesquisaNaOpcao(false);
    // A branch row shows its legal name: partners keep no branch name.
    pesquisa->definirCelulas([](const partes::ParteEncontrada &p) {
        // The row arrives as a const reference, so the legal name is put in a copy and the
        // search's own record stays as found.
        partes::ParteEncontrada copia = p;
        copia.nomeFilial = p.razaoSocial;
        return partes::celulasParte(copia);
    });
}

// Connects the controls to their handlers, each wrapped in guardar(). The recorded name needn't
// match the method: BTCONFIRMA_COBRA runs as number 37, "BTPAGAR_Click", and BTPAGAR as 38 with
// the same name plus a blank. Look a record up by its number as well as by its name.
void FINANCEIRO_FRMSOCIO_DESPESAS::ligarEventos()
{
    // The inner lambda captures by value because it outlives this call. The name is kept as a bare
    // pointer, so it has to be a string literal or other text that lives as long as the button.
    const auto ligar = [this](QPushButton *b, int numero, const char *nome, auto metodo) {
        connect(b, &QPushButton::clicked, this, [this, numero, nome, metodo] {
            guardar(numero, QString::fromLatin1(nome), [this, metodo] { (this->*metodo)(); });
        });
    };
    using T = FINANCEIRO_FRMSOCIO_DESPESAS;
    ligar(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click ", &T::BtSalvar_Click);
    ligar(BtConcluir, 109, "BtConcluir_Click", &T::BtConcluir_Click);
    ligar(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click ", &T::BtCancelar_Click);
    ligar(BTPAGAR, 38, "BTPAGAR_Click ", &T::BTPAGAR_Click);
    ligar(BTCARREGARRAZAO, 63, "BTCARREGARRAZAO_Click", &T::BTCARREGARRAZAO_Click);
    ligar(BTCONFIRMA_COBRA, 37, "BTPAGAR_Click", &T::BTCONFIRMA_COBRA_Click);
    ligar(BTCANCELAR_COBR, 36, "BTCancelar_Click", &T::BTCANCELAR_COBR_Click);
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click "), [this] { reject(); }); });
    // Help changes nothing of what the opener handed in.
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("btajuda_Click "),
                [this] { ui::abrirAjuda(sessao(), QStringLiteral("CONTAS A PAGAR"), this); });
    });
    // activated fires when the user picks an item, not when code calls setCurrentIndex(). That is
    // why MOSTRAR_OBJETOS() calls CMBOPCAO_Click() itself after presetting the list.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(40, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(CMBMOEDA_ORIGINAL, &QComboBox::activated, this, [this] {
        guardar(29, QStringLiteral("CMBMOEDA_ORIGINAL_Click"), [this] { CMBMOEDA_ORIGINAL_Click(); });
    });
    connect(CMBMODELOFISCAL, &QComboBox::activated, this, [this] {
        guardar(39, QStringLiteral("CMBMODELOFISCAL_Click"), [this] { CMBMODELOFISCAL_Click(); });
    });
    connect(CMBCCSP, &QComboBox::activated, this, [this] {
        // The statistics choice has no tag of its own: the registry takes it under its name.
        guardar(QString(), QStringLiteral("CMBCCSP_Click"), [this] {
            // The name shown is turned into a statistics code for the current step, with 0
            // standing in when there is none. lancamento() saves this member and doesn't look at
            // the list again.
            cCCSP_ = despesa_socio::estatisticaDoNome(CMBCCSP->currentText(), PSE.value_or(0));
            VALIDAR_STATUS();
        });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(33, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    // The rule answers true to refuse a key. Keys with code 0 pass without asking, and recusada
    // starts false, so a key is refused only when TXTvDESPESA_Tecla() says so.
    ui::eventos::regraTecla(TXTvDESPESA, [this](QKeyEvent *k) {
        const int codigo = ui::eventos::codigoTecla(k);
        if (codigo == 0)
            return false;
        bool recusada = false;
        guardar(20, QStringLiteral("TXTvDESPESA_KeyPress "), [&] { recusada = TXTvDESPESA_Tecla(codigo); });
        return recusada;
    });
    // Set after the box's own rule so that it runs first: the rule sees the capital,
    // and a letter typed before the currency is chosen arrives as one.
    ui::filtros::maiusculas(TXTvDESPESA);
    // textEdited reports the user's typing, not setText() or clear(), so emptying the box in
    // LIMPAR_CAMPOS() doesn't bring the button up.
    connect(TXTvDESPESA, &QLineEdit::textEdited, this, [this] {
        guardar(19, QStringLiteral("TXTvDESPESA_Change"), [this] {
            // For these origins typing a value doesn't offer BTPAGAR. The comparison is exact, so
            // an opener's title has to be spelled as it is here.
            static const QStringList fiscais = {QStringLiteral("FISCAL"), QStringLiteral("XML"),
                                                QStringLiteral("EMISSOR NFe"), QStringLiteral("FISCAL_CONTABIL_NFSe"),
                                                QStringLiteral("FISCAL_CONTABIL")};
            if (!fiscais.contains(gTITULO_ORIGEM))
                BTPAGAR->show();
        });
    });
    connect(TXTNRDOCBANCARIO, &QLineEdit::textEdited, this,
            [this] { guardar(17, QStringLiteral("TXTNRDOCBANCARIO_Change"), [this] { BtSalvar->show(); }); });
    ui::filtros::enterExecuta(MSKDT_VCTO, [this] { TXTDOCUMENTO->setFocus(Qt::OtherFocusReason); });
    ligarPesquisa();
    ligarPagamento();
}

// Puts the built screen in its first mode; abrirFinanceiroFrmSocioDespesas() calls it before the
// window is opened. Without a partner from the opener it starts in INICIAR, and with one it goes
// on to LANCAR_DESPESA.
void FINANCEIRO_FRMSOCIO_DESPESAS::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load "), [this] {
        if (abertura_.CRS) {
            // A partner handed in: the screen identifies itself and shows the partner.
            reiniciarEm(ui::modo::INICIAR);
            // Filled between the two restarts, because LIMPAR_CAMPOS() empties this label: it is
            // set once the screen has started and is there when LANCAR_DESPESA shows the partner.
            LBLcRS = QString::number(*abertura_.CRS);
            reiniciarEm(modo::LANCAR_DESPESA);
            return;
        }
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Clears what belongs to one expense: step, partner, instalment count, statistics code, typed
// fields and commission class. LBLVNRXML and LBLIDtDespesa aren't touched, so the XML number from
// the opener remains for the next entry.
void FINANCEIRO_FRMSOCIO_DESPESAS::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    seletor->recarregar();
    LBLcRS.clear();
    LBLTPAR.clear();
    LBLIDcTB.clear();
    cCCSP_.reset();
    pesquisa->limpar();
    MSKDT_VCTO->clear();
    for (QLineEdit *e : {TXTOBSERVACAO, TXTvDESPESA, TXTDOCUMENTO, TXTNRDOCBANCARIO})
        e->clear();
    LBLNR_DESPESA->clear();
    LBLNOME_GASTO.clear();
    codigoGasto1.reset();
    codigoGasto2.reset();
}

// Fills the lists a mode needs. The start modes load the expense types alone; SELECIONAR and
// LANCAR_DESPESA load currency, statistics, month, year, fiscal model and account. Other modes
// return without touching a list, so what was chosen is still there in INCLUIR and ENCERRAR.
void FINANCEIRO_FRMSOCIO_DESPESAS::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == ui::modo::INFORMAR) {
        // The expense types the user may pick when the opener handed none in.
        const auto tipos = db::lerLista(QStringLiteral("ARVENTIS"),
                                        QStringLiteral("SELECT DESPESA FROM fin_despesa_idtipo WHERE SIT_REG = 'E' "
                                                       "AND DESPESA IS NOT NULL ORDER BY DESPESA"),
                                        {}, false);
        CMBOPCAO->clear();
        CMBOPCAO->addItems(tipos.valor);
        // A QComboBox that was empty selects its first item when items are added; -1 undoes that,
        // so no type looks chosen before the user picks one.
        CMBOPCAO->setCurrentIndex(-1);
        return;
    }
    if (LBLPROCESSO != modo::SELECIONAR && LBLPROCESSO != modo::LANCAR_DESPESA)
        return;
    ui::PREENCHER_COMBO(CMBMOEDA_ORIGINAL, QStringLiteral("fin_moeda"), QStringLiteral("MOEDA_ORIGINAL"));
    // findText() gives -1 when the default currency isn't in the list. Nothing is then selected,
    // and CONSISTE() asks for the currency.
    CMBMOEDA_ORIGINAL->setCurrentIndex(CMBMOEDA_ORIGINAL->findText(moedaPadrao_));
    LBLSIGLA->setText(QStringLiteral("R$"));
    ui::PREENCHER_COMBO_FILTRO(CMBCCSP, QStringLiteral("ADM_ESTATISTICA"), QStringLiteral("NOME_CCSP"),
                               QStringLiteral("PSE"), textoPSE());
    // The refilled list shows no statistics code: the one chosen before goes too, or
    // it would be saved with an expense that never chose it.
    cCCSP_.reset();
    // The list names of the live months; the preset below is the date helper's name.
    ui::PREENCHER_COMBO(CMBMES, QStringLiteral("ZTR_MES"), QStringLiteral("MES_ES"));
    MSKDT_DESPESA->setText(sessao().data.toString(QStringLiteral("dd/MM/yyyy")));
    CMBMES->setCurrentIndex(CMBMES->findText(db::OBTER_NOME_MES(sessao().data)));
    const auto anos = db::lerLista(QStringLiteral("ARVENTIS"),
                                   QStringLiteral("SELECT ANO FROM ARVENTIS_ANOS ORDER BY ANO"), {}, false);
    CMBANO->clear();
    CMBANO->addItems(anos.valor);
    // The year is taken from the expense date box, so the date has to be set before this line
    // runs.
    CMBANO->setCurrentIndex(CMBANO->findText(texto::OBTER_ANO(MSKDT_DESPESA->text())));
    const auto modelos = db::lerLista(QStringLiteral("ARVENTIS"),
                                      QStringLiteral("SELECT MODELO_FISCAL FROM fiscalztr_modelodocfiscal "
                                                     "WHERE SIT_REG = 'E' ORDER BY MODELO_FISCAL"),
                                      {}, false);
    CMBMODELOFISCAL->clear();
    CMBMODELOFISCAL->addItems(modelos.valor);
    CMBMODELOFISCAL->setCurrentIndex(-1);
    CMBCONTA_CORRENTE->clear();
    // Each entry shows the account's name and carries its CRS as item data, so the code can be had
    // without searching by name.
    for (const despesa_socio::ContaCorrente &c : despesa_socio::contasCorrentes())
        CMBCONTA_CORRENTE->addItem(c.nome, c.CRS);
    CMBCONTA_CORRENTE->setCurrentIndex(-1);
}

// Hides the action buttons first and then shows those the mode allows, so none lingers from the
// mode before. BtConcluir, BTPAGAR and BtAbortar are hidden here but not shown again; handlers
// bring them up, such as BTCONFIRMA_COBRA_Click() or the typing of a value.
void FINANCEIRO_FRMSOCIO_DESPESAS::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtAbortar, BTCARREGARRAZAO, BtSalvar, BTCANCELAR, BtConcluir, BTPAGAR, BtSair})
        b->hide();
    BtSair->show();
    BTAJUDA->show();
    if (LBLPROCESSO != ui::modo::INICIAR)
        BTCANCELAR->show();
    // The partner can be taken once one is chosen and its details are open. isHidden() tells
    // whether the frame itself was hidden; isVisible() would also be false while its tab or the
    // window isn't on screen.
    if (LBLPROCESSO == modo::SELECIONAR && !LBLcRS.isEmpty() && !FRADETALHE->isHidden())
        BTCARREGARRAZAO->show();
    // "Salvar" follows a chosen payment type (the chain shows it when picked).
    if ((LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == modo::ENCERRAR) && seletor->escolha().tOPFI != 0)
        BtSalvar->show();
}

// Lays out the screen for the mode in LBLPROCESSO. It first puts the panels away, so each branch
// has to show everything it needs, including panels the previous mode had open. A mode without a
// branch here leaves them away.
void FINANCEIRO_FRMSOCIO_DESPESAS::MOSTRAR_OBJETOS()
{
    cadastros::ocultarDespesa(TABGERAL, {FRASTATUS, FRAOPCAO, LBLAJUDA, CMBOPCAO, TABGERAL, GRIDDESPESA, FRAOPFI,
                                         FRAOPFI_PARCELA, FRAOPFI_BOLETO, FRAOPFI_CtaCartao, FRAOPFI_CtaCC,
                                         FRAOPFI_DOCUMENTOOP, FRAOPFI_XML, FRAOPFI_XML_DETALHE});

    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR || m == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(kAjudaInicio);
        LBLAJUDA->show();
        GRIDDESPESA->show();
        AJUSTAR_GRIDDUPLICATA(GRIDDESPESA);
        if (m == ui::modo::INFORMAR) {
            CMBOPCAO->show();
            CMBOPCAO->setEnabled(true);
            LBLRAZAOSOCIAL->setToolTip(
                QStringLiteral("RAZAO SOCIAL - SE DESEJAR LIMPAR A SELEÇÃO DE UM DUPLO CLICK NO LABEL"));
            // At the partner step the type is fixed and replaces one handed in by the opener. It
            // must be set before the label is read below to select the type's name.
            if (PSE == despesa_socio::kPassoSocio)
                LBLIDtDespesa = QString::number(despesa_socio::kTipoSocio);
            bool ok = false;
            // An empty or non-numeric label leaves ok false, and the list is then set to no
            // selection instead of looking up type 0.
            const qint32 tipo = LBLIDtDespesa.toInt(&ok);
            CMBOPCAO->setCurrentIndex(ok ? CMBOPCAO->findText(despesa_socio::nomeDoTipoDespesa(tipo)) : -1);
            // Run as the user's own choice would be, under its own trap.
            guardar(40, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
        }
        return;
    }
    // Partner choice: the type list is shown but locked, the search starts empty, and the details
    // stay hidden until a partner is displayed.
    if (m == modo::SELECIONAR) {
        FRASTATUS->show();
        LBLSELECIONADO->setText(CMBSEL->currentText());
        TABGERAL->show();
        TABGERAL->setTabVisible(RazaoSocial, true);
        // The step and type frame stays hidden: the chosen step is named in the status frame.
        CMBOPCAO->show();
        CMBOPCAO->setEnabled(false);
        TABGERAL->setCurrentIndex(RazaoSocial);
        FRARAZAOSOCIAL->setEnabled(true);
        FRAOPCSTRAZAO->show();
        pesquisa->show();
        FRADETALHE->hide();
        pesquisa->limpar();
        LBLMSGAJUDA->setText(QStringLiteral("SELECIONE A RAZAO SOCIAL ,QUE DESEJA INFORMAR A DESPESA"));
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItem(QStringLiteral("SOCIO"));
        CMBTIPORAZAO->setCurrentIndex(0);
        // Setting the index in code doesn't emit activated, so the handler is called here under
        // its usual number.
        guardar(47, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
        OPTPESQ_NOME->setChecked(true);
        SELECIONAR_OPCAO_PESQUISA();
        // A partner the opener handed in is shown, ready to be taken.
        if (abertura_.CRS && LBLcRS == QString::number(*abertura_.CRS))
            MOSTRAR_RAZAO();
        VALIDAR_STATUS();
        return;
    }
    // New expense: currency, rate and dates get their presets, and the other two tabs open beside
    // the partner's. The presets are written each time this branch runs, over whatever those
    // fields held.
    if (m == ui::modo::INCLUIR) {
        FRASTATUS->show();
        TABGERAL->show();
        LBLMSGAJUDA->setText(QStringLiteral("INFORME OS DADOS ESTATISTICOS E O VALOR DA DESPESA E OS DOCUMENTOS DA "
                                            "OPERAÇÃO E TECLE CONFIRMAR PARA PROCEGUIR COM O PROCESSO"));
        LBLNR_DESPESA->setText(QStringLiteral("NOVA"));
        // Joins user, date and time with hyphens, as in "USUARIO-05/03/2024-14:07:09". The date is
        // the session's, while the time is read from db::agora().
        LBLCFDTHR_EMISSAO->setText(sessao().usuario + u'-' + sessao().data.toString(QStringLiteral("dd/MM/yyyy"))
                                   + u'-' + db::agora().time().toString(QStringLiteral("HH:mm:ss")));
        // The rate goes with the default currency selected below it. It must not be left blank,
        // since CONSISTE() refuses an expense whose rate label is empty.
        LBLCFMO->setText(QStringLiteral("1,00"));
        CMBMOEDA_ORIGINAL->setCurrentIndex(CMBMOEDA_ORIGINAL->findText(moedaPadrao_));
        LBLSIGLA->setText(QStringLiteral("R$"));
        if (const auto moeda = despesa_socio::lerMoeda(moedaPadrao_))
            LBLcMO = QString::number(moeda->cMO);
        TABGERAL->setTabVisible(RazaoSocial, true);
        // The partner's tab can still be opened for reading, but its frame is disabled so the
        // partner can't be changed under an expense already begun.
        FRARAZAOSOCIAL->setEnabled(false);
        TABGERAL->setTabVisible(Despesa, true);
        for (QGroupBox *q : {FRAESTATISTICA, FRAESCRITURACAO, FRADOCUMENTO, FRADESPESA}) {
            q->show();
            q->setEnabled(true);
        }
        const QString hoje = sessao().data.toString(QStringLiteral("dd/MM/yyyy"));
        MSKDT_DESPESA->setText(hoje);
        MSKDT_VCTO->setText(hoje);
        TXTvDESPESA->setEnabled(true);
        // The payment lies on its own tab; for the XML opener its instalments too.
        TABGERAL->setTabVisible(Pagamento, true);
        FRAOPFI->show();
        FRAOPFI_VENCTO->show();
        // The XML frame and grid were hidden at the top of this method, so they are shown again
        // before the instalments are loaded. GRIDDESPESA stays hidden, because the loader puts
        // back the state it finds.
        if (rotaXml()) {
            FRAOPFI_XML->show();
            GRIDDADOS->show();
            CARREGAR_GRIDDUPLICATA();
        }
        // The tab is brought forward before the focus is set, so that the statistics list is on
        // the page in view when it gets the focus.
        TABGERAL->setCurrentIndex(Despesa);
        CMBCCSP->setFocus(Qt::OtherFocusReason);
        VALIDAR_STATUS();
        return;
    }
    // Closing step: all three tabs are open with the payment in front. Nothing is preset or
    // reloaded, so the values typed in INCLUIR are kept.
    if (m == modo::ENCERRAR) {
        FRAOPCAO->show();
        TABGERAL->show();
        LBLAJUDA->show();
        // The loop relies on the three tab constants being consecutive, with RazaoSocial first and
        // Pagamento last.
        for (int i = RazaoSocial; i <= Pagamento; ++i)
            TABGERAL->setTabVisible(i, true);
        // The payment as chosen so far, with the panel of its operation.
        FRAOPFI->show();
        // Payment type 3 is the one in instalments. It shows the frame for the number of
        // instalments in place of the single due date; every other type, including 0 for none
        // chosen, shows the due date.
        const bool parcelado = seletor->escolha().tOPFI == 3;
        FRAOPFI_PARCELA->setVisible(parcelado);
        FRAOPFI_VENCTO->setVisible(!parcelado);
        // The operation's panel was hidden with the rest at the top, so it is shown again from the
        // code the selector still holds.
        mostrarPainelDaOperacao(seletor->escolha().OPFI);
        if (rotaXml()) {
            FRAOPFI_XML->show();
            GRIDDADOS->show();
        }
        TABGERAL->setCurrentIndex(Pagamento);
        return;
    }
    // Reached from iniciar() when the opener names a partner: the start frame and the partner's
    // details are shown together, and CMBSEL is left enabled for the step.
    if (m == modo::LANCAR_DESPESA) {
        // The partner is the opener's; the step is still the user's choice.
        FRAOPCAO->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->setText(kAjudaInicio);
        LBLAJUDA->show();
        FRASTATUS->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(RazaoSocial, true);
        MOSTRAR_RAZAO();
    }
}

// Cancelling leads back to the start mode and keeps the window open; leaving is the job of BtSair,
// which calls reject().
void FINANCEIRO_FRMSOCIO_DESPESAS::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

// Entry point for the openers. WA_DeleteOnClose makes Qt delete the screen when it closes, so no
// one else may delete it, and the QPointer turns null by itself if that happens. iniciar() comes
// before abrirModal(), so the window opens with its first mode already laid out.
void abrirFinanceiroFrmSocioDespesas(const db::Sessao &sessao, const QString &moedaPadrao,
                                     const AberturaDespesaSocio &abertura, QWidget *pai)
{
    QPointer<FINANCEIRO_FRMSOCIO_DESPESAS> tela = new FINANCEIRO_FRMSOCIO_DESPESAS(sessao, moedaPadrao, abertura, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
