#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include "checks/protocolos.h"
#include "core/db/documentacao.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "core/ui/eventos.h"
#include "finance/postings/panels/filtro_parte.h"
#include "finance/postings/panels/pecas_paineis.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::lancamentos {

using paineis::kTituloAtencao;
using paineis::novoBotao;
using paineis::rotulo;
using ui::nomeado;

namespace {

namespace modo = ui::modo;

const QString kDataVazia = QStringLiteral("__/__/____");
const QString kCabecalhoReceita =
    QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO");
const QString kCabecalhoDespesa =
    QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO");

// One side of the screen, as its context word chooses it.
struct LadoTela {
    QStringView palavra;
    qint32 prc;
    duplifat::Lado lado;
    QStringView legenda;
    qint32 passoPadrao;
    QStringView titulo;  // FRATITULO
    QStringView empresa; // FRAEMPRESA
};

constexpr LadoTela kLados[] = {
    {u"DETALHAR DUPLICATA", FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::PRC_DUPLICATA, duplifat::Lado::Pagar,
     u"Detalhar Despesa/Duplicata", 6403, u"Detalhes da Despesa/Duplicata", u"Despesa"},
    {u"DETALHAR FATURA", FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::PRC_FATURA, duplifat::Lado::Receber, u"Detalhar Receita/Fatura",
     6404, u"Detalhes da Receita/Fatura", u"Receita"},
};

const LadoTela *ladoDoProcesso(std::optional<qint32> prc)
{
    for (const LadoTela &l : kLados)
        if (prc == l.prc)
            return &l;
    return nullptr;
}

duplifat::Lado ladoDoTipo(const QString &tipo)
{
    return tipo == u"CREDITO" ? duplifat::Lado::Receber : duplifat::Lado::Pagar;
}

QLabel *campo(const char *nome, QWidget *pai)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(120);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

bool ehEnter(const QKeyEvent *k)
{
    return ui::eventos::codigoTecla(k) == 13;
}

} // namespace

FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(const db::Sessao &sessao,
                                                                         const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', 258, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(nomeado(new QGroupBox(this), "FRAOPCAO")),
      FRASTATUS_ARVENTIS(
          nomeado(new QGroupBox(QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"), this), "FRASTATUS_ARVENTIS")),
      LBLSTATUS_ARVENTIS(nomeado(new QLabel(this), "LBLSTATUS_ARVENTIS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      PAGINA_DUPLIFAT(new QWidget(this)),
      PAGINA_ARQUIVO(new QWidget(this)),
      PAGINA_PESQUISA(new QWidget(this)),
      PAGINA_RESULTADO(new QWidget(this)),
      PAINEL(criarFiltroParte(sessao, QStringLiteral("DETALHAR_DUPLIFAT"), this)),
      CMBOPCAO_PESQUISA(nomeado(new QComboBox(this), "CMBOPCAO_PESQUISA")),
      LBLTEMPO(nomeado(new QLabel(this), "LBLTEMPO")),
      FRATITULO(nomeado(new QGroupBox(this), "FRATITULO")),
      OPTNFFATURA(nomeado(new QRadioButton(QStringLiteral("Fatura"), this), "OPTNFFATURA")),
      OPTNFDUPLICATA(nomeado(new QRadioButton(QStringLiteral("Duplicata"), this), "OPTNFDUPLICATA")),
      LBLMDESPREC(rotulo("NUMERO REC/DESP", "LBLMDESPREC", this)),
      TXTNR_DESPREC(nomeado(new QLineEdit(this), "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(nomeado(new QLineEdit(this), "TXTNR_DUPLFAT")),
      TXTvDuplFat(nomeado(new QLineEdit(this), "TXTvDuplFat")),
      MSKDT_EM(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_EM")),
      MSKDT_VENCTO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_VENCTO")),
      FRAEMPRESA(nomeado(new QGroupBox(QStringLiteral("Despesa/Receita"), this), "FRAEMPRESA")),
      LBLMFIN_EMPRESA(rotulo("EMPRESA", "LBLMFIN_EMPRESA", this)),
      CMBEMPRESA(nomeado(new QComboBox(this), "CMBEMPRESA")),
      CHKPENDENTE(nomeado(new QCheckBox(QStringLiteral("A Pagar"), this), "CHKPENDENTE")),
      CHKPAGO(nomeado(new QCheckBox(QStringLiteral("Pagas"), this), "CHKPAGO")),
      FRAOC(nomeado(new QGroupBox(QStringLiteral("Ordem de Compra"), this), "FRAOC")),
      OPTOC(nomeado(new QRadioButton(QStringLiteral("OCC"), this), "OPTOC")),
      OPTNR_OC(nomeado(new QRadioButton(QStringLiteral("NR OCC"), this), "OPTNR_OC")),
      LBLMPESQUISA_OC(rotulo("OCC:", "LBLMPESQUISA_OC", this)),
      TXTOC(nomeado(new QLineEdit(this), "TXTOC")),
      CMBGRID(nomeado(new QComboBox(this), "CMBGRID")),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      FRANOTAFISCAL_FATURA(
          nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Fatura"), this), "FRANOTAFISCAL_FATURA")),
      TXTNR_NFFAT(nomeado(new QLineEdit(this), "TXTNR_NFFAT")),
      CMBMODELO_NFFATURA(nomeado(new QComboBox(this), "CMBMODELO_NFFATURA")),
      MSKDT_NFFAT(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_NFFAT")),
      FRALANCAMENTO_DESPESA(
          nomeado(new QGroupBox(QStringLiteral("Lançamento de Despesa"), this), "FRALANCAMENTO_DESPESA")),
      LBLMTIPO_DESPESA(rotulo("Tipo de Despesa", "LBLMTIPO_DESPESA", this)),
      CMBDESPESA(nomeado(new QComboBox(this), "CMBDESPESA")),
      LBLMRMR(rotulo("RMR", "LBLMRMR", this)),
      TXTRMR(nomeado(new QLineEdit(this), "TXTRMR")),
      FRARESULTADO(nomeado(new QGroupBox(this), "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(nomeado(new QLabel(this), "LBLITENSELECIONADOS")),
      FRADUPLIFAT(nomeado(new QGroupBox(this), "FRADUPLIFAT")),
      LBLDT_EM(campo("LBLDT_EM", this)),
      LBLNR_PAR(campo("LBLNR_PAR", this)),
      LBLNR_DUPLICATA(campo("LBLNR_DUPLICATA", this)),
      LBLNR_DESPESA(campo("LBLNR_DESPESA", this)),
      LBLSACADOR(campo("LBLSACADOR", this)),
      LBLvDuplicata(campo("LBLvDuplicata", this)),
      LBLvOrig(campo("LBLvOrig", this)),
      LBLvACRE(campo("LBLvACRE", this)),
      LBLvDesc(campo("LBLvDesc", this)),
      LBLvAjuste(campo("LBLvAjuste", this)),
      LBLDT_VCTO(campo("LBLDT_VCTO", this)),
      LBLDT_DUPLI(campo("LBLDT_DUPLI", this)),
      LBLDT_PPGTO(campo("LBLDT_PPGTO", this)),
      LBLDOCUMENTO(campo("LBLDOCUMENTO", this)),
      LBLOBSERVACAO(campo("LBLOBSERVACAO", this)),
      LBLSACADO(campo("LBLSACADO", this)),
      BTPESQUISAR(novoBotao("&Pesquisar", "BTPESQUISAR", this)),
      BTCANCELAR(novoBotao("&Cancelar", "BTCANCELAR", this)),
      BTSAIR(novoBotao("&Sair", "BTSAIR", this)),
      BTAJUDA(novoBotao("AJUDA", "BTAJUDA", this)),
      contexto_(contexto)
{
    setWindowTitle(QStringLiteral("Detalhar Duplicata/Fatura"));
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    montar();
    ligar();
}

// ---- Layout ---------------------------------------------------------------------------------

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::montar()
{
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    auto *status = new QHBoxLayout(FRASTATUS_ARVENTIS);
    status->addWidget(LBLSTATUS_ARVENTIS, 1);

    // "Pesquisa": party, due window or dates, the instalment row, company and status, order, layout.
    auto *janela = new QGroupBox(QStringLiteral("Vencimento"), this);
    auto *jv = new QVBoxLayout(janela);
    jv->addWidget(CMBOPCAO_PESQUISA);
    jv->addWidget(LBLTEMPO);
    LBLTEMPO->setWordWrap(true);

    montarBlocoDatas();
    esconderCaixasData();
    tabDatasApos(LBLTEMPO); // from the due window on to the dates
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);

    auto *titulo = new QGridLayout(FRATITULO);
    titulo->addWidget(OPTNFFATURA, 0, 0);
    titulo->addWidget(OPTNFDUPLICATA, 0, 1);
    titulo->addWidget(LBLMDESPREC, 1, 0, 1, 5);
    titulo->addWidget(TXTNR_DESPREC, 2, 0);
    titulo->addWidget(TXTNR_DUPLFAT, 2, 1);
    titulo->addWidget(TXTvDuplFat, 2, 2);
    titulo->addWidget(MSKDT_EM, 2, 3);
    titulo->addWidget(MSKDT_VENCTO, 2, 4);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    LBLMDESPREC->setFont(fixa);
    LBLMDESPREC->setCursor(Qt::PointingHandCursor);

    auto *empresa = new QGridLayout(FRAEMPRESA);
    empresa->addWidget(LBLMFIN_EMPRESA, 0, 0);
    empresa->addWidget(CMBEMPRESA, 0, 1, 1, 2);
    empresa->addWidget(CHKPENDENTE, 1, 1);
    empresa->addWidget(CHKPAGO, 1, 2);
    LBLMFIN_EMPRESA->setCursor(Qt::PointingHandCursor);

    auto *oc = new QGridLayout(FRAOC);
    oc->addWidget(OPTOC, 0, 0);
    oc->addWidget(OPTNR_OC, 0, 1);
    oc->addWidget(LBLMPESQUISA_OC, 1, 0);
    oc->addWidget(TXTOC, 1, 1);
    LBLMPESQUISA_OC->setCursor(Qt::PointingHandCursor);

    auto *grade = new QGroupBox(QStringLiteral("Grid"), this);
    auto *gf = new QFormLayout(grade);
    gf->addRow(QStringLiteral("Grid Sel"), CMBGRID);
    gf->addRow(QStringLiteral("Ordenar Por"), CMBORDENAR);

    auto *pesquisa = nomeado(new QGroupBox(PAGINA_PESQUISA), "FRAPESQUISA");
    auto *pg = new QGridLayout(pesquisa);
    pg->addWidget(PAINEL, 0, 0, 1, 2);
    pg->addWidget(janela, 0, 2);
    pg->addWidget(FRATITULO, 1, 0, 1, 2);
    pg->addWidget(FRADATAS, 1, 2, 2, 1);
    pg->addWidget(FRAEMPRESA, 2, 0);
    pg->addWidget(FRAOC, 2, 1);
    pg->addWidget(grade, 3, 0);
    pg->setRowStretch(4, 1);
    (new QVBoxLayout(PAGINA_PESQUISA))->addWidget(pesquisa);

    // "Arquivo": the fiscal note of the posting, and on payables its expense type and receiving protocol.
    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    nota->addRow(QStringLiteral("NR NF Fatura"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("Modelo"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("Data NF"), MSKDT_NFFAT);
    auto *despesa = new QGridLayout(FRALANCAMENTO_DESPESA);
    despesa->addWidget(LBLMTIPO_DESPESA, 0, 0);
    despesa->addWidget(CMBDESPESA, 0, 1);
    despesa->addWidget(LBLMRMR, 1, 0);
    despesa->addWidget(TXTRMR, 1, 1);
    LBLMTIPO_DESPESA->setCursor(Qt::PointingHandCursor);
    LBLMRMR->setCursor(Qt::PointingHandCursor);
    auto *arquivo = nomeado(new QGroupBox(PAGINA_ARQUIVO), "FRAPESQUISA_ARQUIVO");
    auto *av = new QVBoxLayout(arquivo);
    av->addWidget(FRANOTAFISCAL_FATURA);
    av->addWidget(FRALANCAMENTO_DESPESA);
    av->addStretch(1);
    (new QVBoxLayout(PAGINA_ARQUIVO))->addWidget(arquivo);

    // "Resultado".
    auto *rv = new QVBoxLayout(FRARESULTADO);
    rv->addWidget(GRIDDADOS, 1);
    rv->addWidget(LBLITENSELECIONADOS);
    (new QVBoxLayout(PAGINA_RESULTADO))->addWidget(FRARESULTADO);

    // "DupliFat": one instalment.
    auto *d = new QGridLayout(FRADUPLIFAT);
    auto par = [d, this](int linha, int coluna, const char *legenda, QLabel *valor) {
        d->addWidget(new QLabel(QString::fromUtf8(legenda), FRADUPLIFAT), linha, coluna * 2);
        d->addWidget(valor, linha, coluna * 2 + 1);
    };
    par(0, 0, "NR DUPLICATA/FATURA", LBLNR_DUPLICATA);
    par(0, 1, "NR DESPESA/RECEITA", LBLNR_DESPESA);
    par(1, 0, "Data de Emissão", LBLDT_EM);
    par(1, 1, "Parcela", LBLNR_PAR);
    par(2, 0, "Valor da Duplicata/Fatura", LBLvDuplicata);
    par(2, 1, "Valor Original", LBLvOrig);
    par(3, 0, "Valor Acrescimo", LBLvACRE);
    par(3, 1, "Valor Desconto", LBLvDesc);
    par(4, 0, "Valor Ajuste", LBLvAjuste);
    par(4, 1, "Data Vencimento", LBLDT_VCTO);
    par(5, 0, "Data Duplicata", LBLDT_DUPLI);
    par(5, 1, "Data PPGTO", LBLDT_PPGTO);
    par(6, 0, "DOCUMENTO", LBLDOCUMENTO);
    par(7, 0, "SACADOR", LBLSACADOR);
    par(8, 0, "SACADO", LBLSACADO);
    par(9, 0, "OBSERVAÇÃO", LBLOBSERVACAO);
    for (QLabel *l : {LBLDOCUMENTO, LBLSACADOR, LBLSACADO, LBLOBSERVACAO}) {
        d->removeWidget(l);
        l->setWordWrap(true);
    }
    d->addWidget(LBLDOCUMENTO, 6, 1, 1, 3);
    d->addWidget(LBLSACADOR, 7, 1, 1, 3);
    d->addWidget(LBLSACADO, 8, 1, 1, 3);
    d->addWidget(LBLOBSERVACAO, 9, 1, 1, 3);
    d->setRowStretch(10, 1);
    (new QVBoxLayout(PAGINA_DUPLIFAT))->addWidget(FRADUPLIFAT);

    TABGERAL->addTab(PAGINA_DUPLIFAT, QStringLiteral("DupliFat"));
    TABGERAL->addTab(PAGINA_ARQUIVO, QStringLiteral("Arquivo"));
    TABGERAL->addTab(PAGINA_PESQUISA, QStringLiteral("Pesquisa"));
    TABGERAL->addTab(PAGINA_RESULTADO, QStringLiteral("Resultado"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(FRASTATUS_ARVENTIS, 1);
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTAJUDA, BTCANCELAR, BTSAIR})
        botoes->addWidget(b);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);

    // Lists are picked, never typed into; numbers take digits; letters become capitals.
    for (QComboBox *c : {CMBSEL, CMBOPCAO_PESQUISA, CMBFILTRO, CMBDATA, CMBMODELO_NFFATURA, CMBEMPRESA, CMBDESPESA,
                         CMBGRID, CMBORDENAR, PAINEL->CMBTIPORAZAO})
        ui::eventos::semDigitacao(c);
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTRMR}) {
        ui::filtros::somenteDigitos(t);
        t->setMaxLength(10);
    }
    ui::instalarFiltroValor(TXTvDuplFat);
    TXTvDuplFat->setMaxLength(ui::filtros::LARGURA_VALOR);
    ui::filtros::maiusculas(TXTOC);
    TXTOC->setMaxLength(60);
    for (QComboBox *c : {CMBFILTRO, CMBDATA})
        c->setMinimumContentsLength(14);
    CHKPENDENTE->setChecked(true);
    CHKPAGO->setChecked(false);
    OPTOC->setChecked(true);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ligar()
{
    // Handlers carry the error tags of the screens they were taken from.
    auto aoClicarBotao = [this](QPushButton *b, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        connect(b, &QPushButton::clicked, this, [this, t, n, acao] { guardar(t, n, acao); });
    };
    aoClicarBotao(BTPESQUISAR, "F-0258-00510", "BTPESQUISAR_Click", [this] {
        if (consistir())
            guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDDUPLFAT_TEMP"),
                    [this] { CARREGAR_GRIDDUPLFAT(); });
    });
    aoClicarBotao(BTCANCELAR, "F-0258-00101", "BTCANCEL_Click", [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, "F-0258-00102", "BtSair_Click", [this] { BTSAIR_Click(); });
    aoClicarBotao(BTAJUDA, "F-0258-00100", "BTAJUDA_Click", [this] { BTAJUDA_Click(); });

    auto aoEscolher = [this](QComboBox *c, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        connect(c, &QComboBox::activated, this, [this, t, n, acao] { guardar(t, n, acao); });
    };
    auto aoRotulo = [this](QLabel *l, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        ui::eventos::aoClicar(l, [this, t, n, acao] { guardar(t, n, acao); });
    };
    auto aoSair = [this](QWidget *w, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        ui::eventos::aoDeixar(w, [this, t, n, acao] { guardar(t, n, acao); });
    };
    auto aoTecla = [this](QWidget *w, const char *tag, const char *nome, std::function<bool(QKeyEvent *)> regra) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        ui::eventos::regraTecla(w, [this, t, n, regra](QKeyEvent *k) {
            bool usada = false;
            guardar(t, n, [&] { usada = regra(k); });
            return usada;
        });
    };

    // Party filter.
    aoEscolher(PAINEL->CMBTIPORAZAO, "F-0258-00526", "CMBTIPORAZAO_Click", [this] {
        PAINEL->CMBTIPORAZAO_Click();
        ATUALIZAR_PESQUISA();
    });
    aoEscolher(PAINEL->CMBRAZAOSOCIAL, "F-0258-00529", "CMBRAZAOSOCIAL_Click",
               [this] { PAINEL->CMBRAZAOSOCIAL_Click(); });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        BTCANCELAR->show();
        ATUALIZAR_PESQUISA();
    });
    auto reiniciarParte = [this] {
        PAINEL->limpar();
        PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
        PAINEL->FRAMOSTRARRS->hide();
        PAINEL->FRARAZAO->show();
    };
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this, reiniciarParte](QLabel *) {
        guardar(QStringLiteral("F-0258-00530"), QStringLiteral("LBLRAZAOSOCIAL_Click"), reiniciarParte);
    });
    aoRotulo(PAINEL->LBLMTIPORAZAO, "F-0258-00528", "LBLTIPORS_Click", reiniciarParte);

    // Due window and date filter.
    aoEscolher(CMBOPCAO_PESQUISA, "F-0258-00010", "CMBOPCAO_PESQUISA_Click", [this] { CMBOPCAO_PESQUISA_Click(); });
    aoEscolher(CMBFILTRO, "F-0258-00531", "CMBFILTRO_Click", [this] { CMBFILTRO_Click(); });
    aoEscolher(CMBDATA, "F-0258-00533", "CMBDATA_Click", [this] { CMBDATA_Click(); });
    aoRotulo(LBLMFILTRAR, "F-0258-00539", "LBLMFILTRAR_Click", [this] { restituirTipoData(); });
    aoRotulo(LBLMSEL, "F-0258-00540", "LBLMSEL_Click", [this] { restituirTipoData(); });
    aoRotulo(LBLMDATA, "F-0258-00541", "LBLMDATA_Click", [this] {
        MSKDATA->setText(mascaraVazia(CMBDATA->currentText()));
        ATUALIZAR_PESQUISA();
        MSKDATA->setFocus(Qt::TabFocusReason);
    });
    aoRotulo(LBLINICIO, "F-0258-00542", "LBLINICIO_Click ", [this] {
        MSKDATAINICIO->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
        MSKDATAINICIO->setFocus(Qt::TabFocusReason);
    });
    aoRotulo(LBLFIM, "F-0258-00543", "LBLFIM_Click", [this] {
        MSKDATAFIM->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
        MSKDATAFIM->setFocus(Qt::TabFocusReason);
    });
    aoTecla(MSKDATAINICIO, "F-0258-00546", "MSKDATAINICIO_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        MSKDATAFIM->setFocus(Qt::TabFocusReason);
        return true;
    });
    auto periodo = [this](ui::CaixaMascara *caixa) {
        if (caixa->texto() == kDataVazia || ui::CONSISTIR_DATA(caixa->texto()))
            return;
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
        caixa->setText(kDataVazia);
    };
    aoSair(MSKDATAINICIO, "F-0258-00547", "MSKDATAINICIO_LostFocus", [this, periodo] { periodo(MSKDATAINICIO); });
    aoSair(MSKDATAFIM, "F-0258-00549", "MSKDATAFIM_LostFocus", [this, periodo] { periodo(MSKDATAFIM); });
    aoSair(MSKDATA, "F-0258-00545", "MSKDATA_LostFocus", [this] {
        if (CMBDATA->currentText() != u"DIA/MES/ANO" || MSKDATA->texto() == kDataVazia)
            return;
        if (!ui::CONSISTIR_DATA(MSKDATA->texto()))
            ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
    });

    // Fiscal note.
    aoTecla(TXTNR_NFFAT, "F-0248-00559", "TXTNR_NFFAT_KeyPress ", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    aoSair(TXTNR_NFFAT, "F-0248-00560", "TXTNR_NFFAT_LostFocus", [this] {
        const std::optional<qint64> nr = db::chaveNumerica(TXTNR_NFFAT->text());
        if (TXTNR_NFFAT->text().isEmpty())
            return;
        if (nr && ui::aceitar(duplifat::notaDoLado(ladoDoTipo(LBLTIPO), static_cast<qint32>(*nr), modelo_), this))
            return;
        TXTNR_NFFAT->clear();
        TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
    });
    aoEscolher(CMBMODELO_NFFATURA, "F-0248-00561", "CMBMODELO_NFFATURA_Click", [this] {
        if (CMBMODELO_NFFATURA->currentText().isEmpty())
            return;
        TXTNR_NFFAT->clear();
        modelo_ = duplifat::codigoModeloNota(CMBMODELO_NFFATURA->currentText()).value_or(0);
        ATUALIZAR_PESQUISA();
    });
    aoTecla(MSKDT_NFFAT, "F-0248-00563", "MSKDT_NFFAT_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    aoSair(MSKDT_NFFAT, "F-0248-00564", "MSKDT_NFFAT_LostFocus", [this] {
        if (MSKDT_NFFAT->texto() == kDataVazia)
            return;
        if (ui::CONSISTIR_DATA(MSKDT_NFFAT->texto()))
            ATUALIZAR_PESQUISA();
        else
            MSKDT_NFFAT->setText(kDataVazia);
    });

    // Side options.
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0247-05002"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                [this] { ladoEscolhido(duplifat::Lado::Receber); });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0247-05003"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
                [this] { ladoEscolhido(duplifat::Lado::Pagar); });
    });

    // The instalment row.
    aoTecla(TXTNR_DESPREC, "F-0248-05004", "TXTNR_DESPREC_KeyPress ", [this](QKeyEvent *k) {
        if (ehEnter(k))
            ATUALIZAR_PESQUISA();
        return false;
    });
    aoSair(TXTNR_DESPREC, "F-0248-05005", "TXTNR_DESPREC_LostFocus", [this] {
        if (!TXTNR_DESPREC->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoTecla(TXTNR_DUPLFAT, "F-0248-05006", "TXTNR_DUPLFAT_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        TXTvDuplFat->setFocus(Qt::TabFocusReason);
        ATUALIZAR_PESQUISA();
        return true;
    });
    aoSair(TXTNR_DUPLFAT, "F-0248-05007", "TXTNR_DUPLFAT_LostFocus", [this] {
        if (TXTNR_DUPLFAT->text().isEmpty())
            return;
        const std::optional<qint64> nr = db::chaveNumerica(TXTNR_DUPLFAT->text());
        // Checked on the side the search works on.
        if (nr && ui::aceitar(duplifat::parcelaDoLado(ladoDoTipo(LBLTIPO), *nr), this))
            return;
        TXTNR_DUPLFAT->clear();
        TXTNR_DUPLFAT->setFocus(Qt::OtherFocusReason);
    });
    aoTecla(TXTvDuplFat, "F-0248-05009", "TXTvDuplFat_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        MSKDT_EM->setFocus(Qt::TabFocusReason);
        return true;
    });
    aoSair(TXTvDuplFat, "F-0248-05010", "TXTvDuplFat_LostFocus", [this] {
        if (!TXTvDuplFat->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoTecla(MSKDT_EM, "F-0248-05011", "MSKDT_EM_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        MSKDT_VENCTO->setFocus(Qt::TabFocusReason);
        return true;
    });
    aoSair(MSKDT_EM, "F-0248-05012", "MSKDT_EM_LostFocus", [this] {
        if (MSKDT_EM->texto() != kDataVazia && !ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->texto(), sessao().data))
            MSKDT_EM->setText(kDataVazia);
    });
    aoTecla(MSKDT_VENCTO, "F-0248-05013", "MSKDT_VCTO_KeyPress ", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        return true;
    });
    aoSair(MSKDT_VENCTO, "F-0248-05014", "MSKDT_VCTO_LostFocus", [this] {
        if (MSKDT_VENCTO->texto() == kDataVazia)
            return;
        if (ui::CONSISTIR_DATA(MSKDT_VENCTO->texto()))
            ATUALIZAR_PESQUISA();
        else
            MSKDT_VENCTO->setText(kDataVazia);
    });
    aoRotulo(LBLMDESPREC, "F-0248-05008", "LBLMNUMERO_Click ", [this] {
        for (QLineEdit *t : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
            t->clear();
        MSKDT_EM->setText(kDataVazia);
        MSKDT_VENCTO->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
    });

    // Company and status.
    aoEscolher(CMBEMPRESA, "F-0258-05135", "CMBEMPRESA_Click", [this] {
        const QString nome = CMBEMPRESA->currentText();
        if (nome.isEmpty())
            return;
        // A company that is no longer found finds no title rather than all of them.
        empresa_ = nome == u"TODAS" ? std::nullopt : std::optional(duplifat::codigoEmpresa(nome).value_or(0));
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMFIN_EMPRESA, "F-0258-05136", "LBLMFIN_EMPRESA_Click", [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        empresa_.reset();
    });
    connect(CHKPAGO, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-0258-05137"), QStringLiteral("CHKPAGO_Click"), [this] { statusClicado(CHKPAGO); });
    });
    connect(CHKPENDENTE, &QCheckBox::clicked, this, [this] {
        guardar(QStringLiteral("F-0258-05138"), QStringLiteral("CHKPENDENTE_Click "),
                [this] { statusClicado(CHKPENDENTE); });
    });

    // Expense type and receiving protocol (payables).
    aoEscolher(CMBDESPESA, "F-0258-05140", "CmbDespesa_Click ", [this] {
        if (CMBDESPESA->currentText().isEmpty())
            return;
        tipoDespesa_ = duplifat::codigoTipoDespesa(CMBDESPESA->currentText()).value_or(0);
        ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMTIPO_DESPESA, "F-0258-05142", "LBLMTIPO_DESPESA_Click ", [this] {
        CMBDESPESA->setCurrentIndex(-1);
        tipoDespesa_.reset();
        ATUALIZAR_PESQUISA();
    });
    aoTecla(TXTRMR, "F-0248-05050", "TXTRMR_KeyPress", [this](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        ATUALIZAR_PESQUISA();
        BTPESQUISAR->click();
        return true;
    });
    aoSair(TXTRMR, "F-0248-05051", "TXTRMR_LostFocus ", [this] {
        if (TXTRMR->text().isEmpty())
            return;
        const std::optional<qint64> rmr = db::chaveNumerica(TXTRMR->text());
        if (rmr && ui::aceitar(verificacoes::CONSISTIR_RMR(PSE.value_or(0), static_cast<qint32>(*rmr), sessao().data,
                                                           sessao().cRSS),
                               this)) {
            ATUALIZAR_PESQUISA();
            return;
        }
        TXTRMR->clear();
    });
    aoRotulo(LBLMRMR, "F-0248-05052", "LBLMRMR_Click ", [this] {
        TXTRMR->clear();
        ATUALIZAR_PESQUISA();
    });

    // Purchase order: by its code (letters allowed) or by its number (digits only).
    auto opcaoOrdem = [this](bool numero) {
        const bool receita = LBLTIPO == u"CREDITO";
        LBLMPESQUISA_OC->setText(numero ? (receita ? QStringLiteral("NR OCC .:") : QStringLiteral("NR OCF .:"))
                                        : (receita ? QStringLiteral("OCC .:") : QStringLiteral("OCF .:")));
        ATUALIZAR_PESQUISA();
        TXTOC->clear();
        TXTOC->setFocus(Qt::OtherFocusReason);
    };
    connect(OPTOC, &QRadioButton::clicked, this, [this, opcaoOrdem] {
        guardar(QStringLiteral("F-0248-00586"), QStringLiteral("OPTOCC_Click"), [opcaoOrdem] { opcaoOrdem(false); });
    });
    connect(OPTNR_OC, &QRadioButton::clicked, this, [this, opcaoOrdem] {
        guardar(QStringLiteral("F-0248-00587"), QStringLiteral("OPTNR_OCC_Click"), [opcaoOrdem] { opcaoOrdem(true); });
    });
    aoTecla(TXTOC, "F-0248-00584", "TXTOCC_KeyPress", [this](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        if (c == 13) {
            ATUALIZAR_PESQUISA();
            return false;
        }
        if (c == 0 || c == 8 || (c >= '0' && c <= '9'))
            return false;
        if (c == ',' || c == '.')
            return true;
        return OPTNR_OC->isChecked();
    });
    aoSair(TXTOC, "F-0248-00591", "TXTItemOCC_LostFocus", [this] {
        if (!TXTOC->text().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMPESQUISA_OC, "F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOC->clear();
        TXTOC->setFocus(Qt::OtherFocusReason);
    });

    // Layout and order choices ask for a new search too.
    aoEscolher(CMBGRID, "F-0258-00503", "ATUALIZAR_PESQUISA", [this] { ATUALIZAR_PESQUISA(); });
    aoEscolher(CMBORDENAR, "F-0258-00503", "ATUALIZAR_PESQUISA", [this] { ATUALIZAR_PESQUISA(); });

    connect(GRIDDADOS, &QTableWidget::cellClicked, this, [this](int r, int) {
        guardar(QStringLiteral("F-0587-00011"), QStringLiteral("GRIDDADOS_Click"), [this, r] { GRIDDADOS_Click(r + 1); });
    });
}

// ---- Identity and modes ----------------------------------------------------------------------

std::optional<duplifat::Lado> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ladoDaTela() const
{
    if (const LadoTela *l = ladoDoProcesso(PRC))
        return l->lado;
    return std::nullopt;
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLOUTROFORM = contexto_;
        reiniciarEm(modo::INICIAR);
    });
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::IDENTIFICAR_FORMULARIO()
{
    for (const LadoTela &l : kLados) {
        if (LBLOUTROFORM != l.palavra)
            continue;
        PRC = l.prc;
        setWindowTitle(l.legenda.toString());
        LBLTIPO = duplifat::tipoDoLado(l.lado);
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    if (PRC)
        preencherAcoes();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::LIMPAR_CAMPOS()
{
    CMBDATA->setCurrentIndex(-1);
    PAINEL->limpar();
    PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    for (QLineEdit *t : {TXTvDuplFat, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_NFFAT})
        t->clear();
    empresa_.reset();
    MSKDT_NFFAT->setText(kDataVazia);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    const std::optional<duplifat::Lado> lado = ladoDaTela();
    if (lado) {
        ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                         *lado == duplifat::Lado::Pagar ? QStringLiteral("P_LD") : QStringLiteral("P_LR"),
                                         QStringLiteral("S"));
        if (*lado == duplifat::Lado::Receber) {
            PAINEL->CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
            if (PAINEL->CMBTIPORAZAO->currentText() == u"CLIENTE")
                PAINEL->CMBTIPORAZAO_Click();
        }
        // The model narrows the fiscal note on both sides.
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
    }
    modelo_.reset();
    ui::PREENCHER_COMBO_TODAS(CMBEMPRESA, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    empresa_.reset();
    CMBGRID->clear();
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentText(QStringLiteral("NORMAL"));
    CMBOPCAO_PESQUISA->clear();
    for (paineis::Janela j : {paineis::Janela::Tudo, paineis::Janela::Vencendo, paineis::Janela::VencendoVencidas,
                              paineis::Janela::VencendoAVencer, paineis::Janela::AVencer, paineis::Janela::Vencidas,
                              paineis::Janela::Dcc})
        CMBOPCAO_PESQUISA->addItem(paineis::textoJanela(j));
    CMBOPCAO_PESQUISA->setCurrentText(QStringLiteral("TUDO"));
    CMBORDENAR->clear();
    if (lado)
        CMBORDENAR->addItem(*lado == duplifat::Lado::Pagar ? QStringLiteral("Nr Duplicata") : QStringLiteral("Nr Fatura"));
    CMBORDENAR->addItems({QStringLiteral("Razão Social"), QStringLiteral("Data de Emissão"),
                          QStringLiteral("Data de Vencto")});
    CMBORDENAR->setCurrentText(QStringLiteral("Data de Vencto"));
    if (lado == duplifat::Lado::Pagar)
        ui::PREENCHER_COMBO(CMBDESPESA, QStringLiteral("fin_despesa_idtipo"), QStringLiteral("TIPO_DESPESA"));
    tipoDespesa_.reset();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::mostrarPagina(QWidget *pagina, bool visivel)
{
    TABGERAL->setTabVisible(TABGERAL->indexOf(pagina), visivel);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::MOSTRAR_OBJETOS()
{
    BTCANCELAR->setVisible(LBLPROCESSO != modo::INICIAR);
    BTSAIR->show();
    BTPESQUISAR->hide();
    FRAOPCAO->hide();
    FRASTATUS_ARVENTIS->hide();
    TABGERAL->hide();
    for (QWidget *p : {PAGINA_DUPLIFAT, PAGINA_ARQUIVO, PAGINA_PESQUISA, PAGINA_RESULTADO})
        mostrarPagina(p, false);

    const LadoTela *lado = ladoDoProcesso(PRC);
    if (LBLPROCESSO == modo::INICIAR) {
        // On to the side's default action, which opens the filters.
        if (!lado)
            return;
        CMBSEL->setCurrentText(db::OBTER_SEL_PROCESSO(lado->passoPadrao));
        PSE = db::OBTER_PSE(CMBSEL->currentText(), PRC.value_or(0));
        reiniciarEm(modo::INFORMAR);
        return;
    }
    if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarPagina(PAGINA_PESQUISA, true);
        mostrarPagina(PAGINA_ARQUIVO, true);
        PAINEL->FRARAZAO->show();
        PAINEL->FRAMOSTRARRS->hide();
        if (lado) {
            FRATITULO->setTitle(lado->titulo.toString());
            FRAEMPRESA->setTitle(lado->empresa.toString());
            ladoEscolhido(lado->lado);
        }
        CMBOPCAO_PESQUISA_Click();
        TABGERAL->setCurrentWidget(PAGINA_PESQUISA);
        return;
    }
    if (LBLPROCESSO == modo::SEL) {
        FRASTATUS_ARVENTIS->show();
        TABGERAL->show();
        mostrarPagina(PAGINA_DUPLIFAT, true);
        TABGERAL->setCurrentWidget(PAGINA_DUPLIFAT);
    }
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::BtCancelar_Click()
{
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QString(), this);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    mostrarPagina(PAGINA_RESULTADO, false);
}

// The side the filters and the search work on; the frames and lists of one side
// follow it, so no filter is offered that the search could not apply.
void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::ladoEscolhido(duplifat::Lado lado)
{
    LBLTIPO = duplifat::tipoDoLado(lado);
    const bool pagar = lado == duplifat::Lado::Pagar;
    (pagar ? OPTNFDUPLICATA : OPTNFFATURA)->setChecked(true);
    LBLMDESPREC->setText(pagar ? kCabecalhoDespesa : kCabecalhoReceita);
    FRALANCAMENTO_DESPESA->setVisible(pagar);
    LBLMPESQUISA_OC->setText(OPTNR_OC->isChecked() ? (pagar ? QStringLiteral("NR OCF .:") : QStringLiteral("NR OCC .:"))
                                                   : (pagar ? QStringLiteral("OCF .:") : QStringLiteral("OCC .:")));
    OPTOC->setText(pagar ? QStringLiteral("OCF") : QStringLiteral("OCC"));
    OPTNR_OC->setText(pagar ? QStringLiteral("NR OCF") : QStringLiteral("NR OCC"));
    if (FRADATAS->isVisibleTo(this)) {
        // The date columns of the side; a chosen column the side keeps stays chosen.
        const QString coluna = CMBFILTRO->currentText();
        CMBFILTRO->clear();
        for (duplifat::ColunaData c : {duplifat::ColunaData::Emissao, duplifat::ColunaData::Vencimento,
                                       duplifat::ColunaData::Pagamento, duplifat::ColunaData::NotaFiscal,
                                       duplifat::ColunaData::Duplicata})
            if (duplifat::ladoTemColuna(lado, c))
                CMBFILTRO->addItem(duplifat::textoColunaData(c));
        CMBFILTRO->setCurrentIndex(CMBFILTRO->findText(coluna));
        if (CMBFILTRO->currentIndex() < 0) {
            CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
            CMBFILTRO_Click();
        }
    }
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::statusClicado(QCheckBox *clicado)
{
    if (!CHKPAGO->isChecked() && !CHKPENDENTE->isChecked()) {
        ui::MSG(clicado == CHKPAGO ? QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para "
                                                    "Desativar Esta Opção Ative a Opção A Pagar ")
                                   : QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para "
                                                    "Desativar Esta Opção Ative a Opção Pagas"),
                QString(), this);
        clicado->setChecked(true);
    }
    ATUALIZAR_PESQUISA();
}

// ---- Due window and date filter ----------------------------------------------------------------

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CMBOPCAO_PESQUISA_Click()
{
    const QString janela = CMBOPCAO_PESQUISA->currentText();
    if (janela.isEmpty())
        return;
    // Results of another window are out of sight until the next search.
    mostrarPagina(PAGINA_RESULTADO, false);
    if (janela == u"TUDO") {
        FRADATAS->show();
        LBLTEMPO->hide();
        BTPESQUISAR->hide();
        CMBFILTRO->clear();
        const duplifat::Lado lado = ladoDoTipo(LBLTIPO);
        for (duplifat::ColunaData c : {duplifat::ColunaData::Emissao, duplifat::ColunaData::Vencimento,
                                       duplifat::ColunaData::Pagamento, duplifat::ColunaData::NotaFiscal,
                                       duplifat::ColunaData::Duplicata})
            if (duplifat::ladoTemColuna(lado, c))
                CMBFILTRO->addItem(duplifat::textoColunaData(c));
        CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
        CMBFILTRO_Click();
        return;
    }
    FRADATAS->hide();
    LBLTEMPO->setText(janela);
    QFont f = LBLTEMPO->font();
    f.setPointSize(janela.size() < 10 ? 38 : 20);
    f.setBold(true);
    LBLTEMPO->setFont(f);
    LBLTEMPO->show();
    BTPESQUISAR->show();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CMBDATA_Click()
{
    esconderCaixasData();
    ATUALIZAR_PESQUISA();
    mostrarCaixasData(CMBDATA->currentText(), Qt::TabFocusReason);
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::restituirTipoData()
{
    CMBDATA->setCurrentIndex(-1);
    CMBFILTRO_Click();
    ATUALIZAR_PESQUISA();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CONSISTE()
{
    if (CMBOPCAO_PESQUISA->currentText() == u"TUDO")
        return CONSISTE_TEMPO();
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CONSISTE_TEMPO()
{
    std::optional<ui::Inconsistencia> resultado;
    guardar(QStringLiteral("F-0258-00550"), QStringLiteral("CONSISTE_TEMPO"),
            [this, &resultado] { resultado = paineis::consistirTempo(*this, this); });
    return resultado;
}

// ---- Search ------------------------------------------------------------------------------------

duplifat::FiltroDetalhe FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::filtroDaTela()
{
    duplifat::FiltroDetalhe f;
    f.lado = ladoDoTipo(LBLTIPO);
    f.situacao = CHKPAGO->isChecked() && CHKPENDENTE->isChecked() ? duplifat::Situacao::Todas
               : CHKPAGO->isChecked()                               ? duplifat::Situacao::Pagas
                                                                    : duplifat::Situacao::Pendentes;
    f.parte = parteDoFiltro(*PAINEL, true);
    f.hoje = paineis::hoje();
    f.cms = sessao().CMS;
    f.ordem = CMBORDENAR->currentText();

    // A box whose text reads as no number is told and adds no condition.
    auto numero = [this](QLineEdit *caixa, const char *legenda) -> std::optional<qint64> {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        const std::optional<qint64> n = db::chaveNumerica(t);
        if (!n || *n <= 0 || *n > 2147483647) {
            ui::MSG(QStringLiteral("O NUMERO INFORMADO EM ") + QString::fromUtf8(legenda)
                        + QStringLiteral(" NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA PESQUISA"),
                    kTituloAtencao, this);
            return std::nullopt;
        }
        return n;
    };
    auto data = [](ui::CaixaMascara *caixa) -> std::optional<QDate> {
        if (caixa->texto() == kDataVazia)
            return std::nullopt;
        return texto::lerDataBrasil(caixa->texto());
    };

    if (const auto nr = numero(TXTNR_NFFAT, "NR NF FATURA"))
        f.nrNota = static_cast<qint32>(*nr);
    f.dataNota = data(MSKDT_NFFAT);
    f.modeloNota = modelo_;
    f.janela = paineis::janelaDoTexto(CMBOPCAO_PESQUISA->currentText()).value_or(paineis::Janela::Dcc);
    if (f.janela == paineis::Janela::Tudo && !CMBDATA->currentText().isEmpty()) {
        if (const auto coluna = duplifat::colunaDataDoTexto(CMBFILTRO->currentText())) {
            duplifat::FiltroData d;
            d.coluna = *coluna;
            d.entradas.legenda = CMBFILTRO->currentText();
            d.entradas.tipo = CMBDATA->currentText();
            d.entradas.data = MSKDATA->texto();
            d.entradas.inicio = MSKDATAINICIO->texto();
            d.entradas.fim = MSKDATAFIM->texto();
            f.data = d;
        }
    }
    f.nrLancamento = numero(TXTNR_DESPREC, "NR DESPESA/RECEITA");
    f.nrParcela = numero(TXTNR_DUPLFAT, "NR DUPLICATA/FATURA");
    const QString valor = TXTvDuplFat->text().trimmed();
    if (!valor.isEmpty()) {
        f.valor = texto::Dinheiro::doBrasil(valor);
        if (!f.valor)
            ui::MSG(QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA PESQUISA"),
                    kTituloAtencao, this);
    }
    f.emissao = data(MSKDT_EM);
    f.vencimento = data(MSKDT_VENCTO);
    f.empresa = empresa_;
    f.buscaOrdem = OPTNR_OC->isChecked() ? duplifat::BuscaOrdem::Numero : duplifat::BuscaOrdem::Codigo;
    f.ordemCompra = TXTOC->text().trimmed();
    if (f.lado == duplifat::Lado::Pagar) {
        f.tipoDespesa = tipoDespesa_;
        f.rmr = numero(TXTRMR, "RMR");
    }
    return f;
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::CARREGAR_GRIDDUPLFAT()
{
    const duplifat::FiltroDetalhe f = filtroDaTela();
    const QString leiaute = CMBGRID->currentText();
    ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, leiaute, QStringLiteral("PADRAO"));
    const duplifat::ResultadoDetalhe r = duplifat::buscarDetalhe(f, leiaute);
    if (r.linhas.empty()) {
        ui::MSG(QStringLiteral("Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"), QString(), this);
        return;
    }
    GRIDDADOS->adicionarLinhas(r.linhas);
    // The instalment number readable whole, whatever the font.
    GRIDDADOS->alargarAoConteudo({ui::ColunaParcela::FATURA});
    // The row click and the display follow the side these rows are of.
    ladoBusca_ = f.lado;
    const QString quantos = r.haMais ? QString::number(duplifat::LIMITE_DETALHE) + u'+'
                                     : QString::number(r.linhas.size());
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + quantos + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
    mostrarPagina(PAGINA_RESULTADO, true);
    TABGERAL->setCurrentWidget(PAGINA_RESULTADO);
    FRARESULTADO->show();
    BTPESQUISAR->hide();
    if (f.lado == duplifat::Lado::Pagar)
        colorir(r.status);
    if (r.haMais)
        ui::Grade::avisarLimite(duplifat::LIMITE_DETALHE, this);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::colorir(const std::vector<qint32> &status)
{
    for (int r = 1; r < GRIDDADOS->linhas() && r <= static_cast<int>(status.size()); ++r) {
        const std::optional<int> cor = duplifat::corDoStatus(status[static_cast<size_t>(r - 1)]);
        if (!cor)
            continue;
        // The old colour numbers keep red in the lowest byte.
        const QColor c(*cor & 0xFF, (*cor >> 8) & 0xFF, (*cor >> 16) & 0xFF);
        for (int col = 0; col < GRIDDADOS->colunas(); ++col)
            if (QTableWidgetItem *item = GRIDDADOS->item(r - 1, col))
                item->setBackground(c);
    }
}

// ---- One instalment --------------------------------------------------------------------------------

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    chaveClicada = GRIDDADOS->texto(linha, ui::ColunaParcela::FATURA);
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::limparInstalment()
{
    for (QLabel *l : {LBLDT_EM, LBLNR_PAR, LBLNR_DUPLICATA, LBLNR_DESPESA, LBLSACADOR, LBLvDuplicata, LBLvOrig,
                      LBLvACRE, LBLvDesc, LBLvAjuste, LBLDT_VCTO, LBLDT_DUPLI, LBLDT_PPGTO, LBLDOCUMENTO,
                      LBLOBSERVACAO, LBLSTATUS_ARVENTIS, LBLSACADO})
        l->clear();
}

void FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT::MOSTRAR_DADOS()
{
    guardar(QStringLiteral("F-0054-00037"), QStringLiteral("MOSTRAR_DADOS"), [this] {
        const std::optional<qint64> chave = db::chaveNumerica(chaveClicada.trimmed());
        const std::optional<duplifat::ParcelaDetalhe> p =
            chave ? duplifat::parcelaDetalhe(ladoBusca_, *chave, sessao().CMS) : std::nullopt;
        limparInstalment();
        if (!p) {
            // The instalment or its posting went away since the search.
            ui::MSG(QStringLiteral("REGISTRO NÃO LOCALIZADO !"), QString(), this);
            return;
        }
        LBLDT_EM->setText(p->DT_EM);
        LBLNR_PAR->setText(p->NR_PAR);
        LBLNR_DUPLICATA->setText(p->NR_TITULO);
        LBLNR_DESPESA->setText(p->NR_LANCAMENTO);
        LBLSACADOR->setText(p->SACADOR);
        LBLvDuplicata->setText(p->valor);
        LBLvOrig->setText(p->vORIG);
        LBLvACRE->setText(p->vACRE);
        LBLvDesc->setText(p->vDESC);
        LBLDT_VCTO->setText(p->DT_VCTO);
        if (ladoBusca_ == duplifat::Lado::Pagar)
            LBLDT_DUPLI->setText(p->DT_DUPLI);
        LBLDT_PPGTO->setText(p->DT_PPGTO);
        LBLDOCUMENTO->setText(p->DOCUMENTO);
        LBLOBSERVACAO->setText(p->OBSERVACAO);
        LBLSTATUS_ARVENTIS->setText(p->STATUS);
        LBLvAjuste->setText((p->acrescimo - p->desconto).formatar());
        LBLSACADO->setText(sessao().empresa);
    });
}

void abrirFinanceiroFrmCstaDetalheDuplifat(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(sessao, contexto, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
