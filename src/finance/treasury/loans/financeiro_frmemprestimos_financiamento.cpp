#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"

#include "core/db/documentacao.h"
#include "core/db/relogio.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/loans/emprestimo_interno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
using namespace emprestimo::interno;

namespace {

QLabel *rotulo(const char *texto, QWidget *pai)
{
    return new QLabel(QString::fromUtf8(texto), pai);
}

QPushButton *botaoTela(const char *legenda, const char *nome, QWidget *pai)
{
    auto *b = nomeado(new QPushButton(QString::fromUtf8(legenda), pai), nome);
    b->setAutoDefault(false);
    return b;
}

QGroupBox *quadro(const char *legenda, const char *nome, QWidget *pai)
{
    return nomeado(new QGroupBox(QString::fromUtf8(legenda), pai), nome);
}

// The process, the title line and the side of each opening title.
struct Abertura {
    QStringView titulo;
    qint32 prc;
    QStringView linha;
};
constexpr Abertura kAberturas[] = {
    {u"EMPRESTIMO-RECEITA", 34201, u"CONTROLE DE EMPRESTIMO-RECEITA"},
    {u"EMPRESTIMO-DESPESA", 34202, u"CONTROLE DE EMPRESTIMO-DESPESA"},
    {u"FINANCEIRA-PROPRIA", 111134703, u"FINANCEIRA PROPRIA"},
    {u"FINANCEIRA-OPERADORAS", 34707, u"CTRLE DE FINANCEIRAS"},
};
constexpr qint32 kPrcOutros = 3114799;

} // namespace

FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO(const db::Sessao &sessao,
                                                                                 const QString &titulo,
                                                                                 const QString &moedaPadrao,
                                                                                 QWidget *pai)
    : ui::Tela(u'F', 353, sessao, pai),
      FRAOPCAO(quadro("SELECIONE A OPÇÃO", "FRAOPCAO", this)),
      CMBOPCAO(nomeado(new QComboBox(this), "CMBOPCAO")),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAEMPRESTIMO(quadro("", "FRAEMPRESTIMO", this)),
      TXTVALOR(nomeado(new QLineEdit(this), "TXTVALOR")),
      FRASELFIN(quadro("OPCOES DE FINANCIAMENTO COM ENTRADA", "FRASELFIN", this)),
      LBLMP(nomeado(rotulo("PARCELAS", this), "LBLMP")),
      CMBPARCELA(nomeado(new QComboBox(this), "CMBPARCELA")),
      LBLSIGLAENT(nomeado(rotulo("Valor de Entrada", this), "LBLSIGLAENT")),
      TXTENTRADA(nomeado(new QLineEdit(this), "TXTENTRADA")),
      LBLMDTE(nomeado(rotulo("Data de Entrada", this), "LBLMDTE")),
      MSKDTENTR(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTENTR")),
      MSKDT_OPER(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_OPER")),
      TXTpISS(nomeado(new QLineEdit(this), "TXTpISS")),
      TXTpIOF(nomeado(new QLineEdit(this), "TXTpIOF")),
      TXTTxServ(nomeado(new QLineEdit(this), "TXTTxServ")),
      FRAFINANCEIRA(quadro("TARIFAS E JUROS ATUAIS", "FRAFINANCEIRA", this)),
      TxtTarifa(nomeado(new QLineEdit(this), "TxtTarifa")),
      TxtTxJuros(nomeado(new QLineEdit(this), "TxtTxJuros")),
      CmbFinanc(nomeado(new QComboBox(this), "CmbFinanc")),
      CMBTIPOJR(nomeado(new QComboBox(this), "CMBTIPOJR")),
      LBLnCambio(nomeado(new QLabel(this), "LBLnCambio")),
      LBLFC_DT_HR_EM(nomeado(new QLabel(this), "LBLFC_DT_HR_EM")),
      FRAFIN(quadro("", "FRAFIN", this)),
      FRAOPERACAO(quadro("OPERAÇÃO", "FRAOPERACAO", this)),
      LBLMNRPARCELA(nomeado(rotulo("PARCELA", this), "LBLMNRPARCELA")),
      LBLPARCELA(nomeado(new QLabel(this), "LBLPARCELA")),
      LBLMVENC(nomeado(rotulo("VENCTO", this), "LBLMVENC")),
      MSKDTVENC(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTVENC")),
      LBLMVLPGTO(nomeado(rotulo("VALOR", this), "LBLMVLPGTO")),
      TXTVLPAGTO(nomeado(new QLineEdit(this), "TXTVLPAGTO")),
      LBLMOPERACAO(nomeado(rotulo("OPERAÇÃO", this), "LBLMOPERACAO")),
      CMBTIPOOPERACAOFI(nomeado(new QComboBox(this), "CMBTIPOOPERACAOFI")),
      LBLOPERACAO(nomeado(new QLabel(this), "LBLOPERACAO")),
      CMBCONTA(nomeado(new QComboBox(this), "CMBCONTA")),
      LBLMOSTRABCO(nomeado(rotulo("BANCO", this), "LBLMOSTRABCO")),
      LBLBANCO(nomeado(new QLabel(this), "LBLBANCO")),
      LBLNUMERO(nomeado(rotulo("DOCUMENTO", this), "LBLNUMERO")),
      TXTDOCUMENTO(nomeado(new QLineEdit(this), "TXTDOCUMENTO")),
      FRALIMITES(quadro("", "FRALIMITES", this)),
      FRADESPESA_APAGAR(quadro("COBRANÇA", "FRADESPESA_APAGAR", this)),
      FRARECEITA_ARECEBER(quadro("COBRANÇA", "FRARECEITA_ARECEBER", this)),
      FRAPESQUISA(quadro("Pesquisa Financeiro Dados Principais", "FRAPESQUISA", this)),
      FRAOC(quadro("Ordem de Compra", "FRAOC", this)),
      OPTOC(nomeado(new QRadioButton(QStringLiteral("OCC"), this), "OPTOC")),
      OPTNR_OC(nomeado(new QRadioButton(QStringLiteral("NR OCC"), this), "OPTNR_OC")),
      LBLMTIPO_OC(nomeado(rotulo("TIPO DE OCC .:", this), "LBLMTIPO_OC")),
      CMBTIPO_OC(nomeado(new QComboBox(this), "CMBTIPO_OC")),
      LBLMPESQUISA_OC(nomeado(rotulo("OCC:", this), "LBLMPESQUISA_OC")),
      TXTOC(nomeado(new QLineEdit(this), "TXTOC")),
      LBLmItemOCC(nomeado(rotulo("Item:", this), "LBLmItemOCC")),
      TXTItemOC(nomeado(new QLineEdit(this), "TXTItemOC")),
      FRACONTROLE(quadro("", "FRACONTROLE", this)),
      TXTNUMERO(nomeado(new QLineEdit(this), "TXTNUMERO")),
      FRARESULTADO(quadro("", "FRARESULTADO", this)),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRATOTAL(quadro("TOTAL", "FRATOTAL", this)),
      LBLTOTAL(nomeado(new QLabel(this), "LBLTOTAL")),
      FRADADOS(quadro("", "FRADADOS", this)),
      LBLMDADOS(nomeado(rotulo("EMPRESTIMOS E FINANCIAMENTO", this), "LBLMDADOS")),
      FRAESTORNAR(quadro("JUSTIFICATIVA", "FRAESTORNAR", this)),
      BtCalcular(botaoTela("Calcular", "BtCalcular", this)),
      BtConcluir(botaoTela("Conclui&r", "BtConcluir", this)),
      BtConfirmar(botaoTela("Confirmar", "BtConfirmar", this)),
      BtSalvar(botaoTela("&Salvar", "BtSalvar", this)),
      BtImp(botaoTela("Imprimir", "BtImp", this)),
      BTANULAR(botaoTela("ANULAR", "BTANULAR", this)),
      BTCANCELAR(botaoTela("&Cancelar", "BTCANCELAR", this)),
      BTAJUDA(botaoTela("AJ&UDA", "BTAJUDA", this)),
      BTSAIR(botaoTela("&Sair", "BTSAIR", this)),
      moedaPadrao_(moedaPadrao)
{
    LBLOUTROFORM = titulo;
    if (titulo == u"EMPRESTIMO-RECEITA")
        lado_ = emprestimo::Lado::Receita;
    else if (titulo == u"EMPRESTIMO-DESPESA")
        lado_ = emprestimo::Lado::Despesa;
    setWindowTitle(QStringLiteral("Financiamento"));
    montarTela();
    ligarEventos();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::montarTela()
{
    // ---- above the tabs: the action and the hint ----
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    opcao->addWidget(CMBOPCAO, 1);
    LBLAJUDA->setWordWrap(true);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);

    // ---- tab 0 "Emprestimo" ----
    auto *selfin = new QGridLayout(FRASELFIN);
    selfin->addWidget(LBLMP, 0, 0);
    selfin->addWidget(CMBPARCELA, 1, 0);
    selfin->addWidget(LBLSIGLAENT, 0, 1);
    selfin->addWidget(TXTENTRADA, 1, 1);
    selfin->addWidget(LBLMDTE, 0, 2);
    selfin->addWidget(MSKDTENTR, 1, 2);
    selfin->setColumnStretch(3, 1);
    auto *emp = new QGridLayout(FRAEMPRESTIMO);
    emp->addWidget(rotulo("VALOR DO FINANCIAMENTO", this), 0, 0);
    emp->addWidget(TXTVALOR, 0, 1);
    emp->addWidget(rotulo("Data da Operação .:", this), 0, 2);
    emp->addWidget(MSKDT_OPER, 0, 3);
    emp->addWidget(FRASELFIN, 1, 0, 1, 5);
    emp->addWidget(rotulo("% ISS", this), 2, 0);
    emp->addWidget(TXTpISS, 2, 1);
    emp->addWidget(rotulo("% IOF", this), 2, 2);
    emp->addWidget(TXTpIOF, 2, 3);
    emp->addWidget(rotulo("TX. SERVIÇO", this), 3, 0);
    emp->addWidget(TXTTxServ, 3, 1);
    emp->setColumnStretch(4, 1);
    emp->setRowStretch(4, 1);

    // ---- tab 1 "Financeira" ----
    auto *fin = new QGridLayout(FRAFINANCEIRA);
    fin->addWidget(rotulo("TARIFA", this), 0, 0);
    fin->addWidget(TxtTarifa, 0, 1);
    fin->addWidget(rotulo("TAXA DE JUROS %", this), 0, 2);
    fin->addWidget(TxtTxJuros, 0, 3);
    fin->addWidget(rotulo("PLANO", this), 1, 0);
    fin->addWidget(CmbFinanc, 1, 1, 1, 3);
    fin->addWidget(rotulo("JUROS", this), 2, 0);
    fin->addWidget(CMBTIPOJR, 2, 1);
    fin->addWidget(rotulo("NR", this), 3, 0);
    fin->addWidget(LBLnCambio, 3, 1);
    fin->addWidget(LBLFC_DT_HR_EM, 3, 2, 1, 3);
    fin->setColumnStretch(4, 1);
    fin->setRowStretch(4, 1);

    // ---- tab 2 "Proposta": each caption over its box ----
    auto *op = new QGridLayout(FRAOPERACAO);
    const std::pair<QWidget *, QWidget *> colunas[] = {
        {LBLMNRPARCELA, LBLPARCELA}, {LBLMVENC, MSKDTVENC},   {LBLMVLPGTO, TXTVLPAGTO}, {LBLMOPERACAO, CMBTIPOOPERACAOFI},
        {LBLOPERACAO, CMBCONTA},     {LBLMOSTRABCO, LBLBANCO}, {LBLNUMERO, TXTDOCUMENTO}};
    int c = 0;
    for (const auto &[legenda, caixa] : colunas) {
        op->addWidget(legenda, 0, c);
        op->addWidget(caixa, 1, c);
        ++c;
    }
    op->setColumnStretch(3, 1);
    op->setColumnStretch(4, 1);
    op->setRowStretch(2, 1);
    auto *proposta = new QVBoxLayout(FRAFIN);
    proposta->addWidget(FRAOPERACAO);
    proposta->addStretch(1);

    // ---- tab 6 "Pesquisa": the order filter ----
    auto *oc = new QGridLayout(FRAOC);
    oc->addWidget(OPTOC, 0, 0);
    oc->addWidget(OPTNR_OC, 0, 1);
    oc->addWidget(LBLMTIPO_OC, 1, 0);
    oc->addWidget(CMBTIPO_OC, 1, 1, 1, 3);
    oc->addWidget(LBLMPESQUISA_OC, 2, 0);
    oc->addWidget(TXTOC, 2, 1);
    oc->addWidget(LBLmItemOCC, 2, 2);
    oc->addWidget(TXTItemOC, 2, 3);
    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(rotulo("NUMERO", this));
    controle->addWidget(TXTNUMERO, 1);
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRAOC);
    pesquisa->addWidget(FRACONTROLE);
    pesquisa->addStretch(1);

    // ---- tab 7 "Resultado" ----
    (new QHBoxLayout(FRATOTAL))->addWidget(LBLTOTAL);
    LBLTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLTOTAL->setFont(destaque);
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    resultado->addWidget(GRIDDADOS, 1);
    auto *total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(FRATOTAL);
    resultado->addLayout(total);

    // ---- tab 8 "Informação" ----
    QFont titulo = LBLMDADOS->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    LBLMDADOS->setFont(titulo);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(FRADADOS))->addWidget(LBLMDADOS);
    auto *justificativa = nomeado(new QLineEdit(this), "TXTJUSTIFICATIVA");
    justificativa->setMaxLength(255);
    (new QVBoxLayout(FRAESTORNAR))->addWidget(justificativa);

    const std::pair<QList<QWidget *>, const char *> abas[] = {
        {{FRAEMPRESTIMO}, "Emprestimo"},
        {{FRAFINANCEIRA}, "Financeira"},
        {{FRAFIN}, "Proposta"},
        {{FRALIMITES}, "Lancto"},
        {{FRADESPESA_APAGAR}, "Despesa"},
        {{FRARECEITA_ARECEBER}, "Receita"},
        {{FRAPESQUISA}, "Pesquisa"},
        {{FRARESULTADO}, "Resultado"},
        {{FRADADOS, FRAESTORNAR}, "Informação"},
    };
    for (const auto &[quadros, legenda] : abas) {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        for (QWidget *q : quadros)
            v->addWidget(q, q == FRARESULTADO || q == FRADADOS ? 1 : 0);
        if (quadros.first() != FRARESULTADO && quadros.first() != FRADADOS)
            v->addStretch(1);
        TABGERAL->addTab(pagina, QString::fromUtf8(legenda));
    }

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtCalcular, BtConcluir, BtConfirmar, BtSalvar, BtImp, BTANULAR, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(LBLAJUDA);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    resize(1000, 640);

    // The plan, count, interest-kind and order-type lists also take typed text.
    for (QComboBox *cb : {CMBPARCELA, CmbFinanc, CMBTIPOJR, CMBTIPO_OC}) {
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
    }
    // Key rules: every letter arrives in capitals; amounts and rates take digits and ",".
    for (QWidget *w : std::initializer_list<QWidget *>{
             TXTVALOR, TXTENTRADA, TXTpISS, TXTpIOF, TXTTxServ, TxtTarifa, TxtTxJuros, TXTVLPAGTO, TXTDOCUMENTO,
             TXTNUMERO, TXTOC, TXTItemOC, CMBPARCELA, CmbFinanc, CMBTIPOJR, CMBTIPO_OC})
        ui::filtros::maiusculas(w);
    for (QLineEdit *v : {TXTVALOR, TXTENTRADA, TxtTarifa, TxtTxJuros, TXTpISS, TXTpIOF, TXTTxServ}) {
        ui::filtros::somenteValor(v);
        v->setMaxLength(ui::filtros::LARGURA_VALOR);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ui::filtros::somenteDigitos(TXTNUMERO);
    TXTNUMERO->setMaxLength(11);
    TXTDOCUMENTO->setMaxLength(20);
    TXTVLPAGTO->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTVLPAGTO->setReadOnly(true);
    TXTOC->setMaxLength(30);
    TXTItemOC->setMaxLength(10);
    CMBPARCELA->lineEdit()->setMaxLength(3);
    CmbFinanc->lineEdit()->setMaxLength(40);
    CMBTIPOJR->lineEdit()->setMaxLength(10);
    CMBTIPO_OC->lineEdit()->setMaxLength(30);
    for (QComboBox *cb : {CMBTIPOOPERACAOFI, CMBCONTA, CMBOPCAO})
        ui::eventos::semDigitacao(cb);
    CmbFinanc->setMinimumContentsLength(36);
    CMBTIPOOPERACAOFI->setMinimumContentsLength(18);
    CMBCONTA->setMinimumContentsLength(16);
    LBLBANCO->setMinimumWidth(160);
    OPTOC->setChecked(true);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::ligarEventos()
{
    const auto ligar = [this](QPushButton *b, int numero, const char *nome, auto metodo) {
        connect(b, &QPushButton::clicked, this, [this, numero, nome, metodo] {
            guardar(numero, QString::fromLatin1(nome), [this, metodo] { (this->*metodo)(); });
        });
    };
    using T = FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO;
    ligar(BtCalcular, p::BtCalcular_Click, "BtCalcular_Click", &T::BtCalcular_Click);
    ligar(BtConcluir, p::BtConcluir_Click, "BtConcluir_Click", &T::BtConcluir_Click);
    ligar(BtConfirmar, p::BtConfirmar_Click, "BtConfirmar_Click", &T::BtConfirmar_Click);
    ligar(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click ", &T::BtSalvar_Click);
    ligar(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCancelar_Click", &T::BtCancelar_Click);
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { reject(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"),
                [this] { ui::abrirAjuda(sessao(), QStringLiteral("FINANCIAMENTO"), this); });
    });
    // These record their name only: the registry takes them under its default tag.
    connect(BTANULAR, &QPushButton::clicked, this,
            [this] { guardar(QString(), QStringLiteral("BTANULAR_Click"), [this] { BTANULAR_Click(); }); });
    connect(CmbFinanc, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CmbFinanc_Click"), [this] { CmbFinanc_Click(); }); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    // A count typed counts as chosen when the box is left.
    ui::eventos::aoDeixar(CMBPARCELA, [this] {
        guardar(QString(), QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(p::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    connect(CMBTIPOOPERACAOFI, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBTIPOOPERACAOFI_Click"),
                [this] { CMBTIPOOPERACAOFI_Click(); });
    });
    connect(CMBCONTA, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CMBCONTA_Click"), [this] { CMBCONTA_Click(); }); });

    // The order filter: its options and captions empty their box, its boxes take
    // order keys; nothing here searches.
    connect(OPTOC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00586"), QStringLiteral("OPTOCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(OPTNR_OC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00587"), QStringLiteral("OPTNR_OCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLMTIPO_OC, [this] {
        guardar(QStringLiteral("F-0248-00588"), QStringLiteral("LBLMTIPO_OCC_Click"), [this] {
            CMBTIPO_OC->setEditText(QString());
            CMBTIPO_OC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLMPESQUISA_OC, [this] {
        guardar(QStringLiteral("F-0248-00589"), QStringLiteral("LBLMPESQUISA_OCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLmItemOCC, [this] {
        guardar(QStringLiteral("F-0248-00592"), QStringLiteral("LBLmItemOCC_Click"), [this] { TXTItemOC->clear(); });
    });
    const std::pair<QLineEdit *, std::pair<const char *, const char *>> pedidos[] = {
        {TXTOC, {"F-0248-00584", "TXTOCC_KeyPress"}}, {TXTItemOC, {"F-0248-00590", "TXTItemOCC_KeyPress"}}};
    for (const auto &[caixa, guarda] : pedidos) {
        const QString etiqueta = QString::fromLatin1(guarda.first), nome = QString::fromLatin1(guarda.second);
        ui::eventos::regraTecla(caixa, [this, etiqueta, nome](QKeyEvent *k) {
            const int codigo = ui::eventos::codigoTecla(k);
            if (codigo == 0)
                return false;
            bool recusada = false;
            guardar(etiqueta, nome, [&] { recusada = !teclaPedido(codigo); });
            return recusada;
        });
    }
}

// Enter starts nothing, Backspace and digits pass, "," and "." never; any other
// key only while the order is named by its text ("OCC").
bool FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::teclaPedido(int codigo) const
{
    if (codigo == 13 || codigo == 8)
        return true;
    if (codigo == u',' || codigo == u'.')
        return false;
    if (codigo >= u'0' && codigo <= u'9')
        return true;
    return !OPTNR_OC->isChecked();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::IDENTIFICAR_FORMULARIO()
{
    const Abertura *abertura = nullptr;
    for (const Abertura &a : kAberturas)
        if (LBLOUTROFORM == a.titulo) {
            abertura = &a;
            break;
        }
    PRC = abertura ? abertura->prc : kPrcOutros;
    LBLMDADOS->setText(abertura ? abertura->linha.toString() : QStringLiteral("CMER-EMPRESTIMO"));
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    // Any other title lists only the steps marked with it.
    const QString tabela = QStringLiteral("arventis_doc_pse_processo");
    if (abertura)
        ui::PREENCHER_COMBO_DOC(CMBSEL, tabela, QStringLiteral("SEL"), QStringLiteral("PRC"), QString::number(*PRC));
    else
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, tabela, QStringLiteral("SEL"), LBLOUTROFORM, QStringLiteral("PRC"),
                                     QString::number(*PRC));
}

QString FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::modoDoPasso(qint32 pse)
{
    return pse == PSE_EMPRESTIMO_RECEITA || pse == PSE_EMPRESTIMO_DESPESA ? modo::EMPRESTAR.toString()
                                                                          : ui::modo::INFORMAR.toString();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::LIMPAR_CAMPOS()
{
    for (QLineEdit *c : {TXTNUMERO, TxtTarifa, TxtTxJuros})
        c->clear();
    CMBPARCELA->setEditText(QString());
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::EMPRESTAR)
        return;
    CmbFinanc->clear();
    CmbFinanc->addItems(emprestimo::textosDosPlanos());
    CmbFinanc->setCurrentIndex(-1);
    CmbFinanc->setEditText(QString());
    // 1 to 360 instalments: thirty years of months.
    CMBPARCELA->clear();
    for (int n = 1; n <= emprestimo::MAXIMO_PARCELAS; ++n)
        CMBPARCELA->addItem(QString::number(n));
    CMBPARCELA->setCurrentIndex(-1);
    CMBPARCELA->setEditText(QString());
    CMBTIPOJR->clear();
    CMBTIPOJR->addItems({QStringLiteral("SIMPLES"), QStringLiteral("COMPOSTO")});
    CMBTIPOJR->setCurrentIndex(0);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTANULAR, BtConfirmar, BtSalvar, BtCalcular, BtConcluir, BtImp})
        b->hide();
    BTSAIR->show();
    BTCANCELAR->show();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::mostrarAba(Aba aba, bool visivel)
{
    TABGERAL->setTabVisible(aba, visivel);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::MOSTRAR_OBJETOS()
{
    FRAOPCAO->show();
    CMBOPCAO->hide();
    LBLAJUDA->show();
    TABGERAL->show();
    for (int i = Emprestimo; i <= Informacao; ++i)
        mostrarAba(static_cast<Aba>(i), false);
    for (QWidget *q : {FRAPESQUISA, FRACONTROLE, FRARESULTADO, FRADESPESA_APAGAR, FRARECEITA_ARECEBER, FRADADOS,
                       FRAESTORNAR})
        q->hide();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE OPERAÇÃO"));
        mostrarAba(Informacao, true);
        TABGERAL->setTabText(Informacao, QStringLiteral("Informação"));
        FRADADOS->show();
        TABGERAL->setCurrentIndex(Informacao);
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE FILTRO PARA SELECIONAR OS TTULOS DA OPERAÇÃO"));
        mostrarAba(Emprestimo, true);
        FRAPESQUISA->show();
        FRADESPESA_APAGAR->show();
        // The order filter is reached on its own tab.
        mostrarAba(Pesquisa, true);
        TABGERAL->setCurrentIndex(Emprestimo);
    } else if (LBLPROCESSO == modo::EMPRESTAR) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE CALCULAR"));
        mostrarAba(Emprestimo, true);
        FRAEMPRESTIMO->show();
        FRAEMPRESTIMO->setEnabled(true);
        // The fee, rate, plan and interest kind are typed on their own tab.
        mostrarAba(Financeira, true);
        LBLnCambio->setText(QStringLiteral("Novo"));
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + sessao().data.toString(u"dd/MM/yyyy")
                                + QStringLiteral(" - ") + db::agora().time().toString(u"HH:mm:ss"));
        TABGERAL->setCurrentIndex(Emprestimo);
    }
}

void abrirFinanceiroFrmEmprestimosFinanciamento(const db::Sessao &sessao, const QString &titulo,
                                                const QString &moedaPadrao, QWidget *pai)
{
    QPointer<FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO> tela =
        new FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO(sessao, titulo, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
