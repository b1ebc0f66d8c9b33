// The registry report's controls and layout: the tab set with its three pages, the
// date, party, report-option and pending-items frames, the grouping boxes, the result
// grid and the buttons.
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::relatorios::cadastro {

namespace kit = ui::kit;

using ui::nomeado;

const QString SIS_FRMRELATORIO_CADASTRO_FIN::TITULO = QStringLiteral("RELATORIO CADRAZAO");

namespace {

constexpr kit::Rotulo kMao{.mao = true};
// A number box: digits only, at most nine of them, so every number fits its column.
constexpr kit::Caixa kNumero{.maximo = 9};

QWidget *pagina(QTabWidget *tab, QGroupBox *quadro)
{
    auto *w = new QWidget(tab);
    auto *l = new QVBoxLayout(w);
    l->addWidget(quadro, 1);
    return w;
}

} // namespace

SIS_FRMRELATORIO_CADASTRO_FIN::SIS_FRMRELATORIO_CADASTRO_FIN(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'S', 720, sessao, pai, ui::FormaEtiqueta::Compacta),
      ui::BlocoDatas(this, {.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo}),
      partes::QuadroProduto(this),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.largura = 30})),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA_FISCAL(kit::quadro(this, "FRAPESQUISA_FISCAL")),
      PAINEL(partes::criarFiltroParteComCodigo(sessao, TITULO, this)),
      FRARELATORIO(kit::quadro(this, "FRARELATORIO", QStringLiteral("OPÇOES RELATORIO"))),
      OPTANALITICO(kit::opcao(this, "OPTANALITICO", QStringLiteral("RELATORIO ANALITICO"))),
      OPTSINTETICO(kit::opcao(this, "OPTSINTETICO", QStringLiteral("RELATORIO SINTETICO"))),
      LBLMORDENAR(kit::legenda(this, QStringLiteral("ORDENAR POR"), "LBLMORDENAR")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      LBLMRELATORIO(kit::legenda(this, QStringLiteral("RELATORIO"), "LBLMRELATORIO")),
      CMBRELATORIO(kit::lista(this, "CMBRELATORIO")),
      LBLMGRID(kit::legenda(this, QStringLiteral("Grid"), "LBLMGRID")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      FRAPENDENCIA(kit::quadro(this, "FRAPENDENCIA", QStringLiteral("PENDENCIA FISCAL"))),
      LBLMRMR(kit::legenda(this, QStringLiteral("RMR"), "LBLMRMR", kMao)),
      TXTRMR(kit::caixa(this, "TXTRMR", kNumero)),
      OPTNOTA_ENTRADA(kit::opcao(this, "OPTNOTA_ENTRADA", QStringLiteral("NOTA ENTRADA"))),
      OPTDOC_PROPRIO(kit::opcao(this, "OPTDOC_PROPRIO", QStringLiteral("DOC. PROPRIO"))),
      TXTNOTA(kit::caixa(this, "TXTNOTA", kNumero)),
      MSKDTNOTA(kit::caixaMascara(this, "MSKDTNOTA")),
      LBLMSETOR(kit::legenda(this, QStringLiteral("SETOR"), "LBLMSETOR", kMao)),
      CMBSETOR(kit::lista(this, "CMBSETOR", {.largura = 18})),
      LBLMSTATUS(kit::legenda(this, QStringLiteral("STATUS OS"), "LBLMSTATUS", kMao)),
      CMBSTATUS(kit::lista(this, "CMBSTATUS", {.largura = 18})),
      LBLMOCC(kit::legenda(this, QStringLiteral("OCC"), "LBLMOCC", kMao)),
      TXTOCC(kit::caixa(this, "TXTOCC", kNumero)),
      LBLMSITITEM(kit::legenda(this, QStringLiteral("SIT ITEM"), "LBLMSITITEM", kMao)),
      CMBSIT_ITEM(kit::lista(this, "CMBSIT_ITEM", {.largura = 12})),
      LBLMCCSP(kit::legenda(this, QStringLiteral("CCSP"), "LBLMCCSP", kMao)),
      CMBCCSP(kit::lista(this, "CMBCCSP", {.largura = 18})),
      FRAAGRUPAMENTO(kit::quadro(this, "FRAAGRUPAMENTO", QStringLiteral("OPÇOES DE AGRUPAMENTO"))),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      CHKAGRP_PRODUTO(kit::marca(this, "CHKAGRP_PRODUTO", QStringLiteral("PRODUTO"))),
      CHKAGRP_NOTA(kit::marca(this, "CHKAGRP_NOTA", QStringLiteral("NOTA FISCAL DE ENTRADA"))),
      CHKAGRP_RMR(kit::marca(this, "CHKAGRP_RMR", QStringLiteral("RMR"))),
      CHKAGRP_SETOR(kit::marca(this, "CHKAGRP_SETOR", QStringLiteral("SETOR"))),
      CHKAGRP_SITITEM(kit::marca(this, "CHKAGRP_SITITEM", QStringLiteral("SITUAÇÃO DO ITEM"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_OCC(kit::marca(this, "CHKAGRP_OCC", QStringLiteral("OCC"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      LBLAJUDASINTETICO(kit::legenda(this,
                                     QStringLiteral("O RELATORIO SINTETICO TRAZ SOMENTE A QUANTIDADE DE REGISTROS E O "
                                                    "AGRUPAMENTO ESCOLHIDO. UM AGRUPAMENTO QUE A PESQUISA JA FIXA (UM "
                                                    "CLIENTE, POR EXEMPLO) NÃO TEM EFEITO: DARIA UM UNICO REGISTRO."),
                                     "LBLAJUDASINTETICO", {.quebra = true})),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      LBLQTDE_REG(kit::rotulo(this, "LBLQTDE_REG")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("&Imprimir"))),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("&Ajuda"))),
      BtSair(kit::botao(this, "BtSair", QStringLiteral("&Sair")))
{
    setWindowTitle(QStringLiteral("RELATORIOS CADASTRO FINANCEIRO"));
    montarTela();
    montarPendencia();
    ligarEventos();
    ligarFiltros();
}

SIS_FRMRELATORIO_CADASTRO_FIN::~SIS_FRMRELATORIO_CADASTRO_FIN() = default;

void SIS_FRMRELATORIO_CADASTRO_FIN::montarTela()
{
    PAINEL->LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    PAINEL->FRARAZAO->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RS :"));
    PAINEL->FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    auto *opc = new QHBoxLayout(FRAOPCAO);
    opc->addWidget(CMBSEL, 1);
    opc->addWidget(CMBOPCAO, 1);
    linhaAcao()->addWidget(FRAOPCAO, 2);
    linhaAcao()->addWidget(LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);

    // The description panel: the screen's title over what it offers.
    auto *info = new QVBoxLayout(FRADADOS);
    auto *titulo = kit::legenda(FRADADOS, QStringLiteral("RELATORIOS CADASTRO FINANCEIRO"), "LBLTITULODADOS");
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    info->addWidget(titulo);
    for (const QString &t : {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                             QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                             QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")})
        info->addWidget(kit::legenda(FRADADOS, t));
    info->addStretch(1);

    auto *rel = new QGridLayout(FRARELATORIO);
    rel->addWidget(OPTANALITICO, 0, 0, 1, 2);
    rel->addWidget(OPTSINTETICO, 0, 2, 1, 2);
    rel->addWidget(LBLMORDENAR, 1, 0);
    rel->addWidget(CMBORDENAR, 1, 1);
    rel->addWidget(LBLMRELATORIO, 1, 2);
    rel->addWidget(CMBRELATORIO, 1, 3);
    rel->addWidget(LBLMGRID, 2, 0);
    rel->addWidget(CMBGRID, 2, 1);

    montarBlocoDatas();
    FRADATAS->setTitle(QStringLiteral("Tempo"));

    // Page 0 "PESQUISA".
    auto *p0 = new QGridLayout(FRAPESQUISA_FISCAL);
    p0->addWidget(PAINEL, 0, 0);
    p0->addWidget(FRARELATORIO, 0, 1);
    p0->addWidget(FRADATAS, 1, 0);
    p0->addWidget(FRAPENDENCIA, 1, 1, 2, 1);
    p0->addWidget(FRAPRODUTO, 2, 0);
    p0->addWidget(FRAPRODUTO_SELECIONADO, 2, 0);
    p0->setColumnStretch(0, 1);
    p0->setColumnStretch(1, 1);
    p0->setRowStretch(3, 1);

    // Page 1 "Relatorio Sintético".
    auto *agr = new QGridLayout(FRAAGRUPAMENTO);
    const QCheckBox *ordem[] = {CHKAGRP_RAZAO, CHKAGRP_PRODUTO, CHKAGRP_NOTA, CHKAGRP_RMR, CHKAGRP_SETOR,
                                CHKAGRP_SITITEM, CHKAGRP_CCSP, CHKAGRP_OCC, CHKAGRP_STATUS};
    int i = 0;
    for (const QCheckBox *c : ordem) {
        agr->addWidget(const_cast<QCheckBox *>(c), i % 5, i / 5);
        ++i;
    }
    agr->addWidget(LBLAJUDASINTETICO, 5, 0, 1, 2);
    agr->setRowStretch(6, 1);

    // Page 2 "RESULTADO PESQUISA".
    auto *res = new QVBoxLayout(FRARESULTADO);
    res->addWidget(GRIDDADOS, 1);
    auto *contagens = new QHBoxLayout;
    contagens->addWidget(LBLITENSELECIONADOS);
    contagens->addStretch(1);
    contagens->addWidget(LBLQTDE_REG);
    res->addLayout(contagens);

    TABGERAL->addTab(pagina(TABGERAL, FRAPESQUISA_FISCAL), QStringLiteral("PESQUISA"));
    TABGERAL->addTab(pagina(TABGERAL, FRAAGRUPAMENTO), QStringLiteral("Relatorio Sintético"));
    TABGERAL->addTab(pagina(TABGERAL, FRARESULTADO), QStringLiteral("RESULTADO PESQUISA"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTEXCEL, BTCANCELAR, BTAJUDA, BtSair})
        botoes->addWidget(b);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRADADOS, 1);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    // 12000 x 9000 twips.
    resize(800, 600);

    OPTANALITICO->setChecked(true);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::montarPendencia()
{
    for (QLineEdit *c : {TXTRMR, TXTNOTA, TXTOCC})
        ui::filtros::somenteDigitos(c);
    auto *nota = new QWidget(FRAPENDENCIA);
    auto *n = new QHBoxLayout(nota);
    n->setContentsMargins(0, 0, 0, 0);
    n->addWidget(OPTNOTA_ENTRADA);
    n->addWidget(OPTDOC_PROPRIO);
    auto *g = new QGridLayout(FRAPENDENCIA);
    g->addWidget(LBLMRMR, 0, 0);
    g->addWidget(TXTRMR, 0, 1);
    g->addWidget(nota, 1, 0, 1, 4);
    g->addWidget(kit::legenda(FRAPENDENCIA, QStringLiteral("NUMERO")), 2, 0);
    g->addWidget(TXTNOTA, 2, 1);
    g->addWidget(kit::legenda(FRAPENDENCIA, QStringLiteral("DATA")), 2, 2);
    g->addWidget(MSKDTNOTA, 2, 3);
    g->addWidget(LBLMSETOR, 3, 0);
    g->addWidget(CMBSETOR, 3, 1, 1, 3);
    g->addWidget(LBLMSTATUS, 4, 0);
    g->addWidget(CMBSTATUS, 4, 1, 1, 3);
    g->addWidget(LBLMOCC, 5, 0);
    g->addWidget(TXTOCC, 5, 1);
    g->addWidget(LBLMSITITEM, 5, 2);
    g->addWidget(CMBSIT_ITEM, 5, 3);
    g->addWidget(LBLMCCSP, 6, 0);
    g->addWidget(CMBCCSP, 6, 1, 1, 3);
    g->setColumnStretch(3, 1);
    OPTNOTA_ENTRADA->setChecked(true);
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
}

void abrirSisFrmRelatorioCadastroFin(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMRELATORIO_CADASTRO_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::relatorios::cadastro
